#!/usr/bin/env bash
# Time to window and resident memory of Mensura beside a bare Qt window of the same shape, in
# one sitting on a private Xvfb with a window manager. Needs the start-up harness of the
# developers' shared tools (STARTUP_TOOLS, default ../shared/tools/startup) and
# xvfb openbox x11-utils xdotool libx11-dev libxdamage-dev.
#
#   bench/startup.sh [build dir]        (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
tools=${STARTUP_TOOLS:-../shared/tools/startup}
build=$(realpath "${1:-build}")
[ -x "$build/app/mensura" ] || { echo "no $build/app/mensura: build first" >&2; exit 2; }
export EXTRA_PROGS="Mensura|Mensura|$build/app/mensura"
exec "$tools/run-suite.sh" "${DISPLAY_FOR_BENCH:-:93}"
