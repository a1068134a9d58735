#!/usr/bin/env bash
# Set-up, build, run and test Mensura on Debian 12.
#
#   scripts/mensura.sh run        install what building needs, build the program and
#                                 mensura-convert, start the program
#   scripts/mensura.sh test       install what the tests need too, build, run every test headless
#   scripts/mensura.sh sanitize   the same tests in a build with address and UB sanitizers
#
# Builds go to build/ (Release; the program is build/app/mensura, the command-line converter
# build/cli/mensura-convert) and build-sanitize/. `run` builds the two alone (no tests), `test`
# adds the tests to the same build/. Set MENSURA_WERROR=ON to turn warnings into errors (CI
# does).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/install_missing.sh

configure() { # build dir, extra cmake arguments...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DMENSURA_WERROR="${MENSURA_WERROR:-OFF}" "$@"
}

compile() { # build dir, extra arguments for cmake --build...
    local dir=$1
    shift
    cmake --build "$dir" -j "$(nproc)" "$@"
}

run_tests() { # build dir
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$(nproc)" \
        --timeout 300
}

case "${1:-}" in
run)
    packages=("${mensura_build_packages[@]}")
    # A Wayland session without XWayland leaves Qt nothing to show the window on but its
    # Wayland plugin.
    if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ]; then
        packages+=(qt6-wayland)
    fi
    install_missing "${packages[@]}"
    # A new build/ leaves the tests out, so it needs none of their packages; one that `test`
    # set up keeps them, and only the program is brought up to date.
    testing=()
    [ -f build/CMakeCache.txt ] || testing=(-DBUILD_TESTING=OFF)
    configure build -DCMAKE_BUILD_TYPE=Release "${testing[@]}"
    compile build --target mensura mensura-convert
    exec ./build/app/mensura
    ;;
test)
    install_missing "${mensura_build_packages[@]}" "${mensura_test_packages[@]}"
    configure build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
    compile build
    run_tests build
    ;;
sanitize)
    install_missing "${mensura_build_packages[@]}" "${mensura_test_packages[@]}"
    configure build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMENSURA_SANITIZE=ON -DBUILD_TESTING=ON
    compile build-sanitize
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
        run_tests build-sanitize
    ;;
*)
    sed -n '2,12p' "$0" >&2
    exit 2
    ;;
esac
