#!/usr/bin/env bash
# The desktop search as the real desktops show it: GNOME Shell 43 and KDE's runner library, each
# on a private session bus that starts the search helper of the build tree from its .service
# file, with the helper's provider files installed under a private XDG_DATA_DIRS and a fresh
# home for every session.
#
#   bash ci/search_clients.sh [path/to/build]     (default: build)
#
# GNOME Shell runs headless (Wayland, a virtual monitor, no X server) in unsafe mode, so that its
# Eval takes ci/lib/gnome_shell_search.js: the overview is opened, each query is typed on a
# virtual keyboard into its search entry, and the title and description of the rows of Mensura's
# list are read from the shell's own actors; the row is then activated as a click does, and the
# text that GNOME Shell put on its clipboard is read back. KDE's runner library is asked through
# tests/search/krunner_client (built here, on Qt 5 as KDE Frameworks 5 are): the text and subtext
# of each match, then the first match run as Enter runs it, and the X clipboard read. Queries
# that do not start with a number must never reach the helper: KRunner's match expression keeps
# them from it, so the bus never even starts it.
#
# Each desktop is checked under de_DE.UTF-8 (LANGUAGE=de) and en_US.UTF-8, locales made in a
# private folder. Installs what is missing through scripts/install_missing.sh and fails when it
# cannot. MENSURA_KEEP_LOGS=DIR keeps the logs in DIR.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
helper=$build/app/mensura-search
services=$build/search/build-tree
desktop_file=$build/data/io.github.mensura.Mensura.desktop
tag=search-clients
# shellcheck source=ci/lib/desktop.sh
. "$root/ci/lib/desktop.sh"
began=$(date +%s)

[[ -x $helper ]] || fail "no search helper at $helper: build it first or give the build's path"
[[ -f $services/dbus-1/services/io.github.mensura.Mensura.SearchProvider.service ]] \
    || fail "no service file for the helper under $services"
[[ -f $desktop_file ]] || fail "no desktop file at $desktop_file"

# shellcheck source=scripts/install_missing.sh
. "$root/scripts/install_missing.sh"
install_missing "${mensura_client_packages[@]}" \
    || fail "could not install ${mensura_client_packages[*]}"
say "packages ready after $(($(date +%s) - began)) s"

# --- What both desktops find -------------------------------------------------------------------
# The locales, made here: a fresh machine has only C.
export LOCPATH=$work/locales
mkdir -p "$LOCPATH"
for locale in de_DE en_US; do
    localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" || fail "cannot make $locale.UTF-8"
done
# GNOME Shell's provider file and the app's desktop file (GNOME lists a provider only when its
# app is installed), KRunner's runner file; after them the bus's service file for the helper in
# the build tree, and the system's folders for GNOME Shell's own schemas, themes and icons.
data=$work/data
mkdir -p "$data/gnome-shell/search-providers" "$data/applications" "$data/krunner/dbusplugins"
cp "$root/search/io.github.mensura.Mensura.search-provider.ini" "$data/gnome-shell/search-providers/"
cp "$desktop_file" "$data/applications/"
cp "$root/search/mensura-krunner.desktop" "$data/krunner/dbusplugins/"
data_dirs=$data:$services:/usr/local/share:/usr/share
app_id=io.github.mensura.Mensura.desktop
bus_name=io.github.mensura.Mensura.SearchProvider

