#!/usr/bin/env bash
# Mensura as a screen reader sees it: starts a private desktop (Xvfb, a D-Bus session bus, the
# accessibility bus and its registry, openbox) with a fresh home, runs Mensura on it with Qt's
# accessibility switched on, and lets tests/a11y/atspi_e2e.py drive it through AT-SPI: pick
# "Length Conversions" and "Feet to Meters", type 10, press Calculate, read "3.048", then ask the
# input box and the options dialog's path box every text query a screen reader makes.
#
#   bash ci/a11y.sh [path/to/mensura]     (default: build/app/mensura)
#
# Installs what is missing with apt-get (as root, else through sudo). Exits non-zero when the
# test fails; everything it started is ended on the way out.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/app/mensura}
python=/usr/bin/python3 # python3-pyatspi belongs to the system's Python

if [[ ! -x $exe ]]; then
    printf 'a11y: no Mensura executable at %s: build it first or give its path\n' "$exe" >&2
    exit 2
fi
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")

# --- What the desktop needs ------------------------------------------------------------------
packages=(python3-pyatspi at-spi2-core xvfb openbox dbus-daemon dbus-session-bus-common)
. "$root/scripts/install_missing.sh"
install_missing "${packages[@]}" || {
    printf 'a11y: could not install %s\n' "${packages[*]}" >&2
    exit 1
}

tag=a11y
. "$root/ci/lib/desktop.sh"
desktop_start

# --- Mensura ---------------------------------------------------------------------------------
start_mensura "$exe"

if "$python" "$root/tests/a11y/atspi_e2e.py" --pid "$mensura"; then
    still_running
    say "passed"
else
    fail "the AT-SPI test failed (see above)"
fi
