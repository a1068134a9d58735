#!/usr/bin/env bash
# The search helper as the desktops reach it: started by a private session bus from its
# .service file on the first call, asked with gdbus over GNOME Shell's SearchProvider2 and
# KRunner's krunner1, on a private X server with a window manager and a fresh home.
#
#   search_bus_test.sh path/to/services-folder queries.tsv [fake_clipboard_manager]
#
# The services folder holds dbus-1/services/*.service for the helper in the build tree, which
# finds mensura beside it. queries.tsv is the table of queries: the query, then the name, the
# description and the value of its answer and KRunner's subtext, or nothing after the query for
# one that has none; queries_comma.tsv beside it the same under a decimal-comma locale.
# The helper's idle time is set short through its environment, so nothing waits half a minute.
#
# Checks: under a decimal-comma locale the answers and the copy carry the comma; each query's
# answer over both interfaces, and none for the others, given with no connection to the X server
# and without Qt's GUI libraries, with the standard streams that the bus handed the helper left
# for /dev/null; the metas of a long list of ids are those of its first hundred; activating a
# result puts its value on the clipboard and the primary selection as another X client reads
# them, and it is still there after the helper's idle time; once another program takes both, the
# helper ends. Fifty calls to open Mensura while none runs start one; fifty more while it runs
# bring its window forward through its Activate, with no new process. When the bus goes the
# helper ends, and hands its copy to a clipboard manager that outlives it. A stopped X server,
# and a display socket that never answers, cost the copy and no more: the calls answer, and the
# idle end comes. Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

services_dir=$1
queries=$2
manager_exe=${3:-}
mensura_exe=$(realpath "$services_dir/../../app/mensura")
tag="search over D-Bus"
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"
need Xvfb openbox xdotool xprop dbus-daemon dbus-monitor gdbus xclip ss python3
export LC_ALL=C.UTF-8
# The helper's idle time, and a hold time longer than the test.
idle=4
export MENSURA_SEARCH_IDLE_MS=$((idle * 1000)) MENSURA_SEARCH_HOLD_MS=600000

x_start
# Before XDG_DATA_DIRS is the services folder alone: openbox finds its theme in the system's.
wm_start
# The bus finds services under XDG_DATA_DIRS, as it finds the installed one.
export XDG_DATA_DIRS=$services_dir
# The rest on a private session bus; what the bus starts inherits this environment.
bus_start

