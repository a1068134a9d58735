# shellcheck shell=bash
# Sourced by the tests that run programs on an X display of their own: a fresh home, private Xvfb
# servers (one at a time, each of which a test may end by its pid) and, where asked, openbox and
# a session bus. Everything started is ended on the way out; the work folder goes too.
#
#   tag=NAME; . tests/lib/x_session.sh    NAME prefixes the messages
#   need TOOL...                          exits 77 (skipped) unless every TOOL is installed
#   x_start [-s WxH] [-d "N..."]          a new Xvfb with a screen of WxH (1280x1024), on the
#                                         first of the displays N... it can have (-d), else on
#                                         one it picks itself; exports DISPLAY, sets $xvfb
#   wm_start                              openbox on that display, once it manages windows
#   x_stop                                ends the X server (and openbox with it)
#   bus_start                             a private session bus; exports its address, sets $bus
#   bus_none                              a session bus address that leads nowhere
#   run_mensura EXE [ARG...]              starts Mensura in the background; sets $mensura
#   own PID                               a program started otherwise, killed on the way out too
#   main_window PID                       prints the main window of PID once it shows, or fails
#   fresh_settings STORE_TEXT LAYOUT      a new config folder with UnitDesk.ini and win.ini
#
# The environment: HOME and every XDG folder in the work folder, a private TMPDIR and runtime
# folder (a test that wants none unsets XDG_RUNTIME_DIR), Qt on xcb; no display until x_start,
# and no Wayland, session manager, accessibility bus or session bus of the caller's.
# Things started in a subshell (a run in $(...)) are ended when that subshell ends.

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

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-$(printf '%s' "$tag" | tr -cs '[:alnum:]' -).XXXXXX")
x_session_shell=$BASHPID # the shell that sourced this file; it alone removes the work folder
x_session_owner=$BASHPID # the shell whose lists these are
x_programs=()            # killed outright on the way out
x_services=()            # X servers, window managers, buses: asked to end first
xvfb=
openbox=
bus=

x_session_cleanup() {
    local status=$? pid log alive
    trap - EXIT
    for pid in "${x_programs[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # The X server clears its lock and socket on SIGTERM.
    for pid in "${x_services[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for _ in $(seq 50); do
        alive=0
        for pid in "${x_services[@]}"; do
            kill -0 "$pid" 2>/dev/null && alive=1
        done
        ((alive)) || break
        sleep 0.1
    done
    for pid in "${x_services[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [[ $BASHPID == "$x_session_shell" ]]; then
        if ((status != 0)); then
            for log in "$work"/*.log; do
                [[ -s $log ]] && { say "--- $(basename "$log")"; tail -n 20 "$log" >&2; }
            done
        fi
        rm -rf "$work"
    fi
    exit "$status"
}
trap x_session_cleanup EXIT

# Takes pid on into the lists of this shell. A subshell starts lists of its own: what the
# shell around it started is not its to end.
x_session_take() { # programs|services, pid
    if [[ $BASHPID != "$x_session_owner" ]]; then
        x_session_owner=$BASHPID
        x_programs=()
        x_services=()
        trap x_session_cleanup EXIT
    fi
    if [[ $1 == programs ]]; then
        x_programs+=("$2")
    else
        x_services+=("$2")
    fi
}
own() { x_session_take programs "$1"; }

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_DATA_HOME=$work/home/.local/share XDG_STATE_HOME=$work/home/.local/state
export XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp
export QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=x11
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS

# One Xvfb on display (":N", or nothing to let it pick one): fails when it ends without one.
x_server() { # display, size
    local where=() pid number
    [[ -n $1 ]] && where=("$1")
    rm -f "$work/display"
    # It writes the display's number once it listens there.
    Xvfb "${where[@]}" -displayfd 3 -screen 0 "${2}x24" -nolisten tcp -noreset \
        3>"$work/display" >>"$work/xvfb.log" 2>&1 &
    pid=$!
    x_session_take services "$pid"
    for _ in $(seq 200); do
        [[ -s $work/display ]] && break
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    [[ -s $work/display ]] || fail "Xvfb did not take a display"
    number=$(head -n 1 "$work/display")
    for _ in $(seq 200); do
        if [[ -S /tmp/.X11-unix/X$number ]]; then
            xvfb=$pid
            export DISPLAY=:$number
            return 0
        fi
        sleep 0.05
    done
    fail "no socket for the X display :$number"
}

x_start() { # [-s WxH] [-d "N..."]
    local size=1280x1024 displays='' number owner opt OPTIND=1
    while getopts s:d: opt; do
        case $opt in
        s) size=$OPTARG ;;
        d) displays=$OPTARG ;;
        *) fail "x_start: -s WxH or -d \"N...\"" ;;
        esac
    done
    if [[ -z $displays ]]; then
        x_server "" "$size" || fail "Xvfb did not start"
        return 0
    fi
    # Only these: a display some other program's clients expect would get their windows too.
    for number in $displays; do
        # Taken while a live process holds its lock; a stale lock the server clears itself.
        owner=$(tr -d ' ' 2>/dev/null <"/tmp/.X$number-lock") && kill -0 "$owner" 2>/dev/null \
            && continue
        x_server ":$number" "$size" && return 0
    done
    fail "no X server could be started on the displays $(echo "$displays" | tr '\n' ' ')"
}

wm_start() {
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    openbox=$!
    x_session_take services "$openbox"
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
    local kept=() pid
    for pid in "${x_services[@]}"; do
        [[ $pid == "$xvfb" || $pid == "$openbox" ]] || kept+=("$pid")
    done
    x_services=("${kept[@]}")
    xvfb=
    openbox=
}

# What the bus starts inherits the environment of this moment (the display, the home, the
# XDG_DATA_DIRS in which it finds services) and writes into dbus.log, as the bus does. Not a
# child of this shell, so that it is gone as soon as it ends.
bus_start() {
    rm -f "$work/bus-address" "$work/bus-pid"
    (dbus-daemon --session --nofork --nopidfile --print-address=3 --print-pid=4 \
        3>"$work/bus-address" 4>"$work/bus-pid" >>"$work/dbus.log" 2>&1 &)
    for _ in $(seq 200); do
        [[ -s $work/bus-address && -s $work/bus-pid ]] && break
        sleep 0.05
    done
    [[ -s $work/bus-address && -s $work/bus-pid ]] || fail "the session bus did not start"
    bus=$(head -n 1 "$work/bus-pid")
    x_session_take services "$bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

bus_none() {
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
}

run_mensura() { # exe, arguments...
    "$@" >>"$work/mensura.log" 2>&1 </dev/null &
    mensura=$!
    own "$mensura"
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
