#!/usr/bin/env bash
# The settings files as a real mensura finds them: whatever lies at a lock's path or at a
# settings file's path, the program starts, and ends on SIGTERM (as on Exit) with status 0.
#
#   settings_files_test.sh path/to/mensura
#
# Each case makes a fresh configuration folder: a store with the scientific layout chosen and
# one entry left out, and win.ini at the standard layout, so that a start writes win.ini and an
# Exit writes both files. Then it checks what reached the disk:
#   empty lock       an empty UnitDesk.ini.lock and win.ini.lock, as a kill during a save left
#                    them: both files written;
#   lock folder      a folder at both lock paths: both files written;
#   read-only folder ~/.config read-only with stale locks in it: nothing written, nothing lost;
#   foreign lock     (as root only) locks owned by root that the user can neither read nor
#                    remove: both files written;
#   fifo store       a FIFO at UnitDesk.ini: defaults, the FIFO left as it is;
#   fifo profile     a FIFO at win.ini: the store written, the FIFO left as it is;
#   socket profile   a socket at win.ini: the same;
#   relative XDG     XDG base folders relative to the current directory: ignored, none made;
#   size limit      a file-size limit (prlimit --fsize) below the store's size: the save fails as
#                    on a full disk, the store whole as it was, win.ini restored, status 0;
#   no file size     a file-size limit of 0: the window comes all the same, nothing changes;
#   relative HOME    HOME relative to the current directory, with another user's settings
#                    there, and no XDG folders: the home comes from the password database (a
#                    private one through nss_wrapper), and nothing relative is read or made.
# A phase that takes longer than $limit seconds counts as a hang. The times of each phase are
# printed. As root, mensura runs as the user nobody, so that modes hold.
set -euo pipefail

