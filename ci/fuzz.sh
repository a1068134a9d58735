#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with Clang, address and UB sanitizers in build-fuzz/ and
# runs each for a bounded time on a copy of its seed corpus; fails when any of them finds a
# crash, a hang or a broken property. Installs what it needs on Debian 12 (as root or with sudo).
#
#   ci/fuzz.sh                  every fuzzer, 60 s each
#   ci/fuzz.sh fuzz_number      only the fuzzers named
#   FUZZ_TIME=600 ci/fuzz.sh    longer runs
#
# Whatever a fuzzer finds is left in build-fuzz/artifacts/<fuzzer>/; run the fuzzer on the file
# to see it again: build-fuzz/fuzz/<fuzzer> build-fuzz/artifacts/<fuzzer>/crash-...
# The corpora grown in build-fuzz/corpus/ are kept for the next run; the seeds in fuzz/corpus/
# are only read.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-fuzz
time_each=${FUZZ_TIME:-60}
jobs=${FUZZ_JOBS:-2}

packages=(
    clang libclang-rt-14-dev cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libxkbcommon-dev libxcb1-dev
)

. scripts/install_missing.sh

# fuzzer -> seed folders under fuzz/corpus, and its dictionary if any
declare -A seeds=(
    [fuzz_number]="number"
    [fuzz_settings]="entries settings"
    [fuzz_settings_ini]="settings"
)
declare -A dictionaries=(
    [fuzz_settings]=fuzz/settings.dict
    [fuzz_settings_ini]=fuzz/settings.dict
)
all=(fuzz_number fuzz_settings fuzz_settings_ini)

if [ $# -gt 0 ]; then
    chosen=("$@")
else
    chosen=("${all[@]}")
fi
for f in "${chosen[@]}"; do
    [ -n "${seeds[$f]:-}" ] || { echo "no fuzzer named $f (there are: ${all[*]})" >&2; exit 2; }
done

install_missing "${packages[@]}"

# Everything the fuzzers link is instrumented for coverage and the sanitizers; the fuzzers
# themselves add -fsanitize=fuzzer (fuzz/CMakeLists.txt). -O1 -g keeps the stacks readable and
# asserts on.
mkdir -p "$build"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
    -DBUILD_TESTING=OFF \
    -DMENSURA_FUZZ=ON >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target "${chosen[@]}"

# The settings fuzzers write a file for every input: into a folder of this run's own, on a
# memory file system where there is one, removed at the end (a fuzzer that crashes cannot).
scratch_parent=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch_parent=/dev/shm
fi
scratch=$(mktemp -d "$scratch_parent/mensura-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

failed=()
for f in "${chosen[@]}"; do
    corpus=$build/corpus/$f
    artifacts=$build/artifacts/$f
    log=$build/logs/$f.log
    mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
    for s in ${seeds[$f]}; do
        cp -R fuzz/corpus/"$s"/. "$corpus"/
    done
    args=(-max_total_time="$time_each" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix="$artifacts"/)
    [ -n "${dictionaries[$f]:-}" ] && args+=(-dict="${dictionaries[$f]}")

    echo "== $f: ${time_each}s on $corpus"
    status=0
    touch "$log.start"
    "$build/fuzz/$f" "${args[@]}" "$corpus" >"$log" 2>&1 || status=$?
    grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
    if [ "$status" -ne 0 ]; then
        echo "!! $f failed (exit $status); the end of $log:" >&2
        tail -n 40 "$log" >&2
        find "$artifacts" -type f -newer "$log.start" >&2
        failed+=("$f")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found problems in: ${failed[*]}" >&2
    exit 1
fi
echo "Fuzzing found nothing in: ${chosen[*]}"
