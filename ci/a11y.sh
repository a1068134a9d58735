#!/usr/bin/env bash
# Mensura as a screen reader sees it: starts a private desktop (Xvfb, a D-Bus session bus, the
# accessibility bus and its registry, openbox) with a fresh home, runs Mensura on it with Qt's
# accessibility switched on, and lets tests/a11y/atspi_e2e.py drive it through AT-SPI: pick
# "Length Conversions" and "Feet to Meters", type 10, press Calculate, read "3.048".
#
#   bash ci/a11y.sh [path/to/mensura]     (default: build/app/mensura)
#
# Installs what is missing with apt-get (as root, else through sudo). Exits non-zero when the
# test fails; everything it started is ended on the way out.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/app/mensura}
python=/usr/bin/python3 # python3-pyatspi belongs to the system's Python

say() { printf 'a11y: %s\n' "$*" >&2; }
fail() {
    say "FAILED: $*"
    exit 1
}

if [[ ! -x $exe ]]; then
    say "no Mensura executable at $exe: build it first or give its path"
    exit 2
fi
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")

# --- What the desktop needs ------------------------------------------------------------------
packages=(python3-pyatspi at-spi2-core xvfb openbox dbus-daemon dbus-session-bus-common)
. "$root/scripts/install_missing.sh"
install_missing "${packages[@]}" || fail "could not install ${packages[*]}"

# --- Everything started is ended on the way out ----------------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-a11y.XXXXXX")
pids=() # in the order started; ended in reverse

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

cleanup() {
    local status=$? i family
    trap - EXIT INT TERM
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        # A bus ends with the services it started for us.
        mapfile -t family < <(descendants "${pids[i]}")
        stop "${pids[i]}" "${family[@]}"
    done
    if ((status != 0)); then
        for log in "$work"/*.log; do
            [[ -s $log ]] || continue
            say "--- $(basename "$log") (last lines)"
            tail -n 20 "$log" >&2
        done
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to seconds for a command to succeed.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    for _ in $(seq $((seconds * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "$what did not come up within $seconds s"
}

# --- A fresh home for everything on this desktop ---------------------------------------------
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

# --- X server on a display of its own choosing -----------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 20 "Xvfb" test -s "$work/display"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
say "X display $DISPLAY"

# --- Private session bus ---------------------------------------------------------------------
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$work/bus-address" 4>"$work/bus-pid" 2>"$work/dbus.log"
pids+=("$(head -n 1 "$work/bus-pid")")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS
[[ -n $DBUS_SESSION_BUS_ADDRESS ]] || fail "the session bus gave no address"

# --- Accessibility bus and its registry ------------------------------------------------------
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$work/at-spi-bus.log" 2>&1 &
pids+=($!)
bus_ready() {
    "$python" - <<'EOF'
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                      GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
sys.exit(0 if reply.unpack()[0] else 1)
EOF
}
wait_for 20 "the accessibility bus" bus_ready
/usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
pids+=($!)

# --- Window manager --------------------------------------------------------------------------
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox=$!
pids+=("$openbox")

# --- Mensura ---------------------------------------------------------------------------------
cd "$work"
env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$exe" >"$work/mensura.log" 2>&1 &
mensura=$!
pids+=("$mensura")
say "Mensura started (pid $mensura)"

if "$python" "$root/tests/a11y/atspi_e2e.py" --pid "$mensura"; then
    kill -0 "$mensura" 2>/dev/null || fail "Mensura ended during the test"
    kill -0 "$openbox" 2>/dev/null || fail "openbox ended during the test"
    say "passed"
else
    fail "the AT-SPI test failed (see above)"
fi
