#!/usr/bin/env bash
# Runs a program on a private headless X server (Qt's xcb platform) with a fresh home, and ends
# the server afterwards.
#
#   on_x_server.sh program [argument...]
#
# Exits 77 (skipped) when Xvfb or xclip is not installed.
set -euo pipefail

for tool in Xvfb xclip; do
    command -v "$tool" >/dev/null || {
        echo "SKIPPED: $tool is not installed" >&2
        exit 77
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-x.XXXXXX")
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill -TERM "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
"$@"
