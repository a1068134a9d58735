#!/usr/bin/env bash
# A live X server that Mensura cannot use holds no start: with the server stopped (SIGSTOP, as a
# frozen server is) the start says in one line that the display does not answer and ends with
# status 1; DISPLAY naming a screen the server lacks (":N.5") gets one line and status 1 instead
# of Qt's abort. A run still going after $limit seconds counts as held. Nothing is written into
# the home folder. Exits 77 (skipped) when Xvfb is not installed.
#
#   frozen_display_test.sh path/to/mensura
set -uo pipefail
exe=$1
tag="frozen display"
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"
need Xvfb timeout
limit=20

before=$(find "$HOME" -mindepth 1 | sort)
x_start -s 640x480
display=$DISPLAY
failures=0

# name | DISPLAY | what it says
check() {
    local name=$1 target=$2 said=$3 output status lines
    output=$(DISPLAY=$target timeout -s KILL "$limit" "$exe" 2>&1 </dev/null)
    status=$?
    lines=$(printf '%s\n' "$output" | grep -c .)
    if [ "$status" -eq 137 ]; then
        say "FAIL ($name): still running after $limit seconds"
        failures=$((failures + 1))
    elif [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qF "$said" <<<"$output"; then
        say "FAIL ($name): status $status, $lines line(s):"
        printf '%s\n' "$output" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    else
        say "ok ($name): $output"
    fi
}

check "a screen the server lacks" "$display.5" "\"$display.5\" named in DISPLAY: it has no such screen"
kill -STOP "$xvfb"
check "the server stopped" "$display" "\"$display\" named in DISPLAY: it does not answer"
kill -CONT "$xvfb"

after=$(find "$HOME" -mindepth 1 | sort)
if [ "$after" != "$before" ]; then
    say "FAIL: wrote into the home folder:"
    comm -13 <(printf '%s\n' "$before") <(printf '%s\n' "$after") | sed 's/^/    /' >&2
    failures=$((failures + 1))
fi
exit $((failures > 0))
