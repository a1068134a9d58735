#!/usr/bin/env bash
# How long mensura-convert takes to answer one query, from exec to exit, beside GNU units
# answering the same question, /bin/true (what starting any program costs) and an empty C++
# program linked as mensura-convert is, with the shared C++ run-time library (what loading that
# library costs), and 100,000 numbers through standard input beside units answering the same
# 100,000 (through a shell, as hyperfine 1.15 has no input option), measured with hyperfine in
# one sitting, one command after the other.
#
#   bench/cli.sh [build-dir]         (default build/; mensura-convert is built there if missing)
#
# Environment: RUNS (default 300 a command), OUT (default build-bench-cli). Writes
# $OUT/cli.json and $OUT/cli.md (hyperfine's export) and prints the medians, means and minima
# and the ratio of mensura-convert to units. Installs hyperfine and units on Debian 12 as root
# or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install_missing.sh

build=${1:-build}
runs=${RUNS:-300}
out=${OUT:-build-bench-cli}

install_missing "${mensura_build_packages[@]}" hyperfine units
if [ ! -x "$build/cli/mensura-convert" ]; then
    [ -f "$build/CMakeCache.txt" ] \
        || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$build" --target mensura-convert
fi
program=$(realpath "$build/cli/mensura-convert")
[ "$("$program" 10 ft m)" = 3.048 ] || { echo "mensura-convert 10 ft m does not answer 3.048" >&2; exit 1; }

mkdir -p "$out"
# The empty program, built with the compiler and flags of the build.
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
echo 'int main() { return 0; }' >"$out/empty.cpp"
"${cxx:-c++}" -O2 -Wl,--no-as-needed "$out/empty.cpp" -lstdc++ -o "$out/empty"
# The same question to both converters, in the C locale, so neither reads a locale of the
# user's; -N runs each command without a shell in between.
LC_ALL=C hyperfine -N --warmup 20 --runs "$runs" \
    --export-json "$out/cli.json" --export-markdown "$out/cli.md" \
    --command-name "mensura-convert 10 ft m" "$program 10 ft m" \
    --command-name "units -t '10 ft' m" "units -t '10 ft' m" \
    --command-name "/bin/true" "/bin/true" \
    --command-name "empty C++ program" "$out/empty"

# The same 100,000 numbers for both, one a line for mensura-convert, in units' pairs of lines.
seq 1 100000 | awk '{ print $1 / 8 }' >"$out/numbers"
awk '{ print $1 " ft"; print "m" }' "$out/numbers" >"$out/units-input"
# (3810 by the form scripts read, "3810." by the window's form of earlier versions)
[[ "$("$program" ft m <"$out/numbers" | tail -n 1)" =~ ^3810\.?$ ]] \
    || { echo "mensura-convert ft m does not answer the numbers" >&2; exit 1; }
LC_ALL=C hyperfine --warmup 2 --runs "$((runs / 20 + 3))" \
    --export-json "$out/cli-input.json" --export-markdown "$out/cli-input.md" \
    --command-name "mensura-convert ft m < 100,000 numbers" "$program ft m <$out/numbers" \
    --command-name "units -t < 100,000 numbers" "units -t <$out/units-input"

python3 - "$out/cli.json" "$out/cli-input.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
names = ["mensura-convert 10 ft m", "units -t '10 ft' m", "/bin/true", "empty C++ program"]
for figure in ("median", "mean", "min"):
    ours, units, true, empty = (results[name][figure] * 1000 for name in names)
    print(f"{figure:6}  mensura-convert {ours:6.2f} ms  units {units:6.2f} ms  "
          f"/bin/true {true:6.2f} ms  empty C++ {empty:6.2f} ms  "
          f"mensura-convert / units {ours / units:.2f}")
print("goal: mensura-convert ahead of units, mensura-convert / units below 1 (medians)")
results = {r["command"]: r for r in json.load(open(sys.argv[2]))["results"]}
ours, units = (results[name] for name in ["mensura-convert ft m < 100,000 numbers",
                                          "units -t < 100,000 numbers"])
for figure in ("median", "min"):
    print(f"{figure:6}  100,000 numbers: mensura-convert {ours[figure] * 1000:7.1f} ms  "
          f"units {units[figure] * 1000:7.1f} ms  mensura-convert / units "
          f"{ours[figure] / units[figure]:.2f}")
PY
