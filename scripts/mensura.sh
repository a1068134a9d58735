#!/usr/bin/env bash
# Set-up, build, run and test Mensura on Debian 12.
#
#   scripts/mensura.sh run        install what is missing, build, start Mensura
#   scripts/mensura.sh test       install what is missing, build, run every test headless
#   scripts/mensura.sh sanitize   the same tests in a build with address and UB sanitizers
#
# Builds go to build/ (Release) and build-sanitize/. Set MENSURA_WERROR=ON to turn warnings
# into errors (CI does).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ pkg-config dpkg-dev file
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev libxkbcommon-dev libxcb1-dev
    libgtest-dev libbenchmark-dev qt6-base-private-dev
    fonts-dejavu-core
)

. scripts/install_missing.sh

build() { # build dir, extra cmake arguments...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DMENSURA_WERROR="${MENSURA_WERROR:-OFF}" "$@"
    cmake --build "$dir" -j "$(nproc)"
}

run_tests() { # build dir
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$(nproc)" \
        --timeout 300
}

case "${1:-}" in
run)
    install_missing "${packages[@]}"
    build build -DCMAKE_BUILD_TYPE=Release
    exec ./build/app/mensura
    ;;
test)
    install_missing "${packages[@]}"
    build build -DCMAKE_BUILD_TYPE=Release
    run_tests build
    ;;
sanitize)
    install_missing "${packages[@]}"
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMENSURA_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
        run_tests build-sanitize
    ;;
*)
    sed -n '2,10p' "$0" >&2
    exit 2
    ;;
esac
