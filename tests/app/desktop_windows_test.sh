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
tag="desktop windows"
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"
need Xvfb openbox xdotool xprop xwininfo
bus_none
unset XDG_RUNTIME_DIR

x_start -s 1024x768
wm_start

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

run_mensura "$exe"
first=$mensura
main=$(await_window "$first" '^Mensura$' NORMAL)
main_icon=$(icon "$main")
[[ -n $main_icon ]] || fail "the main window has no icon"

# --- The help viewer: inside the work area with its real frame ------------------------------
xdotool windowactivate --sync "$main" key --clearmodifiers F1
help=$(await_window "$first" 'Help' NORMAL)
read -r area_x area_y area_width area_height _ < <(xprop -root -notype _NET_WORKAREA \
    | sed -n 's/^[^=]*= *//p' | tr -d ,)
# The frame is counted once the viewer is on the screen; give it a moment to move, and take its
# place once it has stayed put for a few readings (a busy machine may deliver the frame late).
inside=0 last='' same=0
for _ in $(seq 50); do
    read -r x y width height < <(outer "$help")
    if [[ "$x $y $width $height" == "$last" ]]; then
        same=$((same + 1))
    else
        same=0 last="$x $y $width $height"
    fi
    if ((same >= 3 && x >= area_x && y >= area_y && x + width <= area_x + area_width \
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
run_mensura "$exe"
second=$mensura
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
run_mensura "$exe"
lost=$mensura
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
