# shellcheck shell=bash
# Sourced by the tests that run Mensura as a real process on an X display of their own: a fresh
# home, private Xvfb servers (one at a time, each of which a test may end by its pid) and,
# where asked, openbox. Everything started is ended on the way out; the work folder goes too.
#
#   tag=NAME; . tests/app/x_session.sh    NAME prefixes the messages
#   need TOOL...                          exits 77 (skipped) unless every TOOL is installed
#   x_start                               a new Xvfb; exports DISPLAY, sets $xvfb
#   wm_start                              openbox on that display, once it manages windows
#   x_stop                                ends the X server (and openbox with it)
#   run_mensura EXE                       starts Mensura in the background; sets $mensura
#   main_window PID                       prints the main window of PID once it shows, or fails
#   fresh_settings STORE_TEXT LAYOUT      a new config folder with UnitDesk.ini and win.ini

: "${tag:?set tag before sourcing x_session.sh}"
say() { printf '%s: %s\n' "$tag" "$*" >&2; }
fail() {
    say "FAILED: $*"
    exit 1
}

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            say "SKIPPED: $tool is not installed"
            exit 77
        }
    done
}

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-$tag.XXXXXX")
session_pids=()
xvfb=
openbox=

x_session_cleanup() {
    local status=$? pid log
    trap - EXIT
    for pid in "${session_pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if ((status != 0)); then
        for log in "$work"/*.log; do
            [[ -s $log ]] && { say "--- $(basename "$log")"; tail -n 20 "$log" >&2; }
        done
    fi
    rm -rf "$work"
    exit "$status"
}
trap x_session_cleanup EXIT

export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=x11
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS

x_start() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$work/display" >>"$work/xvfb.log" 2>&1 &
    xvfb=$!
    session_pids+=("$xvfb")
    for _ in $(seq 200); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
        sleep 0.05
    done
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    for _ in $(seq 200); do
        [[ -S /tmp/.X11-unix/X${DISPLAY#:} ]] && return 0
        sleep 0.05
    done
    fail "no socket for the X display $DISPLAY"
}

wm_start() {
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    openbox=$!
    session_pids+=("$openbox")
    # Ready once it lists the windows it manages (none yet): a window mapped before that may
    # never be managed.
    for _ in $(seq 100); do
        xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id" && return 0
        sleep 0.1
    done
    fail "openbox did not come up"
}

x_stop() {
    [[ -n $xvfb ]] || return 0
    kill -TERM "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    if [[ -n $openbox ]]; then
        kill -TERM "$openbox" 2>/dev/null || true
        wait "$openbox" 2>/dev/null || true
    fi
    xvfb=
    openbox=
}

run_mensura() {
    "$1" >>"$work/mensura.log" 2>&1 </dev/null &
    mensura=$!
    session_pids+=("$mensura")
}

main_window() { # pid
    local window
    for _ in $(seq 300); do
        kill -0 "$1" 2>/dev/null || fail "Mensura ended before its window showed"
        window=$(xdotool search --all --onlyvisible --pid "$1" --name '^Mensura$' 2>/dev/null \
            | head -n 1) || true
        [[ -n $window ]] && echo "$window" && return 0
        sleep 0.1
    done
    fail "Mensura showed no window"
}

fresh_settings() { # store text, win.ini layout
    export XDG_CONFIG_HOME=$work/config.$RANDOM$RANDOM
    mkdir -p "$XDG_CONFIG_HOME"
    printf '%b' "$1" >"$XDG_CONFIG_HOME/UnitDesk.ini"
    printf '[SciCalc]\nlayout=%s\n' "$2" >"$XDG_CONFIG_HOME/win.ini"
}

# The store's entries as key=value lines, sorted; section names go in front of their keys.
entries() { # file
    awk '/^\[/ { section = substr($0, 2, length($0) - 2); next }
         /=/ { print section "/" $0 }' "$1" | sort
}

layout() { # win.ini
    sed -n 's/^layout=//p' "$1"
}
