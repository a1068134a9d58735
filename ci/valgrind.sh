#!/usr/bin/env bash
# Runs the window tests under valgrind's memcheck and fails when it reports a memory error or a
# definite leak in Mensura's own code: a report with a stack frame in this source tree (or, in
# a build without debug information, in the test executable). Reports from inside Qt and the
# desktop libraries that are not errors are suppressed in tests/valgrind.supp, each with its
# reason; any other report without one of our frames is shown but does not fail the run.
#
#   ci/valgrind.sh [build-dir]    default build-valgrind/
#
# The four test executables are built in build-dir first, which is always configured as an
# optimised build with debug information (RelWithDebInfo), so that the reports carry file and
# line; the Release build/ of the other scripts is left alone. The logs go to
# <build-dir>/valgrind/. Installs what it needs on Debian 12 (as root or with sudo). Takes a
# minute or two beside the build: valgrind runs the tests some fifty times slower.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build=${1:-build-valgrind}
jobs=${VALGRIND_BUILD_JOBS:-$(nproc)}
tests=(main_window_tests settings_flow_tests toolbar_status_tests commands_tests)
suppressions=$root/tests/valgrind.supp

. scripts/install_missing.sh

install_missing valgrind "${mensura_build_packages[@]}" "${mensura_test_packages[@]}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DMENSURA_SANITIZE=OFF -DMENSURA_WERROR="${MENSURA_WERROR:-OFF}"
cmake --build "$build" -j "$jobs" --target "${tests[@]}"
build=$(cd "$build" && pwd)
logs=$build/valgrind
mkdir -p "$logs"

# Prints the reports (blocks of the log with a stack) of a valgrind log, each followed by one
# line "owned" or "foreign": owned when a frame lies in this source tree or in the executable.
reports() { # log, executable
    awk -v root="$root/" -v exe="$2" '
        function finish() {
            if (stack)
                print block (owned ? "owned" : "foreign") "\n"
            block = ""; stack = 0; owned = 0
        }
        /^==[0-9]+==/ {
            line = $0
            sub(/^==[0-9]+== ?/, "", line)
            if (line == "") { finish(); next }
            block = block line "\n"
            if (line ~ /^ *(at|by) 0x/) {
                stack = 1
                if (index(line, "(in " exe ")") || index(line, "(" root))
                    owned = 1
            }
        }
        END { finish() }
    ' "$1"
}

owned_total=0
foreign_total=0
failed_tests=()
start=$(date +%s)
for t in "${tests[@]}"; do
    exe=$build/tests/ui/$t
    log=$logs/$t.log
    echo "== $t"
    status=0
    (cd "$(dirname "$exe")" \
        && QT_QPA_PLATFORM=offscreen QT_ENABLE_GLYPH_CACHE_WORKAROUND=1 \
           valgrind --leak-check=full --show-leak-kinds=definite \
               --errors-for-leak-kinds=definite --error-exitcode=1 \
               --suppressions="$suppressions" --gen-suppressions=all \
               --num-callers=40 --fullpath-after= --log-file="$log" \
               "$exe" >"$logs/$t.out" 2>&1) || status=$?

    grep -E '^==[0-9]+== ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== /   /' || true
    found=$(reports "$log" "$exe")
    owned=$(grep -c '^owned$' <<<"$found" || true)
    foreign=$(grep -c '^foreign$' <<<"$found" || true)
    if [ "$owned" -gt 0 ]; then
        echo "!! $t: $owned report(s) in Mensura's code:" >&2
        awk -v RS= '/\nowned$/' <<<"$found" | sed 's/^owned$/--/' >&2
    fi
    if [ "$foreign" -gt 0 ]; then
        echo "?? $t: $foreign report(s) without a frame of ours (library noise gets a" \
             "suppression with its reason in tests/valgrind.supp; see $log):"
        awk -v RS= '/\nforeign$/' <<<"$found" | sed 's/^foreign$/--/'
    fi
    owned_total=$((owned_total + owned))
    foreign_total=$((foreign_total + foreign))

    # The test's own verdict, from its summary line (none when it did not get to the end).
    totals=$(grep -E '^Totals:' "$logs/$t.out" || true)
    echo "   ${totals:-no test summary (exit status $status)}"
    if ! grep -qE ' 0 failed,' <<<"$totals"; then
        failed_tests+=("$t")
        grep -E '^(FAIL!|   Loc:)' "$logs/$t.out" | sed 's/^/   /' || true
    fi
done
echo "valgrind took $(($(date +%s) - start)) s for ${#tests[@]} executables; logs in $logs"

if [ ${#failed_tests[@]} -gt 0 ]; then
    echo "Note: tests failed under valgrind in: ${failed_tests[*]} (judge them with ctest;" \
         "this run judges memory only)"
fi
if [ "$owned_total" -gt 0 ]; then
    echo "valgrind: $owned_total memory error(s) or definite leak(s) in Mensura's code" >&2
    exit 1
fi
echo "valgrind: no memory error or definite leak in Mensura's code" \
     "($foreign_total report(s) elsewhere)"
