#!/usr/bin/env bash
# Time to window and resident memory of Mensura beside a bare Qt window of the same shape
# (refqt), a bare Xlib window (refx) and the desktop calculators, in one sitting on a private
# Xvfb with openbox. The harness is in bench/startup/ (see its README.md); this installs what
# it needs, builds Mensura when build-dir has none, and runs the suite.
#
#   bench/startup.sh [--peers] [build-dir]     (default build/)
#
#   --peers  also install the peer calculators: mate-calc, galculator, speedcrunch, kcalc,
#            qalculate-gtk, gnome-calculator (xcalc is always there). Without it, peers that
#            happen to be installed are measured as well.
#
# Environment: ROUNDS (default 11, the first is a warm-up), EXPERIMENTS=0 (rounds only),
# BENCH_DISPLAY (a free display such as :93; default: the first free one), OUT (default
# build-startup/results). Works on Debian 12 as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install_missing.sh

peers=0
if [ "${1:-}" = --peers ]; then
    peers=1
    shift
fi
build=${1:-build}

packages=(
    "${mensura_build_packages[@]}"
    # the harness, refx and refqt
    gcc libx11-dev libxdamage-dev
    # the private desktop, and the tools the suite reads the machine with
    xvfb openbox x11-utils xdotool dbus-daemon python3 strace procps fontconfig
    # xcalc, the smallest peer
    x11-apps
)
if [ "$peers" -eq 1 ]; then
    # gsettings keeps gnome-calculator from fetching currency rates while it is measured.
    packages+=(mate-calc galculator speedcrunch kcalc qalculate-gtk gnome-calculator
        libglib2.0-bin)
fi
install_missing "${packages[@]}"

if [ ! -x "$build/app/mensura" ]; then
    testing=()
    [ -f "$build/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${testing[@]}"
    cmake --build "$build" -j "$(nproc)" --target mensura
fi
build=$(realpath "$build")

export EXTRA_PROGS="Mensura|Mensura|$build/app/mensura"
exec bench/startup/run-suite.sh ${BENCH_DISPLAY:+"$BENCH_DISPLAY"}
