#!/usr/bin/env bash
# The desktop search's answer time and memory: Mensura's search helper beside the GNOME Shell
# search providers of gnome-calculator and qalculate-gtk, as GNOME Shell reaches them. Each
# round starts a private session bus that has only that provider's service file, on a private
# Xvfb, and times with gdbus:
#   first   GetInitialResultSet, the bus starting the provider on the way (D-Bus activation)
#   second  the same call again, to the running provider
#   held    the same call from a client that stays connected (python3-dbus), the median of 100:
#           the provider's own time, without the start of a gdbus process in each call
# then reads the provider's peak resident memory (VmHWM) and ends it. The units package's
# `units` and qalc answer the same query on the command line for comparison of the answers.
#
#   bench/search.sh [build-dir]     (default build/; built first when it has no helper)
#
# Environment: ROUNDS (default 11, the first is a warm-up and not counted), QUERY (default
# "10 ft to m"). Installs units, qalc, gnome-calculator and qalculate-gtk where they are
# missing. Works on Debian 12 as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install_missing.sh

build=${1:-build}
rounds=${ROUNDS:-11}
query=${QUERY:-10 ft to m}

install_missing "${mensura_build_packages[@]}" xvfb dbus-daemon libglib2.0-bin python3-dbus \
    units qalc gnome-calculator qalculate-gtk
if [ ! -x "$build/app/mensura-search" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" --target mensura-search mensura
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-search-bench.XXXXXX")
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# One provider a line: its name, then its GNOME Shell provider file and service file.
providers=(
    "mensura-search|search/io.github.mensura.Mensura.search-provider.ini|$build/search/build-tree/dbus-1/services/io.github.mensura.Mensura.SearchProvider.service"
    "gnome-calculator|/usr/share/gnome-shell/search-providers/org.gnome.Calculator-search-provider.ini|/usr/share/dbus-1/services/org.gnome.Calculator.SearchProvider.service"
    "qalculate-gtk|/usr/share/gnome-shell/search-providers/io.github.Qalculate.search-provider.ini|/usr/share/dbus-1/services/io.github.Qalculate.SearchProvider.service"
)

# The terms as GNOME Shell sends them: the words of the query.
read -r -a words <<<"$query"
terms=$(printf "'%s'," "${words[@]}")
terms="[${terms%,}]"

# One round on a bus of its own: writes "first_us second_us held_us vmhwm_kib answer" to a file.
cat >"$work/round.sh" <<'ROUND'
set -euo pipefail
bus_name=$1 path=$2 terms=$3
now() { date +%s%N; }
t0=$(now)
answer=$(gdbus call --session --dest "$bus_name" --object-path "$path" \
    --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "$terms")
t1=$(now)
gdbus call --session --dest "$bus_name" --object-path "$path" \
    --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "$terms" >/dev/null
t2=$(now)
held=$(/usr/bin/python3 - "$bus_name" "$path" "$terms" <<'HELD'
import ast, sys, time
import dbus
name, path, terms = sys.argv[1], sys.argv[2], ast.literal_eval(sys.argv[3])
call = dbus.SessionBus().get_object(name, path).get_dbus_method(
    "GetInitialResultSet", "org.gnome.Shell.SearchProvider2")
times = []
for _ in range(100):
    start = time.perf_counter_ns()
    call(terms)
    times.append(time.perf_counter_ns() - start)
print(sorted(times)[50] // 1000)
HELD
)
pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID "$bus_name")
pid=${pid#(uint32 }
pid=${pid%,)}
hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
kill "$pid"
# To a file: what the bus starts writes to the same output.
echo "$(((t1 - t0) / 1000)) $(((t2 - t1) / 1000)) $held $hwm $answer" >"$4"
ROUND

# The median and the range of a column of numbers.
summary() { # scale (divide by), numbers...
    local scale=$1
    shift
    printf '%s\n' "$@" | sort -n | awk -v s="$scale" '
        { v[NR] = $1 / s }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%7.1f (%.1f-%.1f)", m, v[1], v[NR] }'
}

echo "query: \"$query\" ($terms), $((rounds - 1)) rounds after a warm-up, on $DISPLAY"
echo "units:   $(units -t "${words[0]} ${words[1]}" "${words[3]:-}" 2>&1 | head -n1)"
echo "qalc:    $(qalc -t "$query" 2>&1 | head -n1)"
printf '\n%-17s %-22s %-22s %-28s %-20s %s\n' provider "first call, ms" "second call, ms" \
    "held, us" "peak RSS, MiB" "answer (result set)"
# The providers take turns in every round, so that a change in the machine's load falls on all
# of them alike.
declare -A first second held hwm answer failed
names=()
for line in "${providers[@]}"; do
    IFS='|' read -r name ini service <<<"$line"
    if [ ! -f "$ini" ] || [ ! -f "$service" ]; then
        echo "$name: not installed" >&2
        continue
    fi
    names+=("$name")
    mkdir -p "$work/$name/share/dbus-1/services"
    cp "$service" "$work/$name/share/dbus-1/services/"
    echo "$(sed -n 's/^BusName=//p' "$ini") $(sed -n 's/^ObjectPath=//p' "$ini")" >"$work/$name/bus"
done
for ((i = 0; i < rounds; i++)); do
    for name in "${names[@]}"; do
        [ -n "${failed[$name]:-}" ] && continue
        read -r bus_name path <"$work/$name/bus"
        # The provider's service file first, then the system's data (GSettings schemas, the
        # desktop's other session services) as on a desktop.
        XDG_DATA_DIRS=$work/$name/share:/usr/local/share:/usr/share dbus-run-session -- \
            bash "$work/round.sh" "$bus_name" "$path" "$terms" "$work/result" \
            >"$work/round.log" 2>&1 || {
            echo "$name: a round failed:" >&2
            cat "$work/round.log" >&2
            failed[$name]=1
            continue
        }
        ((i == 0)) && continue
        read -r f s k h a <"$work/result"
        first[$name]+=" $f" second[$name]+=" $s" held[$name]+=" $k" hwm[$name]+=" $h"
        answer[$name]=$a
    done
done
for name in "${names[@]}"; do
    [ -n "${failed[$name]:-}" ] && continue
    # shellcheck disable=SC2086 # the lists of numbers are split on purpose
    printf '%-17s %-22s %-22s %-28s %-20s %s\n' "$name" "$(summary 1000 ${first[$name]})" \
        "$(summary 1000 ${second[$name]})" "$(summary 1 ${held[$name]})" \
        "$(summary 1024 ${hwm[$name]})" "${answer[$name]}"
done
