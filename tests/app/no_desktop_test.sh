#!/usr/bin/env bash
# Started where there is no graphical session, Mensura says in one line that it needs a desktop
# and fails with status 1, rather than Qt's abort. Variables that are set but empty count as
# missing, as they do for Qt. An X display named in DISPLAY that cannot be reached (no server, a
# name that does not parse, a socket nobody listens on, one that takes connections and never
# answers) gets one line and status 1 too, without waiting for ever: a run still going after
# $limit seconds counts as held.
#
#   no_desktop_test.sh path/to/mensura
set -uo pipefail
exe=$1
home=$(mktemp -d)

failures=0
limit=20
# A display number with no server, one whose socket is left over from a server gone (bound, but
# nobody listens), and one whose socket takes every connection and never says a word.
free=()
for number in $(seq 150 199); do
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] || free+=("$number")
    ((${#free[@]} == 3)) && break
done
absent=${free[0]}
stale=${free[1]}
silent=${free[2]}
mkdir -p /tmp/.X11-unix
python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])' \
    "/tmp/.X11-unix/X$stale"
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
open(sys.argv[2], "w").close()
held = []
while True:
    held.append(s.accept()[0])' "/tmp/.X11-unix/X$silent" "$home.listening" &
listener=$!
trap 'kill "$listener" 2>/dev/null; rm -rf "$home" "$home.listening"
    rm -f "/tmp/.X11-unix/X$stale" "/tmp/.X11-unix/X$silent"' EXIT
for _ in $(seq 100); do
    [[ -e $home.listening ]] && break
    sleep 0.05
done

# name | environment given to the program, beside a private home | what it says
cases=(
    "nothing set||needs a graphical desktop"
    "all empty|DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=|needs a graphical desktop"
    "no server|DISPLAY=:$absent|cannot reach the X display \":$absent\""
    "no server, X11 named|DISPLAY=:$absent QT_QPA_PLATFORM=xcb|cannot reach the X display"
    "a name that does not parse|DISPLAY=nonsense::|cannot reach the X display \"nonsense::\""
    "a port nobody listens on|DISPLAY=localhost:7|cannot reach the X display"
    "a stale socket|DISPLAY=:$stale|cannot reach the X display \":$stale\""
    "a socket that never answers|DISPLAY=:$silent|\":$silent\" named in DISPLAY: it does not answer"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name vars said <<<"$c"
    # shellcheck disable=SC2086  # vars is a list of NAME=value words
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" $vars \
        timeout -s KILL "$limit" "$exe" 2>&1 </dev/null)
    status=$?
    lines=$(printf '%s\n' "$output" | grep -c .)
    if [ "$status" -eq 137 ]; then
        echo "FAIL ($name): still running after $limit seconds"
        failures=$((failures + 1))
    elif [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qF "$said" <<<"$output"; then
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
