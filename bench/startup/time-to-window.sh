#!/usr/bin/env bash
# time-to-window.sh: on a given X display, start a command, wait until its
# window with TITLE is mapped and viewable, print the milliseconds from exec
# to that moment, sample the process's memory about 1 s later, then end the
# process by its pid. Repeat N times; print one line per run and a summary.
#
# usage: time-to-window.sh [-d DISPLAY] [-n RUNS] [-w WARMUPS] [-r RSS_DELAY_MS]
#                          [-t TIMEOUT_MS] [-s] [-L LOGDIR] TITLE -- COMMAND [ARGS...]
#   -d  X display (default: $DISPLAY)       -n  measured runs (default 7)
#   -w  warm-up runs, discarded (default 1) -r  delay before the RSS sample (1000)
#   -t  give up after this many ms (30000)  -s  TITLE is a substring, not exact
#   -L  keep each run's stdout/stderr in LOGDIR/run-K.log
#
# The waiting is event-driven, not polling (see mapwait.c): the harness is
# subscribed to the root window's CreateNotify/MapNotify before the fork, so
# its resolution is the X event delivery latency (about 0.05 ms here;
# `mapwait -S 200` measures it on your display). The clock starts in the
# child just before execvp().
#
# Per-run fields: ttw_ms (exec -> viewable), map_ms (exec -> MapNotify),
# paint_ms (exec -> first XDamage on the window after map), main_ms (exec ->
# main(), only for programs that print main_ns=, i.e. refx/refqt), rss_kb,
# pss_kb, threads, libs (shared objects mapped), orphans (descendants ended).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${TTW_BUILD:-$(cd "$here/../.." && pwd)/build-startup}

runs=7 warm=1 rssdelay=1000 timeout=30000 substr="" logdir=""
while getopts "d:n:w:r:t:sL:" o; do
    case $o in
    d) export DISPLAY=$OPTARG ;;
    n) runs=$OPTARG ;;
    w) warm=$OPTARG ;;
    r) rssdelay=$OPTARG ;;
    t) timeout=$OPTARG ;;
    s) substr="-s" ;;
    L) logdir=$OPTARG ;;
    *) sed -n '2,16p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 3 ] && [ "$2" = "--" ] || { sed -n '2,16p' "$0" >&2; exit 2; }
title=$1
shift 2
[ -n "${DISPLAY:-}" ] || { echo "time-to-window.sh: no display (-d or DISPLAY)" >&2; exit 2; }
[ -x "$build/mapwait" ] || "$here/build.sh" >&2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
[ -z "$logdir" ] || mkdir -p "$logdir"

total=$((warm + runs))
for ((k = 1; k <= total; k++)); do
    log=$tmp/run.log
    [ -z "$logdir" ] || log=$logdir/run-$k.log
    kind=run
    [ "$k" -le "$warm" ] && kind=warmup
    if line=$("$build/mapwait" $substr -t "$timeout" -r "$rssdelay" -o "$log" "$title" -- "$@"); then
        echo "$kind $line"
        [ "$kind" = run ] && echo "$line" >>"$tmp/results"
    else
        echo "$kind FAILED ${line:-}"
    fi
done

[ -s "$tmp/results" ] || exit 3
# Summary: median [min..max] of the main fields over the measured runs.
awk -v title="$title" '
function med(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{
    n++
    for (f = 1; f <= NF; f++) { split($f, kv, "="); v[kv[1], n] = kv[2] + 0 }
}
END {
    printf "summary title=\"%s\" runs=%d", title, n
    split("ttw_ms paint_ms rss_kb pss_kb", keys, " ")
    for (k = 1; k <= 4; k++) {
        key = keys[k]; lo = 1e18; hi = -1e18
        for (i = 1; i <= n; i++) { a[i] = v[key, i]; if (a[i] < lo) lo = a[i]; if (a[i] > hi) hi = a[i] }
        printf " %s=%.1f[%.1f..%.1f]", key, med(a, n), lo, hi
    }
    printf "\n"
}' "$tmp/results"
