#!/usr/bin/env bash
# Fuzzes the number parser and writer, the query grammar, the search helper's D-Bus methods and
# the settings load (fuzz/) with libFuzzer, on every core, and fails when a fuzzer finds a crash, a hang, a broken property or memory beyond 1 GB.
# Installs what it needs on Debian 12 (as root or with sudo).
#
# Two passes a fuzzer, one after the other:
#   depth     built with the undefined-behaviour sanitizer alone, at full speed, until the
#             fuzzer has run its goal of inputs (10 M for the number and settings fuzzers, 1 M
#             for the query grammar, 100 k for the search helper's methods, 3 M for the settings
#             file) or its share of the time is up;
#   address   built with the address sanitizer too, a shorter run that starts from everything
#             the depth pass found, so each of those inputs also runs with memory checked.
# Before them, the settings file's fuzzer reads three large files once each, under its time limit.
# Then it prints the runs, runs a second and peak memory of each pass.
#
#   ci/fuzz.sh                        every fuzzer
#   ci/fuzz.sh fuzz_number            only the fuzzers named
#   FUZZ_TIME=600 ci/fuzz.sh          seconds of fuzzing in all, both passes (default: what is
#                                     left of 5 1/3 minutes for the whole step once the build is
#                                     done, so the step stays below 6 minutes on any machine)
#   FUZZ_WORKERS=4 ci/fuzz.sh         processes a fuzzer (default: one a core)
#   FUZZ_GOAL_SCALE=10 ci/fuzz.sh     ten times the goals, for a long run
#
# Whatever a fuzzer finds is left in build-fuzz/artifacts/<fuzzer>/; run the fuzzer on the file
# to see it again: build-fuzz/fuzz/<fuzzer> build-fuzz/artifacts/<fuzzer>/crash-...
# (build-fuzz-asan/fuzz/<fuzzer> for a find of the address pass). The corpora grown in
# build-fuzz/corpus/ are kept for the next run; the seeds in fuzz/corpus/ are only read.
set -euo pipefail
cd "$(dirname "$0")/.."

step_seconds=320
workers=${FUZZ_WORKERS:-$(nproc)}
goal_scale=${FUZZ_GOAL_SCALE:-1}
# The address pass gets this share of each fuzzer's time (percent).
address_share=15
# A worker that goes past this is a failure: the fuzzers must stay below 1 GB each.
rss_limit_mb=1024

. scripts/install_missing.sh

# fuzzer -> seed folders under fuzz/corpus, dictionary, runs to reach in the depth pass, and
# its weight in sharing out the time (its goal over the runs a core does in a second)
declare -A seeds=(
    [fuzz_number]="number"
    [fuzz_query]="query"
    [fuzz_search]="search"
    [fuzz_settings]="entries settings"
    [fuzz_settings_ini]="settings"
)
declare -A dictionaries=(
    [fuzz_query]=fuzz/query.dict
    [fuzz_search]=fuzz/query.dict
    [fuzz_settings]=fuzz/settings.dict
    [fuzz_settings_ini]=fuzz/settings.dict
)
declare -A goals=(
    [fuzz_number]=10000000
    [fuzz_query]=1000000
    [fuzz_search]=100000
    [fuzz_settings]=10000000
    [fuzz_settings_ini]=3000000
)
# The longest input and the seconds one input may take, where libFuzzer's defaults (4096 bytes;
# -timeout=10 here) would not do: the settings file is read at every start and at every lookup.
# Read, checked, written and read again, a file of 1 MB takes well under a second in the depth
# build (a tenth of that unchecked and uninstrumented), and one that takes time in proportion to
# the square of its size (seconds at 1 MB uninstrumented, for one read) goes past the limit. The
# address pass runs about three times slower, and gets three times the limit.
declare -A max_lens=(
    [fuzz_settings_ini]=1048576
    [fuzz_search]=16384
)
declare -A timeouts=(
    [fuzz_settings_ini]=3
)
declare -A weights=(
    [fuzz_number]=36
    [fuzz_query]=20
    [fuzz_search]=300
    [fuzz_settings]=20
    [fuzz_settings_ini]=44
)
all=(fuzz_number fuzz_query fuzz_search fuzz_settings fuzz_settings_ini)

