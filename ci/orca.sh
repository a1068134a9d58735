#!/usr/bin/env bash
# Mensura with a real screen reader: starts a private desktop (Xvfb, a D-Bus session bus, the
# accessibility bus and its registry, openbox), speech-dispatcher with its dummy voice and the
# Orca screen reader with its debug log read a line at a time, runs Mensura on it, and lets
# tests/a11y/orca_walk.py work the window with the keyboard alone and check what Orca says.
#
#   bash ci/orca.sh [--record] [path/to/mensura]     (default: build/app/mensura)
#
# --record prints what Orca says at each step without checking the words. Installs what is
# missing with apt-get (as root, else through sudo). Exits non-zero when the test fails;
# everything it started is ended on the way out. Orca runs once for a user: the check cannot run
# while another Orca of the same user does.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
record=()
if [[ ${1:-} == --record ]]; then
    record=(--record)
    shift
fi
exe=${1:-$root/build/app/mensura}
python=/usr/bin/python3 # Orca and python3-pyatspi belong to the system's Python

if [[ ! -x $exe ]]; then
    printf 'orca: no Mensura executable at %s: build it first or give its path\n' "$exe" >&2
    exit 2
fi
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")

# --- What the desktop and the screen reader need ---------------------------------------------
packages=(orca speech-dispatcher python3-speechd python3-pyatspi gir1.2-atspi-2.0 at-spi2-core
    xvfb openbox xdotool dbus-daemon dbus-session-bus-common)
. "$root/scripts/install_missing.sh"
install_missing "${packages[@]}" || {
    printf 'orca: could not install %s\n' "${packages[*]}" >&2
    exit 1
}

tag=orca
. "$root/ci/lib/desktop.sh"
desktop_start

# --- Speech: speech-dispatcher with its dummy voice, so nothing needs a sound card -----------
speechd_conf=$work/speechd
mkdir -p "$speechd_conf/modules"
cat >"$speechd_conf/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
EOF
# libao's null device takes the dummy voice's sound and plays nothing.
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd_conf" \
    --communication-method unix_socket --socket-path default --log-dir "$work" \
    >"$work/speech-dispatcher.log" 2>&1 &
track $!
wait_for 20 "speech-dispatcher" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

# --- Orca, its log on standard error a line at a time ----------------------------------------
# Positions in lists ("1 of 5") are spoken, as many users of Orca have it.
"$python" -u "$root/tests/a11y/orca_logged.py" --user-prefs "$work/orca-prefs" \
    --enable position-speaking \
    >"$work/orca-out.log" 2>"$work/orca.log" &
track $!
disown $! # Orca may need a kill to end; the shell need not report it
wait_for 30 "Orca" grep -q 'ORCA: Starting registry' "$work/orca.log"
say "Orca started"

# --- Mensura ---------------------------------------------------------------------------------
start_mensura "$exe"

if "$python" "$root/tests/a11y/orca_walk.py" "${record[@]}" --pid "$mensura" \
    --log "$work/orca.log"; then
    still_running
    say "passed"
else
    grep -E 'SPEECH OUTPUT|Ignoring event' "$work/orca.log" | tail -n 40 >"$work/orca-speech.log" \
        || true
    fail "the screen-reader walk failed (see above)"
fi
