#!/usr/bin/env bash
# Mensura's windows on a real desktop: a private X display of 1024 x 768 with openbox, a fresh
# home, no session bus.
#
#   desktop_windows_test.sh path/to/mensura
#
# Checks: the help viewer, opened with F1 over a main window near the bottom of the screen, lies
# wholly inside the work area with the frame that openbox gives it (its bottom handle too); the
# help viewer and the message of a second start carry the program's icon, the main window's; a
# main window kept far off the screen opens with its title bar in reach.
# Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

exe=$1
say() { printf 'desktop windows: %s\n' "$*" >&2; }
fail() {
    say "FAILED: $*"
    exit 1
}

for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || {
        say "SKIPPED: $tool is not installed"
        exit 77
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-windows.XXXXXX")
services=() # Xvfb, openbox
programs=() # every Mensura started
cleanup() {
    local status=$? pid
    trap - EXIT
    for pid in "${programs[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    for pid in "${services[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for _ in $(seq 50); do
        alive=0
        for pid in "${services[@]}"; do
            kill -0 "$pid" 2>/dev/null && alive=1
        done
        ((alive)) || break
        sleep 0.1
    done
    for pid in "${services[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    if ((status != 0)); then
        for log in "$work"/*.log; do
            [[ -s $log ]] && { say "--- $(basename "$log")"; tail -n 20 "$log" >&2; }
        done
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config TMPDIR=$work/tmp
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
mkdir -p "$XDG_CONFIG_HOME" "$TMPDIR"
unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR

# The X server picks a free display itself and names it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
services+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "no X server could be started"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
services+=($!)
# Ready once it has listed the windows it manages (none yet); a window mapped before that may
# never be managed.
for _ in $(seq 100); do xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id" && break; sleep 0.1; done

start() { # sets $last
    "$exe" >>"$work/mensura.log" 2>&1 &
    last=$!
    programs+=("$last")
}

# The first visible window of pid whose title matches name and whose type is type (NORMAL,
# DIALOG), once there is one.
await_window() { # pid, name, type
    local window
    for _ in $(seq 300); do
        for window in $(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null); do
            xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$3" \
                && xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = \
                && echo "$window" && return
        done
        sleep 0.1
    done
    fail "no $3 window \"$2\" of process $1"
}

# The icon a window shows, as the numbers of its _NET_WM_ICON.
icon() {
    xprop -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^[^=]*= *//p'
}

# The window's outer rectangle with the frame that the window manager gives it: x y width height.
outer() {
    local info extents left right top bottom x y width height
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^[^=]*= *//p' | tr -d ,)
    read -r left right top bottom <<<"$extents"
    echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}

# A main window kept near the bottom of the screen: its client area at 100, 500 pixels.
printf '[AppState]\nTop=7500\nLeft=1500\n' >"$XDG_CONFIG_HOME/UnitDesk.ini"

start
first=$last
main=$(await_window "$first" '^Mensura$' NORMAL)
main_icon=$(icon "$main")
[[ -n $main_icon ]] || fail "the main window has no icon"

# --- The help viewer: inside the work area with its real frame ------------------------------
xdotool windowactivate --sync "$main" key --clearmodifiers F1
help=$(await_window "$first" 'Help' NORMAL)
read -r area_x area_y area_width area_height _ < <(xprop -root -notype _NET_WORKAREA \
    | sed -n 's/^[^=]*= *//p' | tr -d ,)
# The frame is counted once the viewer is on the screen; give it a moment to move.
inside=0
for _ in $(seq 30); do
    read -r x y width height < <(outer "$help")
    if ((x >= area_x && y >= area_y && x + width <= area_x + area_width \
        && y + height <= area_y + area_height)); then
        inside=1
        break
    fi
    sleep 0.1
done
((inside)) || fail "the help viewer's frame ${width}x${height}+${x}+${y} reaches out of the" \
    "work area ${area_width}x${area_height}+${area_x}+${area_y}"
# It stands at the bottom of the screen: the case where a frame counted short would show.
((y + height == area_y + area_height)) \
    || fail "the help viewer should stand on the bottom of the work area, it ends at $((y + height))"
say "the help viewer's frame ${width}x${height}+${x}+${y} lies inside the work area"

[[ $(icon "$help") == "$main_icon" ]] || fail "the help viewer does not carry the program's icon"
say "the help viewer carries the program's icon"

# --- A second start's message ----------------------------------------------------------------
start
second=$last
message=$(await_window "$second" '^Mensura$' DIALOG)
[[ $(icon "$message") == "$main_icon" ]] \
    || fail "the second start's message does not carry the program's icon"
say "the second start's message carries the program's icon"
xdotool windowactivate --sync "$message" key --clearmodifiers Return 2>/dev/null
for _ in $(seq 100); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$second" 2>/dev/null && fail "the second start did not end after its message"
wait "$second" || fail "the second start ended with status $?"

# The first start ends when its window closes, the help viewer with it.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
for _ in $(seq 100); do
    kill -0 "$first" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$first" 2>/dev/null && fail "the first start did not end when its window closed"
wait "$first" || fail "the first start ended with status $?"
say "the first start ended with its window"

# --- A window kept off every screen, as on a monitor unplugged since --------------------------
printf '[AppState]\nTop=-32768\nLeft=-32768\n' >"$XDG_CONFIG_HOME/UnitDesk.ini"
start
lost=$last
main=$(await_window "$lost" '^Mensura$' NORMAL)
read -r x y width height < <(outer "$main")
top_extent=$(xprop -id "$main" -notype _NET_FRAME_EXTENTS | sed -n 's/^[^=]*= *//p' | tr -d , \
    | awk '{ print $3 }')
((y >= area_y && y + top_extent <= area_y + area_height && x + width >= area_x + 32 \
    && x <= area_x + area_width - 32)) \
    || fail "the window kept off the screen opened at ${width}x${height}+${x}+${y}, its title bar" \
        "out of reach"
say "the window kept off the screen opened at ${width}x${height}+${x}+${y}"
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
for _ in $(seq 100); do
    kill -0 "$lost" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$lost" 2>/dev/null && fail "the start with the lost window did not end when it closed"
wait "$lost" || fail "the start with the lost window ended with status $?"
