#!/usr/bin/env bash
# The search helper's peak memory and answer time for a huge query: a number and one-letter words
# ("10 a a a ...") of 20 and 60 MB, sent as one string to KRunner's Match and as one search term to
# GNOME Shell's GetInitialResultSet, each to a helper of its own that its private session bus
# starts. Prints the helper's peak resident memory (VmHWM) after the call, the call's time, and
# the size of the text for comparison.
#
#   bench/search_query_memory.sh [build-dir]      (default build/; the helper must be built there)
#
# Environment: SIZES (default "20 60", in MB). Needs dbus-daemon and python3-dbus.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install_missing.sh

build=${1:-build}
sizes=${SIZES:-20 60}
install_missing dbus-daemon python3-dbus
services=$(realpath "$build/search/build-tree")
[ -x "$build/app/mensura-search" ] || { echo "no $build/app/mensura-search: build it first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/mensura-search-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

cat >"$work/call.py" <<'PY'
import sys, time
import dbus
interface, megabytes = sys.argv[1], int(sys.argv[2])
query = "10" + " a" * (megabytes * 1024 * 1024 // 2)
bus = dbus.SessionBus()
name = "io.github.mensura.Mensura.SearchProvider"
if interface == "krunner":
    method = bus.get_object(name, "/io/github/mensura/Mensura/KRunner").get_dbus_method(
        "Match", "org.kde.krunner1")
    argument = query
else:
    method = bus.get_object(name, "/io/github/mensura/Mensura/SearchProvider").get_dbus_method(
        "GetInitialResultSet", "org.gnome.Shell.SearchProvider2")
    argument = [query]
start = time.perf_counter()
answer = method(argument, timeout=600)
elapsed = time.perf_counter() - start
pid = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus").get_dbus_method(
    "GetConnectionUnixProcessID", "org.freedesktop.DBus")(name)
with open(f"/proc/{pid}/status") as status:
    hwm = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
print(f"{interface:8} {megabytes:4} MB  peak RSS {hwm / 1024:8.1f} MiB  "
      f"call {elapsed * 1000:8.1f} ms  answers {len(answer)}")
import os, signal
os.kill(pid, signal.SIGTERM)
PY

echo "helper: $(realpath "$build/app/mensura-search")"
for size in $sizes; do
    for interface in krunner gnome; do
        XDG_DATA_DIRS=$services dbus-run-session -- /usr/bin/python3 "$work/call.py" "$interface" "$size"
    done
done