if [ $# -gt 0 ]; then
    chosen=("$@")
else
    chosen=("${all[@]}")
fi
for f in "${chosen[@]}"; do
    [ -n "${seeds[$f]:-}" ] || { echo "no fuzzer named $f (there are: ${all[*]})" >&2; exit 2; }
done

install_missing "${mensura_build_packages[@]}" clang libclang-rt-14-dev
step_start=$SECONDS

# Everything the fuzzers link is instrumented for coverage and the sanitizers; the fuzzers
# themselves add -fsanitize=fuzzer (fuzz/CMakeLists.txt). The depth build is optimised; the
# address build keeps -O1 -g for readable stacks.
configure() { # build dir, sanitizers, optimisation
    local dir=$1 sanitize=$2 optimise=$3
    mkdir -p "$dir"
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimise -g" \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,$sanitize -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
        -DBUILD_TESTING=OFF \
        -DMENSURA_FUZZ=ON -DMENSURA_FUZZ_SANITIZE="$sanitize" >"$dir/configure.log" 2>&1 \
        || { cat "$dir/configure.log" >&2; exit 1; }
}
configure build-fuzz undefined -O2
configure build-fuzz-asan address,undefined -O1
cmake --build build-fuzz -j "$(nproc)" --target "${chosen[@]}"
cmake --build build-fuzz-asan -j "$(nproc)" --target "${chosen[@]}"
build_seconds=$((SECONDS - step_start))
# SECONDS counts from the script's start, the installing included.
budget=${FUZZ_TIME:-$((step_seconds - SECONDS))}
((budget >= 60)) || budget=60

# The settings fuzzers write files for every input: into a folder of this run's own, on a
# memory file system where there is one, removed at the end (a fuzzer that crashes cannot).
scratch_parent=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch_parent=/dev/shm
fi
scratch=$(mktemp -d "$scratch_parent/mensura-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

# AddressSanitizer's stack for every allocation and its quarantine of freed memory took half of
# the settings fuzzers' time, and the quarantine most of their memory; a find is still reported
# with its own stack, only without where the memory was allocated.
export ASAN_OPTIONS=malloc_context_size=0:quarantine_size_mb=8
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
report=()
short=()

# Runs one pass of a fuzzer: $workers processes on the fuzzer's corpus, each until its part of
# the goal of runs (none: no goal) or the seconds are up. Adds a line to the report.
run_pass() { # fuzzer, pass name, build dir, seconds, goal of runs (0: none), libFuzzer flags...
    local f=$1 pass=$2 dir=$3 seconds=$4 goal=$5
    shift 5
    local corpus=build-fuzz/corpus/$f artifacts=build-fuzz/artifacts/$f
    local logs=build-fuzz/logs/$f/$pass
    mkdir -p "$corpus" "$artifacts" "$logs"
    rm -f "$logs"/*.log
    # The workers share what they find through the corpus folder, looking at it every ten
    # seconds: every second, as by default, each of them spent a twentieth of its time listing
    # the others' finds.
    local timeout=${timeouts[$f]:-10}
    [ "$pass" = address ] && timeout=$((timeout * 3))
    local args=(-max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_limit_mb"
                -reload=10 -print_final_stats=1 -artifact_prefix="$artifacts"/)
    [ -n "${max_lens[$f]:-}" ] && args+=(-max_len="${max_lens[$f]}")
    [ -n "${dictionaries[$f]:-}" ] && args+=(-dict="${dictionaries[$f]}")
    [ "$goal" -gt 0 ] && args+=(-runs=$(((goal + workers - 1) / workers)))
    args+=("$@")

    local aim=""
    [ "$goal" -gt 0 ] && aim=", until $goal runs"
    echo "== $f, $pass pass: $workers workers, up to ${seconds}s$aim"
    local pids=() w start=$SECONDS
    touch "$logs/start"
    for ((w = 0; w < workers; w++)); do
        "$dir/fuzz/$f" "${args[@]}" "$corpus" >"$logs/$w.log" 2>&1 &
        pids+=($!)
    done
    local status=0 bad=()
    for w in "${!pids[@]}"; do
        wait "${pids[$w]}" || { status=$?; bad+=("$w"); }
    done
    local wall=$((SECONDS - start))
    ((wall > 0)) || wall=1

    local runs peak
    runs=$(cat "$logs"/*.log | awk '/^stat::number_of_executed_units:/ {s += $2} END {print s + 0}')
    peak=$(cat "$logs"/*.log | awk '/^stat::peak_rss_mb:/ {if ($2 > m) m = $2} END {print m + 0}')
    report+=("$(printf '%-18s %-8s %7d %6ds %12d %10d %7d MB' \
        "$f" "$pass" "$workers" "$wall" "$runs" $((runs / wall)) "$peak")")
    if [ "$goal" -gt 0 ] && [ "$runs" -lt "$goal" ]; then
        short+=("$f: $runs of $goal runs in ${wall}s")
    fi
    if [ ${#bad[@]} -gt 0 ]; then
        for w in "${bad[@]}"; do
            echo "!! $f ($pass pass, worker $w) failed (exit $status); the end of $logs/$w.log:" >&2
            tail -n 40 "$logs/$w.log" >&2
        done
        find "$artifacts" -type f -newer "$logs/start" >&2
        failed+=("$f ($pass)")
    fi
}

merge_corpus() { # fuzzer
    local f=$1 corpus=build-fuzz/corpus/$1
    local merged=$corpus.merging
    rm -rf "$merged"
    mkdir -p "$merged"
    local max_len=()
    [ -n "${max_lens[$f]:-}" ] && max_len=(-max_len="${max_lens[$f]}")
    if build-fuzz/fuzz/"$f" -merge=1 -timeout=10 -rss_limit_mb="$rss_limit_mb" "${max_len[@]}" \
        "$merged" "$corpus" >"build-fuzz/logs/$f/merge.log" 2>&1; then
        echo "   corpus of $f: $(find "$corpus" -type f | wc -l) inputs merged into $(find "$merged" -type f | wc -l)"
        rm -rf "$corpus"
        mv "$merged" "$corpus"
    else
        echo "   corpus of $f left as it is: the merge failed (build-fuzz/logs/$f/merge.log)"
        rm -rf "$merged"
    fi
}

for f in "${chosen[@]}"; do
    for s in ${seeds[$f]}; do
        mkdir -p build-fuzz/corpus/"$f"
        cp -R fuzz/corpus/"$s"/. build-fuzz/corpus/"$f"/
    done
done
# Large files grow from small ones slowly: the settings file's fuzzer first reads, once each
# and under its time limit, three files of the longest length in the shapes that once took
# seconds (lines that end in CR alone, a value of quotes with text between them, a key of '%'),
# made here rather than kept in the tree. They stay out of the corpus, where inputs of a
# megabyte would slow every run that starts from them a hundredfold.
large_inputs=()
if [[ " ${chosen[*]} " == *" fuzz_settings_ini "* ]]; then
    large=build-fuzz/large/fuzz_settings_ini
    mkdir -p "$large"
    make_large() { # file, first line, text repeated to fill the file, last line
        awk -v first="$2" -v unit="$3" -v last="$4" -v size="${max_lens[fuzz_settings_ini]}" \
            'BEGIN { printf "%s", first; n = int((size - length(first) - length(last)) / length(unit))
                     for (i = 0; i < n; i++) printf "%s", unit; printf "%s", last }' >"$large/$1"
        large_inputs+=("$large/$1")
    }
    make_large cr_lines.ini $'[AppState]\r' $'Top=1\r' ""
    make_large quotes.ini $'[Calculator]\nUser%20Application%20Path=' 'x"' $'\n'
    make_large percent_key.ini $'[Calculator]\n' '%' $'=v\n'
fi

# The time is shared out by weight, and what a fuzzer leaves by reaching its goal early goes
# to those after it.
echo "fuzzing for ${budget}s in all, $workers workers a fuzzer"
remaining=$budget
weight_left=0
for f in "${chosen[@]}"; do
    weight_left=$((weight_left + weights[$f]))
done
fuzz_start=$SECONDS
if [ ${#large_inputs[@]} -gt 0 ]; then
    f=fuzz_settings_ini
    mkdir -p build-fuzz/artifacts/$f build-fuzz/logs/$f
    for pass in depth address; do
        dir=build-fuzz
        timeout=${timeouts[$f]}
        [ $pass = address ] && dir=build-fuzz-asan && timeout=$((timeout * 3))
        echo "== $f, $pass pass: the ${#large_inputs[@]} large inputs, ${timeout}s each at most"
        if ! "$dir/fuzz/$f" -timeout="$timeout" -rss_limit_mb="$rss_limit_mb" \
            -artifact_prefix=build-fuzz/artifacts/$f/ "${large_inputs[@]}" \
            >"build-fuzz/logs/$f/large-$pass.log" 2>&1; then
            echo "!! $f ($pass pass) failed on a large input; the end of build-fuzz/logs/$f/large-$pass.log:" >&2
            tail -n 40 "build-fuzz/logs/$f/large-$pass.log" >&2
            failed+=("$f (large inputs, $pass)")
        fi
    done
    remaining=$((budget - (SECONDS - fuzz_start)))
fi
for f in "${chosen[@]}"; do
    share=$((remaining * weights[$f] / weight_left))
    address_seconds=$((share * address_share / 100))
    ((address_seconds >= 5)) || address_seconds=5
    depth_seconds=$((share - address_seconds))
    ((depth_seconds >= 5)) || depth_seconds=5
    start=$SECONDS
    # The fuzzers' coverage is small and soon complete, and keeping the frequency of every
    # feature for the "entropic" choice of inputs took half of the settings fuzzer's time; the
    # depth pass does without it, the address pass keeps it.
    run_pass "$f" depth build-fuzz "$depth_seconds" $((goals[$f] * goal_scale)) -entropic=0
    # Every worker adds what it finds, many of them the same; the address pass starts by
    # running the whole corpus in each worker, so it gets the smallest one that covers as much.
    merge_corpus "$f"
    run_pass "$f" address build-fuzz-asan "$address_seconds" 0
    remaining=$((remaining - (SECONDS - start)))
    ((remaining > 0)) || remaining=0
    weight_left=$((weight_left - weights[$f]))
done

echo
echo "fuzzer             pass     workers   time         runs     runs/s  peak RSS (a worker)"
printf '%s\n' "${report[@]}"
echo "build ${build_seconds}s, fuzzing $((SECONDS - fuzz_start))s, the whole step $((SECONDS - step_start))s"
echo "on $(nproc) cores"
if [ ${#short[@]} -gt 0 ]; then
    echo "Below the goal of runs (too few cores for the time given; FUZZ_TIME sets it):"
    printf '  %s\n' "${short[@]}"
fi

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found problems in: ${failed[*]}" >&2
    exit 1
fi
echo "Fuzzing found nothing in: ${chosen[*]}"
