#!/usr/bin/env bash
# Builds the start-up harness mapwait, the bare Xlib window refx and the bare Qt window refqt.
# Output goes to $TTW_BUILD (default: build-startup/ at the top of the source tree). Needs gcc,
# libx11-dev, libxdamage-dev, cmake, ninja-build, g++ and qt6-base-dev (bench/startup.sh
# installs them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${TTW_BUILD:-$(cd "$here/../.." && pwd)/build-startup}
mkdir -p "$build"

gcc -O2 -Wall -Wextra -o "$build/mapwait" "$here/mapwait.c" -lX11 -lXdamage
gcc -O2 -Wall -Wextra -o "$build/refx" "$here/refx.c" -lX11
cmake -S "$here/refqt" -B "$build/refqt" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/refqt" -j "$(nproc)" >/dev/null
echo "built: $build/{mapwait,refx,refqt/refqt}"
