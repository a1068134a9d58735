#!/usr/bin/env bash
# When the X server goes away under a running Mensura (it crashed, or the session of startx
# ended), the program ends with status 1 as Qt ends it, but not before it has saved what Exit
# would have saved and given the system profile its calculator layout back. Each case is run
# twice on a fresh display under openbox: once ended by SIGTERM, which saves as Exit does, and
# once by killing the X server; both runs must leave the same files.
#
#   display_loss_test.sh path/to/mensura
set -euo pipefail
exe=$1
tag="display loss"
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"
need Xvfb openbox xdotool xprop

# Options that differ from the defaults, and a layout that start-up changes to 0.
store='[AppState]\nTop=2400\nLeft=3000\n[ToolBar]\nPosition=2\n[StatusBar]\nDate=False\n[Calculator]\nCalculator%20Style=0\n'

# Brings the window into the state of the case; the window is up.
prepare() { # case, window
    case $1 in
    idle) ;;
    moved)
        xdotool windowmove --sync "$2" 420 310
        sleep 0.5
        ;;
    options)
        xdotool windowactivate --sync "$2" key --clearmodifiers alt+f p
        for _ in $(seq 100); do
            xdotool search --onlyvisible --pid "$mensura" --name '^Mensura Options$' \
                >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        fail "$1: the options dialog did not open"
        ;;
    esac
}

run() { # case, how it ends (signal | display): prints the saved entries
    x_start
    wm_start
    fresh_settings "$store" 1
    run_mensura "$exe"
    local window status
    window=$(main_window "$mensura")
    for _ in $(seq 100); do
        [[ $(layout "$XDG_CONFIG_HOME/win.ini") == 0 ]] && break
        sleep 0.1
    done
    [[ $(layout "$XDG_CONFIG_HOME/win.ini") == 0 ]] || fail "$1: start-up did not set the layout"
    prepare "$1" "$window"
    if [[ $2 == signal ]]; then
        kill -TERM "$mensura"
    else
        kill -KILL "$xvfb"
    fi
    status=0
    timeout 30 tail --pid="$mensura" -f /dev/null || fail "$1: Mensura did not end"
    wait "$mensura" || status=$?
    x_stop
    local expected=0
    [[ $2 == display ]] && expected=1
    ((status == expected)) || fail "$1, ended by the $2: status $status, not $expected"
    [[ $(layout "$XDG_CONFIG_HOME/win.ini") == 1 ]] \
        || fail "$1, ended by the $2: the calculator layout was not given back"
    entries "$XDG_CONFIG_HOME/UnitDesk.ini"
}

for case in idle moved options; do
    by_signal=$(run "$case" signal)
    [[ $(grep -c . <<<"$by_signal") == 11 ]] || fail "$case: Exit saved: $by_signal"
    by_display=$(run "$case" display)
    [[ $by_display == "$by_signal" ]] \
        || fail "$case: with the display gone, saved:"$'\n'"$by_display"$'\n'"instead of:"$'\n'"$by_signal"
    say "$case: saved as Exit saves ($(grep AppState <<<"$by_display" | tr '\n' ' '))"
done
say "passed"
