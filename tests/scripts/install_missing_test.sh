#!/usr/bin/env bash
# scripts/install_missing.sh against a stand-in apt: which apt-get calls it makes for a machine
# with or without package lists, root or sudo, and packages present or not.
#
#   install_missing_test.sh path/to/scripts/install_missing.sh
set -uo pipefail
helper=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-ins log each apt-get call as "[sudo:]verb" to $work/calls. apt-get install fails
# while there are no lists, as the real one does ("Unable to locate package"), and once more
# when FAKE_STALE=1 (lists that name a file the mirror no longer has).
fakes=$work/bin
mkdir -p "$fakes"
for tool in grep env realpath cat mkdir ls; do ln -s "$(command -v "$tool")" "$fakes/$tool"; done
cat >"$fakes/apt-config" <<'SH'
#!/bin/bash
echo "lists='$FAKE_ROOT/lists/'"
SH
cat >"$fakes/dpkg-query" <<'SH'
#!/bin/bash
pkg=${!#}
grep -qx "$pkg" "$FAKE_ROOT/installed" && echo "install ok installed"
SH
cat >"$fakes/id" <<'SH'
#!/bin/bash
echo "$FAKE_UID"
SH
cat >"$fakes/sudo.real" <<'SH'
#!/bin/bash
FAKE_VIA_SUDO=1 exec "$@"
SH
cat >"$fakes/apt-get" <<'SH'
#!/bin/bash
verb=
while [ $# -gt 0 ]; do
    case $1 in
    -o) shift 2 ;;
    -*) shift ;;
    *) verb=$1; break ;;
    esac
done
echo "${FAKE_VIA_SUDO:+sudo:}$verb" >>"$FAKE_ROOT/calls"
case $verb in
update) mkdir -p "$FAKE_ROOT/lists" && : >"$FAKE_ROOT/lists/mirror_Packages" ;;
install)
    ls "$FAKE_ROOT"/lists/*_Packages >/dev/null 2>&1 || exit 100
    if [ "${FAKE_STALE:-0}" = 1 ] && [ ! -e "$FAKE_ROOT/stale_seen" ]; then
        : >"$FAKE_ROOT/stale_seen"
        exit 100
    fi ;;
esac
SH
chmod +x "$fakes"/*

failures=0
# name | uid | sudo (yes/no) | lists (yes/no) | stale | installed | expected status | expected calls
cases=(
    "everything there, no root, no sudo|1000|no|no|0|cmake g++|0|"
    "fresh image without lists|0|no|no|0||0|update install"
    "lists present|0|no|yes|0||0|install"
    "lists too old for the mirror|0|no|yes|1||0|install update install"
    "user with sudo|1000|yes|yes|0|cmake|0|sudo:install"
    "user without sudo, one missing|1000|no|yes|0|cmake|1|"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name uid sudo lists stale installed status calls <<<"$c"
    root=$work/case
    rm -rf "$root" "$fakes/sudo"
    mkdir -p "$root"
    [ "$lists" = yes ] && mkdir -p "$root/lists" && : >"$root/lists/mirror_Packages"
    printf '%s\n' $installed >"$root/installed"
    : >"$root/calls"
    [ "$sudo" = yes ] && cp "$fakes/sudo.real" "$fakes/sudo"
    output=$(PATH=$fakes FAKE_ROOT=$root FAKE_UID=$uid FAKE_STALE=$stale \
        /bin/bash -c '. "$1"; install_missing cmake g++' _ "$helper" 2>&1)
    got_status=$?
    got_calls=$(tr '\n' ' ' <"$root/calls")
    got_calls=${got_calls% }
    if [ "$got_status" -ne "$status" ] || [ "$got_calls" != "$calls" ]; then
        echo "FAIL ($name): status $got_status (want $status), calls '$got_calls' (want '$calls')"
        printf '%s\n' "$output" | sed 's/^/    /'
        failures=$((failures + 1))
    elif [ "$status" -ne 0 ] && ! grep -q 'g++' <<<"$output"; then
        echo "FAIL ($name): the message does not name the missing package:"
        printf '%s\n' "$output" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "ok ($name)"
    fi
done
exit $((failures > 0))
