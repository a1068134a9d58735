#!/usr/bin/env bash
# The search helper as the desktops reach it: started by a private session bus from its
# .service file on the first call, asked with gdbus over GNOME Shell's SearchProvider2 and
# KRunner's krunner1, on a private X server with a window manager and a fresh home.
#
#   search_bus_test.sh path/to/services-folder queries.tsv
#
# The services folder holds dbus-1/services/*.service for the helper in the build tree, which
# finds mensura beside it. queries.tsv is the table of queries: the query, then the name, the
# description and the value of its answer and KRunner's subtext, or nothing after the query for
# one that has none; queries_comma.tsv beside it the same under a decimal-comma locale.
#
# Checks: under a decimal-comma locale the answers and the copy carry the comma; each query's
# answer over both interfaces, and none for the others, given with no
# connection to the X server and without Qt's GUI libraries; activating a result puts its value
# on the clipboard and the primary selection as another X client reads them, and it is still
# there after the helper's idle time; once another program takes both, the helper ends; LaunchSearch starts Mensura, and KRunner's "open" starts it again, which
# shows its message and activates the running one. Exits 77 (skipped) when a tool it needs is
# not installed.
set -euo pipefail

services_dir=$1
queries=$2
tag="search over D-Bus"
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"
need Xvfb openbox xdotool xprop dbus-daemon dbus-monitor gdbus xclip ss
export LC_ALL=C.UTF-8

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

# Answering needs no display: the helper is not even connected to it yet, nor has it loaded Qt's
# GUI libraries.
on_display "$helper" && fail "the helper connected to the X server before anything was copied"
grep -qE 'libQt6(Gui|Widgets)' "/proc/$helper/maps" && fail "the helper loaded Qt's GUI libraries"

# A result set for no terms at all, and metas of an id that is no longer a query.
[[ $(gdbus call --session "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "@as []") == "(@as [],)" ]] \
    || fail "no terms should find nothing"
[[ $(gdbus call --session "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.GetResultMetas "['no such query']") == "(@aa{sv} [],)" ]] \
    || fail "an id that answers nothing should have no metas"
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

# --- Mensura opened, and opened again -------------------------------------------------------
dbus-monitor --session "type='method_call',interface='org.freedesktop.Application',member='Activate'" \
    >"$work/monitor.log" 2>&1 &
own $!
wait_for 50 grep -q "member=NameAcquired" "$work/monitor.log" || true
gdbus call --session "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.LaunchSearch \
    "$(terms "$gnome_query")" 0 >/dev/null
wait_for 300 has_owner io.github.mensura.Mensura || fail "LaunchSearch did not start Mensura"
mensura=$(owner_pid io.github.mensura.Mensura)
own "$mensura"
shows_window() { xdotool search --all --onlyvisible --pid "$mensura" --name '^Mensura$' >/dev/null 2>&1; }
wait_for 300 shows_window || fail "the started Mensura shows no window"
gdbus call --session "${krunner[@]}" --method org.kde.krunner1.Run "$(quote "$krunner_query")" "'open'" >/dev/null
last_call=$(date +%s)
message() { # prints the id of a message window of another process than the first Mensura
    local window type
    for window in $(xdotool search --all --onlyvisible --name '^Mensura$' 2>/dev/null); do
        [[ $(xprop -id "$window" _NET_WM_PID 2>/dev/null) == *" $mensura" ]] && continue
        type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
        [[ $type == *DIALOG* ]] && echo "$window" && return 0
    done
    return 1
}
wait_for 300 message >/dev/null || fail "KRunner's open action did not start Mensura again"
window=$(message)
second=$(xprop -id "$window" _NET_WM_PID | sed 's/.* = //')
own "$second"
# OK on the message, as the user would; the window manager may still be placing it.
dismissed() {
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers Return >/dev/null 2>&1 || true
    # shellcheck disable=SC2016 # $1 is the child shell's
    wait_for 10 bash -c '! kill -0 "$1" 2>/dev/null' _ "$second"
}
wait_for 10 dismissed || fail "the second start did not end after its message"
wait_for 100 grep -q "member=Activate" "$work/monitor.log" \
    || fail "the second start did not activate the running Mensura"
[[ $(owner_pid io.github.mensura.Mensura) == "$mensura" ]] || fail "another Mensura took over"
say "LaunchSearch starts Mensura; KRunner's open starts it again, which activates the running one"
kill "$mensura"

# --- The helper's lifetime ------------------------------------------------------------------
# Past its idle time the helper still holds what it copied, since nothing else took it.
sleep $((last_call + 32 - $(date +%s)))
kill -0 "$helper" 2>/dev/null || fail "the helper ended while it held the selections"
[[ $(selection clipboard) == "$krunner_value" ]] || fail "the copied value did not outlast the idle time"
# Another program takes both selections: the helper ends.
echo other | xclip -quiet -i -selection clipboard >/dev/null 2>&1 &
own $!
echo other | xclip -quiet -i -selection primary >/dev/null 2>&1 &
own $!
# shellcheck disable=SC2016 # $1 is the child shell's
wait_for 100 bash -c '! kill -0 "$1" 2>/dev/null' _ "$helper" \
    || fail "the helper did not end once others took the selections"
has_owner "$name" && fail "the helper's name is still taken"
say "the helper outlives its idle time while it holds the selections, and ends after"
