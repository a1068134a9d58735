#!/usr/bin/env bash
# Memory over a run, on a private X display (Xvfb), where Qt's X11 plugin does what it does on a
# desktop:
#
#   bench/memory.sh [build folder]     the about box opened 300 times (heap growth), then the
#                                      endurance run (resident memory and heap a minute)
#
# MINUTES sets the endurance run's length (20 by default). The build folder (build/ by default)
# must have been configured with -DMENSURA_BUILD_BENCH=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
minutes=${MINUTES:-20}
for program in about_box_bench endurance_bench; do
    [[ -x $build/bench/$program ]] || {
        echo "no $build/bench/$program: configure with -DMENSURA_BUILD_BENCH=ON and build" >&2
        exit 1
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-memory.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work

"$build/bench/about_box_bench"
echo "endurance, $minutes minutes:"
"$build/bench/endurance_bench" "$minutes"
