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
# everything it started is ended on the way out (ci/lib/desktop.sh). MENSURA_XDISPLAY=N puts the
# X server on display :N.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/app/mensura}
python=/usr/bin/python3 # python3-pyatspi belongs to the system's Python
tag=wayland
# shellcheck source=ci/lib/desktop.sh
. "$root/ci/lib/desktop.sh"

[[ -x $exe ]] || fail "no Mensura executable at $exe: build it first or give its path"
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")

packages=(weston xwayland qt6-wayland xvfb xdotool imagemagick python3-pyatspi at-spi2-core
    dbus-daemon dbus-session-bus-common)
# shellcheck source=scripts/install_missing.sh
. "$root/scripts/install_missing.sh"
install_missing "${packages[@]}" || fail "could not install ${packages[*]}"

# X server, session and accessibility bus, fresh home; no window manager, so that weston's
# output window sits at the X screen's top left, where the pointer is moved to.
window_manager=none
desktop_start
outer=$DISPLAY
unset DISPLAY QT_QPA_PLATFORM

# --- weston ----------------------------------------------------------------------------------
# An output smaller than the window: weston then places each new window at the top left, under
# its panel, where it would otherwise pick a random place. No on-screen keyboard over the window.
socket=mensura-wayland-$$
printf '[input-method]\npath=\n' >"$work/weston.ini"
DISPLAY=$outer weston --config="$work/weston.ini" --backend=x11-backend.so --socket="$socket" \
    --width=420 --height=320 --use-pixman --xwayland --idle-time=0 >"$work/weston.log" 2>&1 &
track $!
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
window_up() { shot && [[ -n $(box_of '#27E33C') ]]; }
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
    track "$pid"

    # The window is up once its Exit button shows its green letters.
    wait_for 30 "Mensura's window ($mode)" window_up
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