name=io.github.mensura.Mensura.SearchProvider
gnome=(--dest "$name" --object-path /io/github/mensura/Mensura/SearchProvider)
krunner=(--dest "$name" --object-path /io/github/mensura/Mensura/KRunner)
bus() { # method, arguments...: org.freedesktop.DBus
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method "org.freedesktop.DBus.$1" "${@:2}"
}
has_owner() { [[ $(bus NameHasOwner "$1") == "(true,)" ]]; }
# A call to the helper that does not answer in this time fails.
call() { gdbus call --session --timeout 10 "$@"; }
owner_pid() { bus GetConnectionUnixProcessID "$1" | sed 's/^(uint32 \([0-9]*\),)$/\1/'; }
# A string as GVariant text, and the words of a query as an array of them.
quote() {
    local s=${1//\\/\\\\}
    printf "'%s'" "${s//\'/\\\'}"
}
terms() {
    local words=() out=() w
    read -r -a words <<<"$1"
    for w in "${words[@]}"; do out+=("$(quote "$w")"); done
    local IFS=,
    printf '[%s]' "${out[*]}"
}
selection() { # clipboard|primary
    timeout 10 xclip -o -selection "$1" -target UTF8_STRING 2>/dev/null || echo "<nothing>"
}
# Whether a process has a connection to the X server: a socket whose peer is one of the server's.
on_display() { # pid
    local server
    server=$(ss -xpn | awk -v p="pid=$xvfb," 'index($0, p) { print $6 }')
    ss -xpn | awk -v p="pid=$1," 'index($0, p) { print $8 }' | grep -qxF -f <(echo "$server")
}
wait_for() { # tenths of a second, command...
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

has_owner "$name" && fail "the helper runs before any call"

# --- The tables of queries, over both interfaces -------------------------------------------
answered=0
run_table() { # table file
    local query want_name want_description want_value want_subtext
    while IFS=$'\t' read -r query want_name want_description want_value want_subtext; do
        [[ -z $query || $query == \#* ]] && continue
        local id initial sub match metas want
        id=$(quote "$query")
        initial=$(gdbus call --session "${gnome[@]}" \
            --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "$(terms "$query")") \
            || fail "GetInitialResultSet \"$query\" failed"
        sub=$(gdbus call --session "${gnome[@]}" \
            --method org.gnome.Shell.SearchProvider2.GetSubsearchResultSet "[]" "$(terms "$query")")
        match=$(gdbus call --session "${krunner[@]}" --method org.kde.krunner1.Match "$id")
        if [[ -z $want_name ]]; then
            [[ $initial == "(@as [],)" && $sub == "(@as [],)" ]] \
                || fail "\"$query\" should find nothing in GNOME Shell, found $initial / $sub"
            [[ $match == "(@a(sssida{sv}) [],)" ]] \
                || fail "\"$query\" should find nothing in KRunner, found $match"
            continue
        fi
        [[ $initial == "([$id],)" && $sub == "([$id],)" ]] \
            || fail "\"$query\": GNOME Shell result set $initial / $sub, not [$id]"
        metas=$(gdbus call --session "${gnome[@]}" \
            --method org.gnome.Shell.SearchProvider2.GetResultMetas "[$id]")
        want="([{'clipboardText': <$(quote "$want_value")>, 'description': <$(quote "$want_description")>, 'id': <$id>, 'name': <$(quote "$want_name")>}],)"
        [[ $metas == "$want" ]] || fail "\"$query\": metas $metas, not $want"
        want="[($id, $(quote "$want_name ${want_description%% (*}"), 'mensura', 100, 1.0, {'subtext': <$(quote "$want_subtext")>})]"
        [[ $match == "($want,)" ]] || fail "\"$query\": KRunner match $match, not ($want,)"
        answered=$((answered + 1))
    done <"$1"
}
activation_environment() { # a{ss} as GVariant text
    bus UpdateActivationEnvironment "$1" >/dev/null
}

# Under a locale that writes a decimal comma first, on a helper of its own, which is then ended:
# the rest runs on one started in the C locale.
comma_queries=$(dirname "$queries")/queries_comma.tsv
activation_environment "{'LC_ALL': 'nl_NL.UTF-8', 'LANGUAGE': 'nl'}"
run_table "$comma_queries"
gdbus call --session "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.ActivateResult \
    "'1,5 ft to m'" "['1,5', 'ft', 'to', 'm']" 0 >/dev/null
for which in clipboard primary; do
    got=$(selection "$which")
    [[ $got == "0,4572" ]] || fail "under nl_NL the $which holds \"$got\" after ActivateResult, not \"0,4572\""
done
comma_helper=$(owner_pid "$name")
kill "$comma_helper"
# shellcheck disable=SC2016 # $1 is the child shell's
wait_for 100 bash -c '! kill -0 "$1" 2>/dev/null' _ "$comma_helper" \
    || fail "the helper under nl_NL did not end"
name_free() { ! has_owner "$name"; }
wait_for 100 name_free || fail "the helper's name is still taken after it ended"
activation_environment "{'LC_ALL': 'C.UTF-8', 'LANGUAGE': ''}"
say "under a decimal-comma locale the search shows and copies numbers with the comma ($answered answered)"

answered=0
run_table "$queries"
((answered > 0)) || fail "the table has no query with an answer"
say "the table of queries: the same answers over both interfaces, $answered answered"
helper=$(owner_pid "$name")
[[ -n $helper ]] || fail "the helper's process is not known"
own "$helper"

# A service: the streams of the bus that started it are not held open.
for fd in 0 1 2; do
    [[ $(readlink "/proc/$helper/fd/$fd") == /dev/null ]] \
        || fail "the helper keeps its standard stream $fd on $(readlink "/proc/$helper/fd/$fd")"
done
# Answering needs no display: the helper is not even connected to it yet, nor has it loaded Qt's
# GUI libraries.
on_display "$helper" && fail "the helper connected to the X server before anything was copied"
grep -qE 'libQt6(Gui|Widgets)' "/proc/$helper/maps" && fail "the helper loaded Qt's GUI libraries"

# A result set for no terms at all, and metas of an id that is no longer a query.
[[ $(gdbus call --session "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "@as []") == "(@as [],)" ]] \
    || fail "no terms should find nothing"
[[ $(gdbus call --session "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.GetResultMetas "['no such query']") == "(@aa{sv} [],)" ]] \
    || fail "an id that answers nothing should have no metas"
# The metas of more ids than a shell shows: those of the first hundred.
first_query=$(grep -v '^#' "$queries" | awk -F'\t' 'NF >= 4 && $2 != "" { print $1; exit }')
first_id=$(quote "$first_query")
ids=$(printf "$first_id,%.0s" $(seq 5000))
metas=$(call "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.GetResultMetas "[${ids%,}]")
[[ $(grep -o "'clipboardText'" <<<"$metas" | wc -l) == 100 ]] \
    || fail "metas for 5000 ids: $(grep -o "'clipboardText'" <<<"$metas" | wc -l), not 100"
actions=$(gdbus call --session "${krunner[@]}" --method org.kde.krunner1.Actions)
[[ $actions == "([('copy', 'Copy', 'edit-copy'), ('open', 'Open Mensura', 'mensura')],)" ]] \
    || fail "KRunner's actions: $actions"

# --- Activation copies, as the window's Copy does -----------------------------------------
# The first answered query through GNOME Shell, the last through KRunner.
first=$(grep -v '^#' "$queries" | awk -F'\t' 'NF >= 4 && $2 != "" { print; exit }')
last=$(grep -v '^#' "$queries" | awk -F'\t' 'NF >= 4 && $2 != "" { l = $0 } END { print l }')
IFS=$'\t' read -r gnome_query _ _ gnome_value _ <<<"$first"
IFS=$'\t' read -r krunner_query _ _ krunner_value _ <<<"$last"
[[ $gnome_value != "$krunner_value" ]] || fail "the table's first and last answers are the same"

gdbus call --session "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.ActivateResult \
    "$(quote "$gnome_query")" "$(terms "$gnome_query")" 0 >/dev/null
for which in clipboard primary; do
    got=$(selection "$which")
    [[ $got == "$gnome_value" ]] || fail "after ActivateResult the $which holds \"$got\", not \"$gnome_value\""
done
gdbus call --session "${krunner[@]}" --method org.kde.krunner1.Run "$(quote "$krunner_query")" "''" >/dev/null
for which in clipboard primary; do
    got=$(selection "$which")
    [[ $got == "$krunner_value" ]] || fail "after Run the $which holds \"$got\", not \"$krunner_value\""
done
on_display "$helper" || fail "the helper holds the selections without a connection to the X server"
say "activating a result copies its value to the clipboard and the primary selection"

# --- Mensura opened once, then brought forward ---------------------------------------------
dbus-monitor --session "type='method_call',interface='org.freedesktop.Application',member='Activate'" \
    >"$work/monitor.log" 2>&1 &
own $!
wait_for 50 grep -q "member=NameAcquired" "$work/monitor.log" || true
# The programs running the build's mensura on this test's bus (other tests run it too).
mensuras() {
    local p n=0
    for p in /proc/[0-9]*; do
        [[ $(readlink "$p/exe" 2>/dev/null) == "$mensura_exe" ]] || continue
        tr '\0' '\n' 2>/dev/null <"$p/environ" \
            | grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" && n=$((n + 1))
    done
    echo "$n"
}
[[ $(mensuras) == 0 ]] || fail "a Mensura runs before the test starts one"
calls=()
for _ in $(seq 50); do
    call "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.LaunchSearch \
        "$(terms "$gnome_query")" 0 >/dev/null &
    calls+=($!)
done
for pid in "${calls[@]}"; do wait "$pid" || fail "a LaunchSearch call failed"; done
wait_for 300 has_owner io.github.mensura.Mensura || fail "LaunchSearch did not start Mensura"
mensura=$(owner_pid io.github.mensura.Mensura)
own "$mensura"
window=$(main_window "$mensura")
[[ $(mensuras) == 1 ]] || fail "50 LaunchSearch calls started $(mensuras) Mensuras, not one"

# The window put away; fifty calls, of GNOME Shell's and of KRunner's, each activate it.
xdotool windowminimize --sync "$window" >/dev/null 2>&1 || true
calls=()
for i in $(seq 50); do
    if ((i % 2)); then
        call "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.LaunchSearch \
            "$(terms "$gnome_query")" 0 >/dev/null &
    else
        call "${krunner[@]}" --method org.kde.krunner1.Run "$(quote "$krunner_query")" "'open'" >/dev/null &
    fi
    calls+=($!)
done
for pid in "${calls[@]}"; do wait "$pid" || fail "an open call failed"; done
last_call=$(date +%s)
activated() { (($(grep -c "member=Activate" "$work/monitor.log") >= 50)); }
wait_for 100 activated \
    || fail "50 opens with Mensura running made $(grep -c "member=Activate" "$work/monitor.log") Activate calls"
shows_window() { xdotool search --all --onlyvisible --pid "$mensura" --name '^Mensura$' | grep -qx "$window"; }
wait_for 100 shows_window || fail "Activate did not bring the window back"
[[ $(mensuras) == 1 ]] || fail "opens with Mensura running started another one: $(mensuras) run"
[[ $(owner_pid io.github.mensura.Mensura) == "$mensura" ]] || fail "another Mensura took over"
say "50 opens start Mensura once; 50 more bring its window forward with no new process"
kill "$mensura"

# --- The helper's lifetime ------------------------------------------------------------------
# Past its idle time the helper still holds what it copied, since nothing else took it.
wait_s=$((last_call + idle + 2 - $(date +%s)))
((wait_s > 0)) && sleep "$wait_s"
kill -0 "$helper" 2>/dev/null || fail "the helper ended while it held the selections"
[[ $(selection clipboard) == "$krunner_value" ]] || fail "the copied value did not outlast the idle time"
# Another program takes both selections: the helper ends.
echo other | xclip -quiet -i -selection clipboard >/dev/null 2>&1 &
own $!
echo other | xclip -quiet -i -selection primary >/dev/null 2>&1 &
own $!
ended() { # pid, tenths of a second
    # shellcheck disable=SC2016 # $1 is the child shell's
    wait_for "$2" bash -c '! kill -0 "$1" 2>/dev/null' _ "$1"
}
ended "$helper" 100 || fail "the helper did not end once others took the selections"
has_owner "$name" && fail "the helper's name is still taken"
say "the helper outlives its idle time while it holds the selections, and ends after"

activate() { # query: ActivateResult, which must answer
    call "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.ActivateResult \
        "$(quote "$1")" "$(terms "$1")" 0 >/dev/null || fail "ActivateResult \"$1\" did not answer"
}
still_answers() { # what has happened
    [[ $(call "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.GetInitialResultSet \
        "$(terms "$gnome_query")") == "([$(quote "$gnome_query")],)" ]] \
        || fail "the helper no longer answers $1"
}

# --- The bus goes; a clipboard manager keeps the copy -------------------------------------
if [[ -n $manager_exe ]]; then
    "$manager_exe" >"$work/manager.log" 2>&1 &
    manager=$!
    own "$manager"
    wait_for 50 grep -qx ready "$work/manager.log" || fail "the clipboard manager did not start"
    bus_start
    activate "$gnome_query"
    helper=$(owner_pid "$name")
    own "$helper"
    kill "$bus"
    ended "$helper" 100 || fail "the helper outlived its session bus"
    grep -qxF "saved $gnome_value" "$work/manager.log" \
        || fail "the clipboard manager was not handed the copy: $(cat "$work/manager.log")"
    [[ $(selection clipboard) == "$gnome_value" ]] \
        || fail "after the helper the clipboard holds \"$(selection clipboard)\", not \"$gnome_value\""
    kill "$manager"
    say "the helper ends with its bus, and hands its copy to the clipboard manager"
fi

# --- A stopped X server ---------------------------------------------------------------------
bus_start
activate "$gnome_query"
helper=$(owner_pid "$name")
own "$helper"
[[ $(selection clipboard) == "$gnome_value" ]] || fail "the copy before the X server stopped is not there"
kill -STOP "$xvfb"
activate "$krunner_query"
still_answers "once the X server has stopped"
ended "$helper" $(((idle + 10) * 10)) \
    || { kill -CONT "$xvfb"; fail "the helper did not end at its idle time with the X server stopped"; }
kill -CONT "$xvfb"
say "with the X server stopped, the copy is dropped, the search answers and the helper ends"

# --- A display that takes the connection and never answers ----------------------------------
silent=
for number in $(seq 150 199); do
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] || {
        silent=$number
        break
    }
done
[[ -n $silent ]] || fail "no free display number for the silent display"
remove_silent() { rm -f "/tmp/.X11-unix/X$silent" "/tmp/.X$silent-lock"; }
# Its lock, as an X server's, keeps the servers of other tests off that number.
python3 -c '
import os, socket, sys
number = sys.argv[1]
with open(f"/tmp/.X{number}-lock", "w") as lock:
    lock.write("%10d\n" % os.getpid())
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(f"/tmp/.X11-unix/X{number}")
server.listen(16)
print("listening", flush=True)
held = []
while True:
    held.append(server.accept()[0])
' "$silent" >"$work/silent.log" 2>&1 &
silent_pid=$!
own "$silent_pid"
wait_for 50 grep -qx listening "$work/silent.log" || {
    remove_silent
    fail "the silent display did not start"
}
(
    export DISPLAY=:$silent
    bus_start
    activate "$gnome_query"
    helper=$(owner_pid "$name")
    own "$helper"
    activate "$krunner_query"
    still_answers "on a display that never answers"
    ended "$helper" $(((idle + 10) * 10)) \
        || fail "the helper did not end at its idle time on a display that never answers"
) || {
    remove_silent
    exit 1
}
kill "$silent_pid"
remove_silent
say "on a display that never answers, the copy is dropped, the search answers and the helper ends"