# --- A session: its own home, session bus and, for GNOME Shell, a system bus of its own --------
session_pids=()
session_start() { # name, locale, language, extra environment...
    local name=$1 locale=$2 language=$3 home=$work/$1
    shift 3
    mkdir -p "$home/home" "$home/runtime"
    chmod 700 "$home/runtime"
    # What the bus hands on to the helper it starts, as a desktop's session bus does.
    session_env=(
        HOME="$home/home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/home/.config"
        XDG_DATA_HOME="$home/home/.local/share" XDG_CACHE_HOME="$home/home/.cache"
        XDG_DATA_DIRS="$data_dirs" PATH="$build/app:$PATH" LOCPATH="$LOCPATH"
        LANG="$locale" LC_ALL="$locale" LANGUAGE="$language" GSETTINGS_BACKEND=memory
        "$@"
    )
    env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u DBUS_SYSTEM_BUS_ADDRESS \
        "${session_env[@]}" dbus-daemon --session --fork --nopidfile --print-address=3 \
        --print-pid=4 3>"$work/$name-bus-address" 4>"$work/$name-bus-pid" 2>>"$work/$name-bus.log"
    session_pids=("$(head -n 1 "$work/$name-bus-pid")")
    track "${session_pids[0]}"
    session_bus=$(head -n 1 "$work/$name-bus-address")
    [[ -n $session_bus ]] || fail "the session bus of $name gave no address"
    say "$name: $locale, LANGUAGE=$language"
}
session_end() {
    local pid family=()
    for pid in "${session_pids[@]}"; do
        mapfile -t -O "${#family[@]}" family < <(descendants "$pid")
    done
    stop "${session_pids[@]}" "${family[@]}"
}
on_bus() { env DBUS_SESSION_BUS_ADDRESS="$session_bus" "$@"; }
helper_runs() {
    [[ $(on_bus gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$bus_name") == "(true,)" ]]
}

# --- GNOME Shell --------------------------------------------------------------------------------
# The cases: the locale and language, the query as typed, then the title, the description and
# the copied text of Mensura's one row; or nothing after the query when Mensura shows no row.
gnome_cases=(
    "de_DE.UTF-8|de|1,5 ft to m|1,5 Fuß|= 0,4572 Meter|0,4572"
    "de_DE.UTF-8|de|1 oz to g|1 Unze|= 31,1035 Gramm (Unzen sind Feinunzen zu 31,1035 g)|31,1035"
    "de_DE.UTF-8|de|abc ft m"
    "en_US.UTF-8|en|1.5 ft to m|1.5 Feet|= 0.4572 Meters|0.4572"
    "en_US.UTF-8|en|1 oz to g|1 Ounce|= 31.1035 Grams (Ounces are troy ounces of 31.1035 g)|31.1035"
    "en_US.UTF-8|en|10 ft to m|10 Feet|= 3.048 Meters|3.048"
)

shell_eval() { # JavaScript: prints what it returns, as JSON text; fails when it throws
    local reply
    reply=$(on_bus gdbus call --session --timeout 10 --dest org.gnome.Shell \
        --object-path /org/gnome/Shell --method org.gnome.Shell.Eval "$1") || return 1
    [[ $reply == "(true, "* ]] || {
        echo "$reply" >&2
        return 1
    }
    # The reply is GVariant text, (true, 'JSON'): the string's quotes and backslashes undone.
    reply=${reply#"(true, "}
    python3 -c 'import ast, sys; print(ast.literal_eval(sys.argv[1]))' "${reply%)}"
}
shell_ready() { [[ $(shell_eval 'Main.layoutManager._startingUp') == false ]]; }
overview_settled() { [[ $(shell_eval 'mensuraSearch.settled()') == true ]]; }
# The rows of a JSON list of them, one a line.
rows() { python3 -c 'import json, sys; print("\n".join(json.loads(sys.argv[1]) or []))' "$1"; }
overview_hidden() { [[ $(shell_eval 'Main.overview.visible') == false ]]; }

gnome_session() { # locale, language
    local locale=$1 language=$2 name=gnome-${1%%.*} case query quoted want_name want_description want_copy
    session_start "$name" "$locale" "$language"
    env -u DBUS_SESSION_BUS_ADDRESS "${session_env[@]}" dbus-daemon --session --fork --nopidfile \
        --print-address=3 --print-pid=4 3>"$work/$name-system-address" 4>"$work/$name-system-pid" \
        2>>"$work/$name-bus.log"
    # A system bus of its own: nothing of the machine's logind, accounts or network is asked.
    session_pids+=("$(head -n 1 "$work/$name-system-pid")")
    track "${session_pids[-1]}"
    env DBUS_SESSION_BUS_ADDRESS="$session_bus" \
        DBUS_SYSTEM_BUS_ADDRESS="$(head -n 1 "$work/$name-system-address")" "${session_env[@]}" \
        gnome-shell --headless --wayland --no-x11 --virtual-monitor 1280x800 --unsafe-mode \
        >"$work/$name-shell.log" 2>&1 &
    session_pids+=($!)
    track $!
    wait_for 60 "GNOME Shell under $locale" shell_ready
    [[ $(shell_eval "$(cat "$root/ci/lib/gnome_shell_search.js")") == true ]] \
        || fail "GNOME Shell did not take the search driver"
    say "$name: GNOME Shell $(gnome-shell --version | sed 's/^GNOME Shell //') is up"

    for case in "${gnome_cases[@]}"; do
        IFS='|' read -r case_locale _ query want_name want_description want_copy <<<"$case"
        [[ $case_locale == "$locale" ]] || continue
        shell_eval 'mensuraSearch.open()' >/dev/null || fail "the overview did not open"
        wait_for 20 "the overview" overview_settled
        quoted=$(printf '%s' "$query" | json_quote)
        # Done when the entry holds the query, no provider searches any more, and Mensura's
        # list shows the same rows twice running (or, for a query it does not answer, none
        # for two seconds). GNOME Shell 43 writes the empty answer of a search it cancelled
        # over the newer one's (search.js, _doProviderSearch keeps what a cancelled call
        # returns), which keys typed faster than its 150 ms pause can bring about: a list
        # that stays empty for three seconds where a row is awaited, or empties before the row
        # is activated, is typed again, as a user would, up to three times.
        local shown='null' before='' tenths attempt
        for attempt in 1 2 3; do
            if ((attempt > 1)); then
                say "$name: \"$query\" left Mensura's list empty; typed again"
                shell_eval 'mensuraSearch.open()' >/dev/null || fail "the overview did not open"
                wait_for 20 "the overview" overview_settled
            fi
            shell_eval "mensuraSearch.type($quoted)" >/dev/null || fail "could not type \"$query\""
            shown='null' before=''
            for tenths in $(seq 100); do
                shown=$(shell_eval "mensuraSearch.shown('$app_id', $quoted)") \
                    || fail "GNOME Shell could not tell what it shows"
                [[ $shown != null && $shown != '[]' && $shown == "$before" ]] && break
                [[ $shown == '[]' ]] && ((tenths >= 20)) && [[ -z $want_name ]] && break
                [[ $shown == '[]' ]] && ((tenths >= 30)) && break
                before=$shown
                sleep 0.1
            done
            [[ -n $want_name ]] || break
            # What the list shows as the row is activated, a click's way (the late empty
            # answer may also come after the rows were seen: then it is typed again too).
            if [[ $shown != '[]' ]]; then
                for _ in $(seq 20); do
                    shown=$(shell_eval "mensuraSearch.activate('$app_id', $quoted)") \
                        || fail "GNOME Shell could not activate the row"
                    [[ $shown != null && $shown != '[]' ]] && break
                    sleep 0.1
                done
            fi
            [[ $shown == null || $shown == '[]' ]] || break
        done
        if [[ -z $want_name ]]; then
            [[ -z $(rows "$shown") ]] \
                || fail "\"$query\": GNOME Shell shows \"$(rows "$shown")\", where Mensura answers nothing"
            say "$name: \"$query\" shows no row of Mensura's"
            continue
        fi
        [[ $(rows "$shown") == "$want_name"$'\t'"$want_description" ]] \
            || fail "\"$query\" under $locale: GNOME Shell shows \"$(rows "$shown")\", not \"$want_name\t$want_description\"" \
                "($(shell_eval "mensuraSearch.describe('$app_id')"))"
        say "$name: \"$query\" shows \"$want_name\" \"$want_description\""

        local copied=''
        for _ in $(seq 50); do
            shell_eval 'mensuraSearch.readClipboard()' >/dev/null
            sleep 0.1
            copied=$(shell_eval 'mensuraSearch.clipboard()')
            [[ $copied == "\"$want_copy\"" ]] && break
        done
        [[ $copied == "\"$want_copy\"" ]] \
            || fail "\"$query\" under $locale: GNOME Shell copied $copied, not \"$want_copy\""
        # An activated result closes the overview.
        wait_for 20 "the overview's closing" overview_hidden
        say "$name: activating it copies \"$want_copy\""
    done
    session_end
}

# JSON text of standard input, for JavaScript and Python alike.
json_quote() { python3 -c 'import json, sys; print(json.dumps(sys.stdin.read()))'; }

# --- KDE's runner library -----------------------------------------------------------------------
# The cases: the locale and language, the query, then the text and subtext of Mensura's match,
# and the text that running it copies, or nothing for the first query, which runs nothing.
krunner_cases=(
    "de_DE.UTF-8|de|10 ft to m|10 Fuß = 3,048 Meter|Fuß in Meter|3,048"
    "de_DE.UTF-8|de|1 oz to g|1 Unze = 31,1035 Gramm|Unzen in Gramm (Unzen sind Feinunzen zu 31,1035 g)"
    "de_DE.UTF-8|de|1,5 ft to m|1,5 Fuß = 0,4572 Meter|Fuß in Meter"
    "en_US.UTF-8|en|10 ft to m|10 Feet = 3.048 Meters|Feet to Meters|3.048"
    "en_US.UTF-8|en|1 oz to g|1 Ounce = 31.1035 Grams|Ounces to Grams (Ounces are troy ounces of 31.1035 g)"
)
# Queries that must not reach the helper at all.
krunner_unasked=("abc ft m" "hello" "ft to m" "to m 10")

krunner_build=$work/krunner-client
if ! { cmake -S "$root/tests/search/krunner_client" -B "$krunner_build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release && cmake --build "$krunner_build"; } >"$work/krunner-client-build.log" 2>&1; then
    fail "could not build the runner library's client"
fi
client=$krunner_build/krunner_client

# The X server on which the helper offers what a run copies.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
track $!
wait_for 20 "Xvfb" test -s "$work/display"
display=:$(head -n 1 "$work/display")

krunner_session() { # locale, language
    local locale=$1 language=$2 name=krunner-${1%%.*} case queries=() want=() query text subtext
    local copy='' got
    session_start "$name" "$locale" "$language" DISPLAY="$display" QT_QPA_PLATFORM=offscreen
    on_bus dbus-monitor --session "type='method_call',interface='org.kde.krunner1'" \
        >"$work/$name-monitor.log" 2>&1 &
    session_pids+=($!)
    track $!
    wait_for 10 "dbus-monitor" grep -q NameAcquired "$work/$name-monitor.log"

    # First the queries that KRunner must keep from the helper: not even the bus starts it.
    on_bus env "${session_env[@]}" "$client" "${krunner_unasked[@]}" >"$work/$name-unasked.out" \
        2>>"$work/$name-client.log" || fail "the runner library's client failed"
    got=$(cut -s -f 2- "$work/$name-unasked.out")
    [[ -z $got ]] || fail "KRunner matched queries without a number: $got"
    helper_runs && fail "a query without a number started the helper"
    grep -q "member=Match" "$work/$name-monitor.log" \
        && fail "a query without a number reached the helper: $(grep -A1 member=Match "$work/$name-monitor.log")"
    say "$name: $(printf '"%s" ' "${krunner_unasked[@]}")never reach the helper"

    for case in "${krunner_cases[@]}"; do
        IFS='|' read -r case_locale _ query text subtext want_copy <<<"$case"
        [[ $case_locale == "$locale" ]] || continue
        queries+=("$query")
        want+=("$query"$'\t'mensura$'\t'"$text"$'\t'"$subtext")
        [[ -z $copy ]] && copy=$want_copy
    done
    on_bus env "${session_env[@]}" "$client" --run "${queries[@]}" >"$work/$name.out" \
        2>>"$work/$name-client.log" || fail "the runner library's client failed"
    diff <(printf '%s\n' "${want[@]}") "$work/$name.out" >"$work/$name.diff" \
        || fail "KRunner under $locale shows other matches: $(cat "$work/$name.diff")"
    while IFS=$'\t' read -r query _ text subtext; do
        say "$name: \"$query\" shows \"$text\", beneath it \"$subtext\""
    done <"$work/$name.out"
    got=$(DISPLAY=$display timeout 10 xclip -o -selection clipboard -target UTF8_STRING 2>/dev/null) \
        || got='<nothing>'
    [[ $got == "$copy" ]] || fail "running \"${queries[0]}\" under $locale copied \"$got\", not \"$copy\""
    say "$name: running \"${queries[0]}\" copies \"$copy\""
    session_end
}

gnome_session de_DE.UTF-8 de
gnome_session en_US.UTF-8 en
krunner_session de_DE.UTF-8 de
krunner_session en_US.UTF-8 en

say "GNOME Shell and KDE's runner library show the search's answers ($(($(date +%s) - began)) s)"
