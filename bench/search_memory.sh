#!/usr/bin/env bash
# The search helper's peak memory under calls far beyond what a shell sends: its peak resident
# size (GNU time's "Maximum resident set size") and how long each call took, one helper a case,
# on a private session bus without a display. The cases:
#   metas     GetResultMetas with a million ids, each a query that answers
#   words     GetInitialResultSet with the words of a 10 MB query of one-letter words (five
#             million words, near the most that one D-Bus array may hold: 64 MB marshalled)
#   match     KRunner's Match with a 60 MB query of one-letter words as one text
#   subsearch GetSubsearchResultSet with a million previous ids and the 10 MB query's words
# The helper is started by hand under /usr/bin/time, called from python3-dbus, and ends at its
# idle time (set short through MENSURA_SEARCH_IDLE_MS).
#
#   bench/search_memory.sh [build-dir]     (default build/; built first when it has no helper)
#
# Environment: WORDS (default 5000000, the words of the terms), MATCH_WORDS (default 30000000,
# the words of KRunner's query), IDS (default 1000000).
# Works on Debian 12 as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install_missing.sh

build=${1:-build}
words=${WORDS:-5000000}
match_words=${MATCH_WORDS:-30000000}
ids=${IDS:-1000000}

install_missing "${mensura_build_packages[@]}" dbus-daemon python3-dbus time
if [ ! -x "$build/app/mensura-search" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" --target mensura-search
fi
helper=$(realpath "$build/app/mensura-search")

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-search-memory.XXXXXX")
bus=
cleanup() {
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$work/address" \
    4>"$work/pid"
bus=$(cat "$work/pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/address")
export DBUS_SESSION_BUS_ADDRESS MENSURA_SEARCH_IDLE_MS=10000

cat >"$work/call.py" <<'EOF'
import sys, time
import dbus

case, words, match_words, ids = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
pid_file = sys.argv[5]
bus = dbus.SessionBus()
name = "io.github.mensura.Mensura.SearchProvider"
for _ in range(100):
    if bus.name_has_owner(name):
        break
    time.sleep(0.05)
gnome = dbus.Interface(bus.get_object(name, "/io/github/mensura/Mensura/SearchProvider"),
                       "org.gnome.Shell.SearchProvider2")
daemon = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                        "org.freedesktop.DBus")
with open(pid_file, "w") as pid:
    pid.write(f"{daemon.GetConnectionUnixProcessID(name)}\n")
krunner = dbus.Interface(bus.get_object(name, "/io/github/mensura/Mensura/KRunner"),
                         "org.kde.krunner1")
long_words = dbus.Array(["a"] * words, signature="s")
start = time.monotonic()
try:
    if case == "metas":
        reply = gnome.GetResultMetas(dbus.Array(["10 ft to m"] * ids, signature="s"), timeout=300)
    elif case == "words":
        reply = gnome.GetInitialResultSet(long_words, timeout=300)
    elif case == "match":
        reply = krunner.Match(" ".join(["a"] * match_words), timeout=300)
    else:
        reply = gnome.GetSubsearchResultSet(dbus.Array(["10 ft to m"] * ids, signature="s"),
                                            long_words, timeout=300)
    answer = f"{len(reply)} in the reply"
except dbus.DBusException as error:
    answer = error.get_dbus_name()
print(f"{time.monotonic() - start:.2f} s, {answer}")
EOF

printf '%-10s %12s  %s\n' case "peak RSS" "the call"
for case in metas words match subsearch; do
    /usr/bin/time -v -o "$work/time.$case" "$helper" >/dev/null 2>&1 &
    timed=$!
    rm -f "$work/helper.pid"
    call=$(/usr/bin/python3 "$work/call.py" "$case" "$words" "$match_words" "$ids" \
        "$work/helper.pid" 2>&1 | tail -n 1)
    # The helper ends at its idle time; one that does not is ended (and GNU time says so).
    for _ in $(seq 900); do
        kill -0 "$timed" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$timed" 2>/dev/null && [ -s "$work/helper.pid" ]; then
        kill -TERM "$(cat "$work/helper.pid")" 2>/dev/null || true
    fi
    wait "$timed" 2>/dev/null || true
    peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.$case")
    printf '%-10s %9s kB  %s\n' "$case" "$peak" "$call"
done
