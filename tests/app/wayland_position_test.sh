#!/usr/bin/env bash
# On a native Wayland display the compositor places the window and Qt cannot tell where: the
# position stored from an X11 desktop survives a run there, so the next X11 start opens where
# the window was, not in the corner. Runs Mensura as a Wayland client of a headless weston, ends
# it as a logout does (SIGTERM: it closes as on Exit and saves) and reads the store. Exits 77
# (skipped) when weston or Qt's Wayland plugin is not installed.
#
#   wayland_position_test.sh path/to/mensura
set -euo pipefail
exe=$1
tag="wayland position"
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"
need weston timeout
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null || {
    say "SKIPPED: Qt's Wayland plugin (qt6-wayland) is not installed"
    exit 77
}

socket=mensura-wayland-$$
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
x_session_take services $!
for _ in $(seq 200); do
    [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
    sleep 0.05
done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || fail "weston did not listen on $socket"

# Whether the process has taken SIGTERM over (its session end is listening).
catches_term() {
    local caught
    caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
    [[ -n $caught ]] && (((0x$caught >> 14) & 1))
}

# name | the store before | the position expected after
cases=(
    "a stored position|[AppState]\nTop=2400\nLeft=3000\n|Top=2400 Left=3000"
    "a position off every screen|[AppState]\nTop=-20000\nLeft=30000\n|Top=-20000 Left=30000"
    "a first run|[ToolBar]\nVisible=True\n|Top=1000 Left=1000"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name store expected <<<"$c"
    fresh_settings "$store" 1
    # Qt's Wayland plugin and libwayland-client keep allocations to the end, which the leak
    # checker of a sanitizer build would count as the program's; everything else it checks.
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" run_mensura "$exe"
    for _ in $(seq 300); do
        catches_term "$mensura" && break
        kill -0 "$mensura" 2>/dev/null || fail "$name: Mensura ended at start"
        sleep 0.05
    done
    # Shown, and placed by the compositor.
    sleep 1
    kill -TERM "$mensura"
    status=0
    timeout 20 tail --pid="$mensura" -f /dev/null || fail "$name: Mensura did not end"
    wait "$mensura" || status=$?
    ((status == 0)) || fail "$name: Mensura ended with status $status"
    top=$(sed -n 's/^Top=//p' "$XDG_CONFIG_HOME/UnitDesk.ini")
    left=$(sed -n 's/^Left=//p' "$XDG_CONFIG_HOME/UnitDesk.ini")
    [[ "Top=$top Left=$left" == "$expected" ]] \
        || fail "$name: the store holds Top=$top Left=$left, $expected expected"
    grep -qx 'ToolTips=True' "$XDG_CONFIG_HOME/UnitDesk.ini" || fail "$name: the store was not saved"
    say "ok ($name): $expected kept"
done
say "passed"
