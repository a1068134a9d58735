#!/usr/bin/env bash
# Mensura on Wayland: starts weston (its X11 back end inside a private Xvfb, which gives it a real
# seat that xdotool drives) on a private session and accessibility bus with a fresh home, then runs
# Mensura twice on it, as a native Wayland client and through XWayland. Each time it converts 10
# Feet to Meters by keyboard alone (Alt+G, Down, Down, Alt+T, Down, Shift+Tab twice to the input
# box, 10, Ctrl+L), reads "3.048" through AT-SPI, and checks that the toolbar tip shows when the
# pointer rests on a button and goes away when the pointer leaves the window or moves up onto the
# menu bar. The tip is found on screenshots by its own colour, light yellow (255, 255, 192).
#
#   bash ci/wayland.sh [path/to/mensura]     (default: build/app/mensura)
#
# Installs what is missing through scripts/install_missing.sh. Exits non-zero when a check fails;
# everything it started is ended on the way out.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/app/mensura}
python=/usr/bin/python3 # python3-pyatspi belongs to the system's Python

say() { printf 'wayland: %s\n' "$*" >&2; }
fail() {
    say "FAILED: $*"
    exit 1
}

[[ -x $exe ]] || {
    say "no Mensura executable at $exe: build it first or give its path"
    exit 2
}
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")

packages=(weston xwayland qt6-wayland xvfb xdotool imagemagick python3-pyatspi at-spi2-core
    dbus-daemon dbus-bin dbus-session-bus-common)
. "$root/scripts/install_missing.sh"
install_missing "${packages[@]}" || fail "could not install ${packages[*]}"

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-wayland.XXXXXX")
pids=() # in the order started; ended in reverse
cleanup() {
    local status=$? i
    trap - EXIT
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[i]}" 2>/dev/null || true
        for _ in $(seq 30); do
            kill -0 "${pids[i]}" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "${pids[i]}" 2>/dev/null || true
    done
    if ((status != 0)); then
        for log in "$work"/*.log; do
            [[ -s $log ]] && { say "--- $(basename "$log") (last lines)"; tail -n 20 "$log" >&2; }
        done
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

wait_for() { # seconds, what, command...: polls the command until it succeeds
    local seconds=$1 what=$2
    shift 2
    for _ in $(seq $((seconds * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "$what did not happen within $seconds s"
}

# --- A fresh home and session ----------------------------------------------------------------
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
unset QT_QPA_PLATFORM

# --- The X server that weston draws into: the first free display from 80 on ------------------
for number in $(seq 80 99); do
    owner=$(tr -d ' ' 2>/dev/null <"/tmp/.X$number-lock") && kill -0 "$owner" 2>/dev/null && continue
    Xvfb ":$number" -screen 0 800x600x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [[ -S /tmp/.X11-unix/X$number ]] || ! kill -0 "$xvfb" 2>/dev/null && break
        sleep 0.1
    done
    # The server that holds the display's lock is this one, not one that started meanwhile.
    if [[ $(tr -d ' ' 2>/dev/null <"/tmp/.X$number-lock") == "$xvfb" ]]; then
        pids+=("$xvfb")
        outer=:$number
        break
    fi
    kill "$xvfb" 2>/dev/null || true
done
[[ -n ${outer:-} ]] || fail "no X server could be started on displays :80 to :99"
say "X display $outer"

# --- Session bus and accessibility bus -------------------------------------------------------
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$work/bus-address" 4>"$work/bus-pid" 2>"$work/dbus.log"
pids+=("$(head -n 1 "$work/bus-pid")")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$work/at-spi-bus.log" 2>&1 &
pids+=($!)
wait_for 20 "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress
/usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
pids+=($!)

# --- weston ----------------------------------------------------------------------------------
# An output smaller than the window: weston then places each new window at the top left, under
# its panel, where it would otherwise pick a random place. No on-screen keyboard over the window.
socket=mensura-wayland-$$
printf '[input-method]\npath=\n' >"$work/weston.ini"
DISPLAY=$outer weston --config="$work/weston.ini" --backend=x11-backend.so --socket="$socket" \
    --width=420 --height=320 --use-pixman --xwayland --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for 20 "weston's socket" test -S "$XDG_RUNTIME_DIR/$socket"
wait_for 20 "XWayland" grep -q "xserver listening on display" "$work/weston.log"
xwayland=$(grep -o "xserver listening on display :[0-9]*" "$work/weston.log" | head -n 1)
xwayland=${xwayland##* }
say "weston on $socket, XWayland on $xwayland"

# --- Looking and pointing --------------------------------------------------------------------
shot() { DISPLAY=$outer import -window root "$work/shot.png"; }
# The bounding box of the pixels of one colour on the last shot: "W H X Y", empty for none.
box_of() {
    local geometry
    geometry=$(convert "$work/shot.png" -fill black +opaque "$1" -fill white -opaque "$1" \
        -format '%@' info: 2>/dev/null) || return 0
    [[ $geometry =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    ((BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0)) || return 0
    echo "${BASH_REMATCH[@]:1}"
}
tip_shown() { shot && [[ -n $(box_of '#FFFFC0') ]]; }
tip_hidden() { shot && [[ -z $(box_of '#FFFFC0') ]]; }
point() { DISPLAY=$outer xdotool mousemove "$1" "$2"; }
key() { DISPLAY=$outer xdotool key --delay 150 "$@"; }

check() { # mode: native or xwayland
    local mode=$1 pid exit_button x y
    if [[ $mode == native ]]; then
        env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" >"$work/mensura-$mode.log" 2>&1 &
    else
        env -u WAYLAND_DISPLAY DISPLAY="$xwayland" QT_QPA_PLATFORM=xcb \
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" >"$work/mensura-$mode.log" 2>&1 &
    fi
    pid=$!
    pids+=("$pid")

    # The window is up once its Exit button shows its green letters.
    wait_for 30 "Mensura's window ($mode)" eval 'shot && [[ -n $(box_of "#27E33C") ]]'
    read -r _ _ x y <<<"$(box_of '#27E33C')"
    exit_button=("$((x + 10))" "$((y + 5))")
    # The pointer enters weston's window from outside, so that weston follows it from there on;
    # weston gives the new window the keyboard.
    point 790 590
    point 300 200

    key alt+g Down Down alt+t Down shift+Tab shift+Tab 1 0 ctrl+l
    "$python" "$root/tests/a11y/atspi_result.py" --pid "$pid" 3.048 \
        || fail "10 Feet to Meters by keyboard did not read 3.048 ($mode)"

    local place target
    for place in "out of the window" "onto the menu bar"; do
        point "$((exit_button[0] - 3))" "${exit_button[1]}"
        point "${exit_button[@]}"
        wait_for 10 "the Exit button's tip showing ($mode)" tip_shown
        if [[ $place == "out of the window" ]]; then
            target=(200 5) # weston's panel
        else
            target=("${exit_button[0]}" "$((exit_button[1] - 30))")
        fi
        point "$((exit_button[0]))" "$((exit_button[1] - 12))"
        point "${target[@]}"
        wait_for 10 "the tip going away when the pointer left $place ($mode)" tip_hidden
    done
    say "$mode: 3.048 by keyboard; the tip goes when the pointer leaves the window or the button"
    kill -TERM "$pid"
    wait "$pid" || true
}

check native
check xwayland
say "passed"
