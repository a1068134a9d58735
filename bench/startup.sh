#!/usr/bin/env bash
# Time to window and resident memory of Mensura beside a bare Qt window of the same shape
# (refqt), a bare Xlib window (refx) and the desktop calculators, in one sitting on a private
# Xvfb with openbox. The harness is in bench/startup/ (see its README.md); this installs what
# it needs, builds Mensura when build-dir has none, and runs the suite.
#
#   bench/startup.sh [--peers] [--languages] [build-dir]     (default build/)
#
#   --peers      also install the peer calculators: mate-calc, galculator, speedcrunch, kcalc,
#                qalculate-gtk, gnome-calculator (xcalc is always there). Without it, peers
#                that happen to be installed are measured as well.
#   --languages  also measure Mensura under German (Mensura_de_DE, with the translations it
#                carries), and a second build of it (in build-dir-filled) whose German
#                translation has every text filled in (tests/translations/fill_translations.py),
#                under German (Mensura_de_DE_filled: ours and Qt's loaded) and under C
#                (Mensura_C_filled). summary.md gives each as a ratio to Mensura under C.
#
# Environment: ROUNDS (default 11, the first is a warm-up), EXPERIMENTS=0 (rounds only),
# BENCH_DISPLAY (a free display such as :93; default: the first free one), OUT (default
# build-startup/results), BASELINE (another mensura executable, measured as Mensura_baseline,
# e.g. one built from an earlier commit, and with --languages as Mensura_baseline_de_DE too).
# Works on Debian 12 as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install_missing.sh

peers=0
languages=0
while [ $# -gt 0 ]; do
    case $1 in
    --peers) peers=1 ;;
    --languages) languages=1 ;;
    *) break ;;
    esac
    shift
done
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

EXTRA_PROGS="Mensura|Mensura|$build/app/mensura"
if [ -n "${BASELINE:-}" ]; then
    EXTRA_PROGS+=$'\n'"Mensura_baseline|Mensura|$(realpath "$BASELINE")"
fi
if [ "$languages" -eq 1 ]; then
    # The same program with a German translation of every text.
    filled=$build-filled
    sources=$filled/translation-sources
    mkdir -p "$sources"
    cp translations/mensura_*.ts "$sources/"
    python3 tests/translations/fill_translations.py translations/mensura_de.ts "$sources/mensura_de.ts"
    cmake -S . -B "$filled" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DMENSURA_TRANSLATION_SOURCES="$sources" >/dev/null
    cmake --build "$filled" -j "$(nproc)" --target mensura
    german="env LANGUAGE= LC_ALL=de_DE.UTF-8"
    EXTRA_PROGS+=$'\n'"Mensura_de_DE|Mensura|$german $build/app/mensura"
    EXTRA_PROGS+=$'\n'"Mensura_de_DE_filled|Mensura|$german $filled/app/mensura"
    EXTRA_PROGS+=$'\n'"Mensura_C_filled|Mensura|$filled/app/mensura"
    if [ -n "${BASELINE:-}" ]; then
        EXTRA_PROGS+=$'\n'"Mensura_baseline_de_DE|Mensura|$german $(realpath "$BASELINE")"
    fi
fi
export EXTRA_PROGS
exec bench/startup/run-suite.sh ${BENCH_DISPLAY:+"$BENCH_DISPLAY"}
