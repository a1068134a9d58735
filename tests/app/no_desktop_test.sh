#!/usr/bin/env bash
# Started where there is no graphical session, Mensura says in one line that it needs a desktop
# and fails with status 1, rather than Qt's abort. Variables that are set but empty count as
# missing, as they do for Qt.
#
#   no_desktop_test.sh path/to/mensura
set -uo pipefail
exe=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

failures=0
# name | environment given to the program, beside a private home
cases=(
    "nothing set|"
    "all empty|DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM="
)
for c in "${cases[@]}"; do
    IFS='|' read -r name vars <<<"$c"
    # shellcheck disable=SC2086  # vars is a list of NAME=value words
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" $vars "$exe" 2>&1 </dev/null)
    status=$?
    lines=$(printf '%s\n' "$output" | grep -c .)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q 'needs a graphical desktop' <<<"$output"; then
        echo "FAIL ($name): status $status, $lines line(s):"
        printf '%s\n' "$output" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "ok ($name): $output"
    fi
done
# It stopped before touching the user's files.
if [ -n "$(ls -A "$home")" ]; then
    echo "FAIL: wrote into the home folder:"
    find "$home" -mindepth 1 | sed 's/^/    /'
    failures=$((failures + 1))
fi
exit $((failures > 0))