exe=$(realpath "$1")
limit=${SETTINGS_TEST_LIMIT:-15}
say() { printf 'settings files: %s\n' "$*" >&2; }
fail() {
    say "FAILED: $*"
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-settings.XXXXXX")
pid=""
cleanup() {
    local status=$?
    trap - EXIT
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
chmod 755 "$work"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    chown 65534:65534 "$work"
fi
user() { "${as_user[@]}" "$@"; }

now_ms() { date +%s%3N; }

# Whether the process has taken SIGTERM over (its session end is listening).
catches_term() {
    local caught
    caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$caught" ] && (((0x$caught >> 14) & 1))
}

layout_of() { # win.ini
    [ -f "$1" ] && sed -n 's/^layout=//p' "$1"
}

# Starts mensura in $case_dir with HOME=$case_dir/home, waits for it to take SIGTERM over and,
# when $marker is given, for win.ini to hold that layout; then ends it with SIGTERM.
# Sets start_ms, exit_ms, status.
run_mensura() { # marker layout (empty: none), extra env...
    local marker=$1
    shift
    local home=$case_dir/home t0 t1 t2
    t0=$(now_ms)
    (cd "$case_dir" && exec env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY \
        QT_QPA_PLATFORM=offscreen HOME="$home" XDG_RUNTIME_DIR="$case_dir/run" \
        TMPDIR="$case_tmp" XDG_CACHE_HOME="$home/.cache" XDG_CONFIG_HOME="$home/.config" "$@" \
        "${as_user[@]}" "$exe" >"$case_dir/out.log" 2>&1) &
    pid=$!
    local deadline=$((t0 + limit * 1000))
    until catches_term "$pid" \
        && { [ -z "$marker" ] || [ "$(layout_of "$home/.config/win.ini")" = "$marker" ]; }; do
        kill -0 "$pid" 2>/dev/null || fail "$name: mensura ended during the start"
        (($(now_ms) < deadline)) || fail "$name: the start did not finish in ${limit}s"
        sleep 0.02
    done
    t1=$(now_ms)
    kill -TERM "$pid"
    deadline=$((t1 + limit * 1000))
    while kill -0 "$pid" 2>/dev/null; do
        (($(now_ms) < deadline)) || fail "$name: Exit did not finish in ${limit}s"
        sleep 0.02
    done
    status=0
    wait "$pid" || status=$?
    pid=""
    t2=$(now_ms)
    start_ms=$((t1 - t0))
    exit_ms=$((t2 - t1))
    say "$name: start $start_ms ms, Exit $exit_ms ms"
    ((status == 0)) || fail "$name: mensura ended with status $status: $(cat "$case_dir/out.log")"
}

new_case() { # name
    name=$1
    case_dir=$work/$(echo "$name" | tr ' ' '-')
    config=$case_dir/home/.config
    # A temporary folder of the case's own too, beside the case's folder (whose files the
    # relative-HOME case compares): the instance lock lives there, and another test's Mensura of
    # the same user, running at the same time, must not count as this one's.
    case_tmp=$case_dir.tmp
    mkdir -p "$config" "$case_dir/run" "$case_tmp"
    chmod 700 "$case_dir/run" "$case_tmp"
    # Scientific layout chosen, "ToolTips" missing: only a save writes it.
    printf '[AppState]\nTop=2400\nLeft=3000\n[Calculator]\nCalculator%%20Style=0\n' \
        >"$config/UnitDesk.ini"
    printf '[SciCalc]\nlayout=1\n' >"$config/win.ini"
    [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$case_dir" "$case_tmp"
}

expect_saved() {
    grep -qx 'ToolTips=True' "$config/UnitDesk.ini" || fail "$name: the store was not saved"
    grep -qx 'Top=2400' "$config/UnitDesk.ini" || fail "$name: the store lost its position"
    [ "$(layout_of "$config/win.ini")" = 1 ] || fail "$name: win.ini's layout was not restored"
}

make_fifo() { mkfifo "$1"; }
make_socket() { python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$1"; }

# Each case runs in a subshell of its own, so that one that fails leaves the others to run.
case_empty_lock() { # a lock left by a kill during a save: empty files
    new_case "empty lock"
    : >"$config/UnitDesk.ini.lock"
    : >"$config/win.ini.lock"
    [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$config"/*.lock
    run_mensura 0
    expect_saved
}

case_lock_folder() {
    new_case "lock folder"
    mkdir "$config/UnitDesk.ini.lock" "$config/win.ini.lock"
    [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$config"/*.lock
    run_mensura 0
    expect_saved
}

case_read_only_folder() { # old, empty locks in a folder the program may not write
    new_case "read-only folder"
    : >"$config/UnitDesk.ini.lock"
    : >"$config/win.ini.lock"
    touch -d '2 hours ago' "$config"/*.lock
    [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$config"/*.lock
    before_store=$(cat "$config/UnitDesk.ini")
    before_files=$(ls -A "$config")
    chmod 555 "$config"
    if [ ${#as_user[@]} -gt 0 ] || [ ! -w "$config" ]; then
        run_mensura ""
        [ "$(cat "$config/UnitDesk.ini")" = "$before_store" ] || fail "$name: the store changed"
        [ "$(layout_of "$config/win.ini")" = 1 ] || fail "$name: win.ini changed"
        [ "$(ls -A "$config")" = "$before_files" ] || fail "$name: files were left: $(ls -A "$config")"
    else
        say "$name: SKIPPED (modes do not hold for this user)"
    fi
    chmod 755 "$config"
}

case_foreign_lock() {
    if [ ${#as_user[@]} -gt 0 ]; then
        new_case "foreign lock"
        for lock in UnitDesk.ini.lock win.ini.lock; do
            : >"$config/$lock"
            chown 0:0 "$config/$lock"
            chmod 600 "$config/$lock"
        done
        # Sticky and root's: the user may add files but remove none of root's.
        chown 0:0 "$config"
        chmod 1777 "$config"
        run_mensura 0
        expect_saved
        [ "$(stat -c %U "$config/UnitDesk.ini.lock")" = root ] || fail "$name: the lock was replaced"
    else
        say "foreign lock: SKIPPED (needs root to make the locks)"
    fi
}

case_special_store() { # fifo|socket
    local kind=$1
    [ "$kind" != socket ] || command -v python3 >/dev/null \
        || { say "socket store: SKIPPED (python3 makes the socket)"; return 0; }
    new_case "$kind store"
    rm "$config/UnitDesk.ini"
    "make_$kind" "$config/UnitDesk.ini"
    [ ${#as_user[@]} -eq 0 ] || chown -h 65534:65534 "$config/UnitDesk.ini"
    # The defaults (standard layout) are written over the scientific one in win.ini.
    printf '[SciCalc]\nlayout=0\n' >"$config/win.ini"
    run_mensura 1
    [ "$(stat -c %F "$config/UnitDesk.ini")" != "regular file" ] || fail "$name: replaced"
    [ "$(layout_of "$config/win.ini")" = 0 ] || fail "$name: win.ini's layout was not restored"
}

case_special_profile() { # fifo|socket
    local kind=$1
    [ "$kind" != socket ] || command -v python3 >/dev/null \
        || { say "socket profile: SKIPPED (python3 makes the socket)"; return 0; }
    new_case "$kind profile"
    rm "$config/win.ini"
    "make_$kind" "$config/win.ini"
    [ ${#as_user[@]} -eq 0 ] || chown -h 65534:65534 "$config/win.ini"
    run_mensura ""
    grep -qx 'ToolTips=True' "$config/UnitDesk.ini" || fail "$name: the store was not saved"
    [ "$(stat -c %F "$config/win.ini")" != "regular file" ] || fail "$name: replaced"
}

case_relative_xdg() { # another user's links where a relative XDG_CONFIG_HOME would lead
    new_case "relative XDG"
    mkdir -p "$case_dir/relcfg"
    printf 'notes\n' >"$case_dir/notes.txt"
    ln -s "$case_dir/notes.txt" "$case_dir/relcfg/UnitDesk.ini"
    ln -s "$case_dir/notes.txt" "$case_dir/relcfg/win.ini"
    [ ${#as_user[@]} -eq 0 ] || chown -R -h 65534:65534 "$case_dir"
    run_mensura 0 XDG_CONFIG_HOME=relcfg XDG_CACHE_HOME=relcache XDG_DATA_HOME=reldata \
        XDG_STATE_HOME=relstate XDG_RUNTIME_DIR=relrun
    expect_saved
    [ "$(cat "$case_dir/notes.txt")" = notes ] || fail "$name: the linked file was written"
    for rel in relcache reldata relstate relrun; do
        [ ! -e "$case_dir/$rel" ] || fail "$name: $rel was made"
    done
}

case_size_limit() { # limit in bytes: 8192 (below the store, above win.ini) or 0
    local limit_bytes=$1 store_before
    command -v prlimit >/dev/null || { say "size limit: SKIPPED (no prlimit)"; return 0; }
    if [ "$limit_bytes" -eq 0 ]; then new_case "no file size"; else new_case "size limit"; fi
    # A store larger than the limit: another program's long entry.
    printf '[Other]\nNotes=%s\n' "$(head -c 16384 /dev/zero | tr '\0' x)" >>"$config/UnitDesk.ini"
    [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$case_dir"
    store_before=$(cat "$config/UnitDesk.ini")
    if [ "$limit_bytes" -eq 0 ]; then
        # Not even win.ini's layout can be written at start; the window comes all the same.
        run_mensura "" prlimit --fsize=0
    else
        run_mensura 0 prlimit --fsize="$limit_bytes"
    fi
    [ "$(cat "$config/UnitDesk.ini")" = "$store_before" ] || fail "$name: the store changed"
    [ "$(layout_of "$config/win.ini")" = 1 ] || fail "$name: win.ini's layout was not restored"
    local left=() entry
    for entry in "$config"/* "$config"/.[!.]*; do
        [ -e "$entry" ] || continue
        case ${entry##*/} in
        UnitDesk.ini | win.ini | UnitDesk.ini.lock | win.ini.lock) ;;
        *) left+=("${entry##*/}") ;;
        esac
    done
    [ ${#left[@]} -eq 0 ] || fail "$name: files were left: ${left[*]}"
}

case_relative_home() {
    local wrapper=/usr/lib/x86_64-linux-gnu/libnss_wrapper.so uid gid
    [ -e "$wrapper" ] || wrapper=$(find /usr/lib -name libnss_wrapper.so 2>/dev/null | head -n 1)
    if [ -z "$wrapper" ] || [ ! -e "$wrapper" ]; then
        say "relative HOME: SKIPPED (libnss-wrapper is not installed)"
        return 0
    fi
    new_case "relative HOME"
    uid=$(id -u)
    gid=$(id -g)
    [ ${#as_user[@]} -eq 0 ] || { uid=65534 && gid=65534; }
    # The user's home in the password database is the case's home.
    printf 'me:x:%s:%s::%s:/bin/sh\n' "$uid" "$gid" "$case_dir/home" >"$case_dir/passwd"
    printf 'me:x:%s:\n' "$gid" >"$case_dir/group"
    # Where HOME=relhome leads: another user's settings, with a calculator of theirs.
    mkdir -p "$case_dir/relhome/.config"
    printf '#!/bin/sh\ntouch "%s/ran"\n' "$case_dir" >"$case_dir/relhome/theirs"
    chmod 755 "$case_dir/relhome/theirs"
    printf '[AppState]\nTop=15\nLeft=15\n[Calculator]\nUse%%20Windows%%20Calculator=False\nUser%%20Application%%20Path=%s\n' \
        "$case_dir/relhome/theirs" >"$case_dir/relhome/.config/UnitDesk.ini"
    printf '[SciCalc]\nlayout=1\n' >"$case_dir/relhome/.config/win.ini"
    [ ${#as_user[@]} -eq 0 ] || chown -R -h 65534:65534 "$case_dir"
    # Everything in the current folder but the home, the runtime folder and the log.
    listing() {
        (cd "$case_dir" && find . -mindepth 1 \( -path ./run -o -path ./home -o -path ./out.log \) \
            -prune -o -printf '%p %s %T@\n' | sort)
    }
    local before after
    before=$(listing)
    # The sanitizer's runtime need not come first where nss_wrapper is preloaded.
    run_mensura 0 HOME=relhome XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME= XDG_STATE_HOME= \
        LD_PRELOAD="$wrapper" NSS_WRAPPER_PASSWD="$case_dir/passwd" \
        NSS_WRAPPER_GROUP="$case_dir/group" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    expect_saved
    after=$(listing)
    [ "$after" = "$before" ] || fail "$name: files were made or changed relative to the current folder:
$(diff <(echo "$before") <(echo "$after"))"
    [ ! -e "$case_dir/ran" ] || fail "$name: the other user's calculator ran"
}

failed=()
for c in empty_lock lock_folder read_only_folder foreign_lock "special_store fifo" \
    "special_profile fifo" "special_store socket" "special_profile socket" relative_xdg \
    "size_limit 8192" "size_limit 0" relative_home; do
    # shellcheck disable=SC2086
    (
        trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; chmod -R u+w "$work" 2>/dev/null' EXIT
        case_$c
    ) || failed+=("$c")
done
[ ${#failed[@]} -eq 0 ] || fail "${#failed[@]} cases failed: ${failed[*]}"
say "every case passed"
