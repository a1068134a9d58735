# shellcheck shell=bash
# Sourced by the CI scripts that need a desktop session: a private X server, a D-Bus session bus,
# the accessibility bus with its registry and openbox, in a fresh home. What it starts is ended
# on the way out, in reverse order, with everything those processes started.
#
#   tag=NAME; . ci/lib/desktop.sh     NAME prefixes the messages and the work folder
#   desktop_start                     everything above; exports DISPLAY and the bus addresses
#                                     (window_manager=none before it leaves openbox out, for a
#                                     program that is itself a desktop, such as weston)
#   track PID                         ends PID on the way out as well
#   wait_for SECONDS WHAT COMMAND...  waits for COMMAND to succeed, or fails naming WHAT
#   start_mensura EXE                 runs Mensura on the desktop with accessibility on; $mensura
#   still_running                     fails unless Mensura and openbox are still there
#
# MENSURA_XDISPLAY=N puts the X server on display :N (for a developer whose other displays are
# taken); by default the server picks a free one itself. On failure the last lines of each log
# in $work are shown; MENSURA_KEEP_LOGS=DIR keeps a copy of them all in DIR.

: "${tag:?set tag before sourcing ci/lib/desktop.sh}"
say() { printf '%s: %s\n' "$tag" "$*" >&2; }
fail() {
    say "FAILED: $*"
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-$tag.XXXXXX")
desktop_pids=() # in the order started; ended in reverse

track() { desktop_pids+=("$@"); }

# The process ids of pid's descendants, deepest last.
descendants() {
    local parent=$1 stat child rest ppid
    for stat in /proc/[0-9]*/stat; do
        child=${stat#/proc/}
        child=${child%/stat}
        # Field 4 of stat is the parent; the command name in field 2 may hold blanks.
        rest=$(cat "$stat" 2>/dev/null) || continue
        rest=${rest##*) }
        read -r _ ppid _ <<<"$rest"
        if [[ $ppid == "$parent" ]]; then
            echo "$child"
            descendants "$child"
        fi
    done
}

stop() {
    local pid
    for pid in "$@"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for _ in $(seq 50); do
        local alive=0
        for pid in "$@"; do
            kill -0 "$pid" 2>/dev/null && alive=1
        done
        ((alive)) || return 0
        sleep 0.1
    done
    for pid in "$@"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
}

desktop_cleanup() {
    local status=$? i family log
    trap - EXIT INT TERM
    for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
        # A bus ends with the services it started for us.
        mapfile -t family < <(descendants "${desktop_pids[i]}")
        stop "${desktop_pids[i]}" "${family[@]}"
    done
    if ((status != 0)); then
        for log in "$work"/*.log; do
            [[ -s $log ]] || continue
            say "--- $(basename "$log") (last lines)"
            tail -n 20 "$log" >&2
        done
    fi
    if [[ -n ${MENSURA_KEEP_LOGS:-} ]]; then
        mkdir -p "$MENSURA_KEEP_LOGS"
        cp "$work"/*.log "$MENSURA_KEEP_LOGS"/ 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap desktop_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

wait_for() {
    local seconds=$1 what=$2
    shift 2
    for _ in $(seq $((seconds * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "$what did not come up within $seconds s"
}

accessibility_bus_ready() {
    /usr/bin/python3 - <<'PY'
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                      GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
sys.exit(0 if reply.unpack()[0] else 1)
PY
}

desktop_start() {
    # A fresh home for everything on this desktop.
    export HOME=$work/home
    export XDG_CONFIG_HOME=$HOME/.config
    export XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export GSETTINGS_BACKEND=memory
    unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
    export XDG_SESSION_TYPE=x11

    # X server.
    if [[ -n ${MENSURA_XDISPLAY:-} ]]; then
        echo "$MENSURA_XDISPLAY" >"$work/display"
        Xvfb ":$MENSURA_XDISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset \
            >"$work/xvfb.log" 2>&1 &
    else
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
            3>"$work/display" >"$work/xvfb.log" 2>&1 &
    fi
    track $!
    wait_for 20 "Xvfb" test -s "$work/display"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    wait_for 20 "the X display $DISPLAY" test -S "/tmp/.X11-unix/X${DISPLAY#:}"
    say "X display $DISPLAY"

    # Private session bus.
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$work/bus-address" 4>"$work/bus-pid" 2>"$work/dbus.log"
    track "$(head -n 1 "$work/bus-pid")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
    [[ -n $DBUS_SESSION_BUS_ADDRESS ]] || fail "the session bus gave no address"

    # Accessibility bus and its registry.
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$work/at-spi-bus.log" 2>&1 &
    track $!
    wait_for 20 "the accessibility bus" accessibility_bus_ready
    /usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
    track $!

    [[ ${window_manager:-openbox} == none ]] && return 0
    # Window manager.
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox=$!
    track "$openbox"
}

start_mensura() {
    cd "$work" || fail "no work folder $work"
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        "$1" >"$work/mensura.log" 2>&1 &
    mensura=$!
    track "$mensura"
    say "Mensura started (pid $mensura)"
}

still_running() {
    kill -0 "$mensura" 2>/dev/null || fail "Mensura ended during the test"
    kill -0 "$openbox" 2>/dev/null || fail "openbox ended during the test"
}
