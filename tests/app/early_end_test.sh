#!/usr/bin/env bash
# An end that comes right after start, before a reparenting window manager (openbox) has placed
# the window, saves the position the store held, not the corner of a frame that was yet to move.
# Runs with SIGTERM 30 to 120 ms after start; each must leave the stored position or the one a
# settled window saves.
#
#   early_end_test.sh path/to/mensura [runs]
set -euo pipefail
exe=$1
runs=${2:-40}
tag="early end"
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"
need Xvfb openbox xdotool xprop

x_start
wm_start

saved_position() {
    entries "$XDG_CONFIG_HOME/UnitDesk.ini" | grep '^AppState/' | tr '\n' ' '
}

for position in "3000 4500" "2000 3000"; do
    read -r top left <<<"$position"
    stored="AppState/Left=$left AppState/Top=$top "
    # Where a settled window is saved under this window manager.
    fresh_settings "[AppState]\nTop=$top\nLeft=$left\n" 1
    run_mensura "$exe"
    main_window "$mensura" >/dev/null
    sleep 1
    kill -TERM "$mensura"
    wait "$mensura" || fail "the settled run ended with status $?"
    settled=$(saved_position)

    wrong=0
    for run in $(seq "$runs"); do
        fresh_settings "[AppState]\nTop=$top\nLeft=$left\n" 1
        delay=$(printf '0.%03d' $((30 + (run * 37) % 91)))
        run_mensura "$exe"
        sleep "$delay"
        kill -TERM "$mensura"
        status=0
        wait "$mensura" || status=$?
        # A signal before the program took its signals over ends it unsaved (143).
        ((status == 0 || status == 143)) || fail "run $run: status $status"
        now=$(saved_position)
        if [[ $now != "$stored" && $now != "$settled" ]]; then
            say "run $run, SIGTERM after ${delay}s: saved $now"
            wrong=$((wrong + 1))
        fi
    done
    ((wrong == 0)) || fail "stored $stored: $wrong of $runs early ends saved another position"
    say "stored $stored(settled: $settled): $runs early ends kept it"
done
say "passed"
