#!/usr/bin/env bash
# run-suite.sh: the whole startup/memory measurement in one sitting.
#
# usage: run-suite.sh [DISPLAY]     (a free display such as :93; default: the first free one)
#   env EXTRA_PROGS (more programs, see below),
#       ROUNDS (default 11; round 1 is the warm-up and is discarded),
#       EXPERIMENTS (default 1; 0 leaves out everything after the rounds),
#       OUT    (default build-startup/results), TTW_BUILD (see build.sh)
#
# bench/startup.sh installs what this needs and adds Mensura; see bench/startup/README.md.
#
# Starts its own Xvfb (1280x1024x24), a private D-Bus session bus and openbox
# (EWMH, reparenting), with a fresh HOME and XDG_RUNTIME_DIR in a temporary
# folder. Every program is run once per round, with the order rotated each
# round so slow spells on the shared machine spread across all programs.
# Then: harness self-test, an xdotool polling comparison, RefQt on the xcb vs
# offscreen platforms (exit after first paint), fontconfig cache cold/warm,
# RefQt with its files dropped from the page cache, and static facts.
# Everything it started is ended by pid at the end (trap), including D-Bus
# activated helpers (found by this session's private XDG_RUNTIME_DIR).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export TTW_BUILD=${TTW_BUILD:-$(cd "$here/../.." && pwd)/build-startup}
build=$TTW_BUILD
disp=${1:-}
rounds=${ROUNDS:-11}
experiments=${EXPERIMENTS:-1}
out=${OUT:-$build/results}
mkdir -p "$out"
"$here/build.sh"

if [ -n "$disp" ] && xdpyinfo -display "$disp" >/dev/null 2>&1; then
    echo "run-suite.sh: display $disp is in use; pick another" >&2
    exit 2
fi

S=$(mktemp -d "${TMPDIR:-/tmp}/ttw-session.XXXXXX")
mkdir -p "$S/home/.config" "$S/home/.cache" "$S/home/.local/share" "$S/run" "$S/logs"
chmod 700 "$S/run"
xvfb_pid="" wm_pid="" dbus_pid=""

end_pid() { # end one process we started, by pid: TERM, then KILL after 3 s
    local p=$1 i
    kill -TERM "$p" 2>/dev/null || return 0
    for ((i = 0; i < 30; i++)); do kill -0 "$p" 2>/dev/null || return 0; sleep 0.1; done
    kill -KILL "$p" 2>/dev/null || true
}
session_helpers() { # pids of processes carrying this session's XDG_RUNTIME_DIR
    local d p
    for d in /proc/[0-9]*; do
        p=${d#/proc/}
        [ "$p" = "$$" ] || [ "$p" = "$xvfb_pid" ] || [ "$p" = "$wm_pid" ] || [ "$p" = "$dbus_pid" ] && continue
        { tr '\0' '\n' <"$d/environ"; } 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$S/run" && echo "$p"
    done
    return 0
}
cleanup() {
    set +e
    local p
    for p in $(session_helpers); do echo "ending session helper $p: $({ tr '\0' ' ' <"/proc/$p/cmdline"; } 2>/dev/null)"; end_pid "$p"; done
    [ -n "$wm_pid" ] && end_pid "$wm_pid"
    [ -n "$dbus_pid" ] && end_pid "$dbus_pid"
    [ -n "$xvfb_pid" ] && end_pid "$xvfb_pid"
    wait 2>/dev/null
    echo "stopped: openbox=$wm_pid dbus=$dbus_pid Xvfb=$xvfb_pid"
}
trap cleanup EXIT

if [ -n "$disp" ]; then
    Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >"$S/xvfb.log" 2>&1 &
    xvfb_pid=$!
else
    # The server picks the first free display and writes its number to fd 3.
    exec 3>"$S/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$S/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for ((i = 0; i < 200; i++)); do [ -s "$S/display" ] && break; sleep 0.05; done
    disp=:$(head -n1 "$S/display")
fi
for ((i = 0; i < 200; i++)); do xdpyinfo -display "$disp" >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo -display "$disp" >/dev/null 2>&1 || { cat "$S/xvfb.log" >&2; echo "run-suite.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=$disp HOME=$S/home XDG_RUNTIME_DIR=$S/run LANG=C.UTF-8
unset SESSION_MANAGER XDG_SESSION_TYPE WAYLAND_DISPLAY QT_QPA_PLATFORM GSK_RENDERER 2>/dev/null || true
dbus-daemon --session --fork --print-pid=3 --print-address=4 3>"$S/dbus.pid" 4>"$S/dbus.addr"
dbus_pid=$(cat "$S/dbus.pid")
export DBUS_SESSION_BUS_ADDRESS=$(cat "$S/dbus.addr")
openbox >"$S/openbox.log" 2>&1 &
wm_pid=$!
for ((i = 0; i < 200; i++)); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
echo "Xvfb=$xvfb_pid dbus=$dbus_pid openbox=$wm_pid display=$disp"
# Keep every program on this machine: gnome-calculator would otherwise try to
# download currency rates at start (its own setting; 0 = never fetch).
if command -v gnome-calculator >/dev/null 2>&1; then
    gsettings set org.gnome.calculator refresh-interval 0 \
        || echo "run-suite.sh: could not keep gnome-calculator from fetching rates" >&2
fi

{
    echo "date: $(date -u +%Y-%m-%dT%H:%MZ)"
    echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2-) x $(nproc)"
    echo "mem: $(free -m | awk '/Mem:/{print $2" MiB"}')"
    echo "kernel: $(uname -r)"
    dpkg-query -W -f '${Package} ${Version}\n' xvfb openbox libqt6widgets6 galculator qalculate-gtk \
        speedcrunch gnome-calculator mate-calc x11-apps kcalc 2>/dev/null || true
} >"$out/machine.txt"

echo "== self-test" >&2
"$build/mapwait" -S 500 >"$out/selftest.txt"
cat "$out/selftest.txt"

# name|title|command...   (title: exact _NET_WM_NAME / WM_NAME)
progs=(
    "RefX|RefX|$build/refx"
    "RefQt|RefQt|$build/refqt/refqt"
    "galculator|galculator|galculator"
    "qalculate-gtk|Qalculate!|qalculate-gtk"
    "speedcrunch|SpeedCrunch|speedcrunch"
    "gnome-calculator|Calculator|gnome-calculator"
    "gnome-calculator-cairo|Calculator|env GSK_RENDERER=cairo gnome-calculator"
    "mate-calc|Calculator|mate-calc"
    "xcalc|Calculator|xcalc"
    "kcalc|KCalc|kcalc"
)
# More programs from the environment, one "name|title|command" a line, e.g.
#   EXTRA_PROGS='Mensura|Mensura|build/mensura' run-suite.sh
while IFS= read -r extra; do [ -n "$extra" ] && progs+=("$extra"); done <<<"${EXTRA_PROGS:-}"
# Programs that are not installed are left out.
kept=()
for p in "${progs[@]}"; do
    IFS='|' read -r _ _ c <<<"$p"; c=${c#env GSK_RENDERER=cairo }
    command -v "${c%% *}" >/dev/null 2>&1 && kept+=("$p")
done
progs=("${kept[@]}")
np=${#progs[@]}
tsv=$out/runs.tsv
echo -e "round\tname\tttw_ms\tmap_ms\tpaint_ms\tmain_ms\trss_kb\tpss_kb\tthreads\tlibs\torphans\tload1" >"$tsv"
echo "== $rounds rounds x $np programs" >&2
for ((r = 1; r <= rounds; r++)); do
    for ((j = 0; j < np; j++)); do
        IFS='|' read -r name title cmd <<<"${progs[$(((j + r) % np))]}"
        load1=$(cut -d' ' -f1 /proc/loadavg)
        # shellcheck disable=SC2086  # cmd is a word list on purpose
        line=$("$here/time-to-window.sh" -n 1 -w 0 -L "$S/logs/$name-$r" "$title" -- $cmd | grep '^run ' || true)
        if [[ $line == run\ ttw_ms=* ]]; then
            # shellcheck disable=SC2001
            vals=$(sed -E 's/.*ttw_ms=([^ ]+) map_ms=([^ ]+) paint_ms=([^ ]+) main_ms=([^ ]+) rss_kb=([^ ]+) pss_kb=([^ ]+) threads=([^ ]+) libs=([^ ]+) pid=[^ ]+ wmpid=[^ ]+ orphans=([^ ]+).*/\1\t\2\t\3\t\4\t\5\t\6\t\7\t\8\t\9/' <<<"$line")
            echo -e "$r\t$name\t$vals\t$load1" >>"$tsv"
        else
            echo "round $r $name FAILED: $line" >&2
        fi
    done
    echo "round $r done (load $(cut -d' ' -f1-3 /proc/loadavg))" >&2
done

exp=$out/experiments.txt
: >"$exp"
if [ "$experiments" = 0 ]; then
    python3 "$here/summarize.py" "$out" >"$out/summary.md"
    cat "$out/summary.md"
    exit 0
fi
echo "== xdotool polling comparison (RefX)" >&2
for ((k = 0; k < 7; k++)); do
    t0=$(date +%s%N)
    "$build/refx" 2>/dev/null &
    p=$!
    xdotool search --sync --onlyvisible --name '^RefX$' >/dev/null
    t1=$(date +%s%N)
    end_pid "$p"
    wait "$p" 2>/dev/null || true
    echo "xdotool_poll_ttw_ms $(((t1 - t0) / 1000))e-3" >>"$exp"
done

stamps() { grep -o 'REFQT.*' "$1" | tr '\n' ' '; }
echo "== RefQt exit-after-first-paint: xcb vs offscreen" >&2
for plat in xcb offscreen; do
    for ((k = 0; k < 11; k++)); do
        line=$(QT_QPA_PLATFORM=$plat REFQT_EXIT=1 "$build/mapwait" -x -o "$S/exit.log" -- "$build/refqt/refqt")
        echo "exit_$plat k=$k $line $(stamps "$S/exit.log")" >>"$exp"
    done
done

echo "== fontconfig cache: private cache dir, cold (new dir) vs warm (reused)" >&2
cat >"$S/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$S/fc-cache</cachedir>
</fontconfig>
EOF
for ((k = 0; k < 6; k++)); do
    rm -rf "$S/fc-cache"
    line=$(FONTCONFIG_FILE=$S/fonts.conf QT_QPA_PLATFORM=offscreen REFQT_EXIT=1 "$build/mapwait" -x -o "$S/fc.log" -- "$build/refqt/refqt")
    echo "fc_cold k=$k $line $(stamps "$S/fc.log")" >>"$exp"
    line=$(FONTCONFIG_FILE=$S/fonts.conf QT_QPA_PLATFORM=offscreen REFQT_EXIT=1 "$build/mapwait" -x -o "$S/fc.log" -- "$build/refqt/refqt")
    echo "fc_warm k=$k $line $(stamps "$S/fc.log")" >>"$exp"
done
for ((k = 0; k < 3; k++)); do
    rm -rf "$S/fc-cache"
    line=$(FONTCONFIG_FILE=$S/fonts.conf "$here/time-to-window.sh" -n 1 -w 0 RefQt -- "$build/refqt/refqt" | grep '^run ')
    echo "fc_cold_x k=$k $line" >>"$exp"
    line=$(FONTCONFIG_FILE=$S/fonts.conf "$here/time-to-window.sh" -n 1 -w 0 RefQt -- "$build/refqt/refqt" | grep '^run ')
    echo "fc_warm_x k=$k $line" >>"$exp"
done
echo "fc_font_files_installed $(fc-list | wc -l)" >>"$exp"
# With the system cache (/var/cache/fontconfig): are font files scanned at start?
QT_QPA_PLATFORM=offscreen REFQT_EXIT=1 strace -f -qq -e trace=openat -o "$S/fc.strace" "$build/refqt/refqt" 2>/dev/null || true
echo "fc_system_cache_files_opened $(grep -c 'cache-[0-9].*= [0-9]' "$S/fc.strace")" >>"$exp"
echo "fc_font_files_opened $(grep -E '\.(ttf|otf|pfb|pcf|pcf\.gz|ttc)"' "$S/fc.strace" | grep -c '= [0-9]')" >>"$exp"

echo "== RefQt with its files dropped from the page cache" >&2
"$build/refqt/refqt" 2>/dev/null &
p=$!
sleep 1.5
awk '$6 ~ /^\// {print $6}' "/proc/$p/maps" | sort -u >"$S/refqt-files.txt"
end_pid "$p"
wait "$p" 2>/dev/null || true
find /usr/share/fonts -type f >>"$S/refqt-files.txt"
find /var/cache/fontconfig -type f >>"$S/refqt-files.txt"
echo "pagecache_files $(wc -l <"$S/refqt-files.txt")" >>"$exp"
for ((k = 0; k < 5; k++)); do
    python3 - "$S/refqt-files.txt" <<'PY'
import os, sys
for path in open(sys.argv[1]).read().split():
    try:
        fd = os.open(path, os.O_RDONLY)
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        os.close(fd)
    except OSError:
        pass
PY
    line=$("$here/time-to-window.sh" -n 1 -w 0 RefQt -- "$build/refqt/refqt" | grep '^run ')
    echo "pagecache_cold k=$k $line" >>"$exp"
    line=$("$here/time-to-window.sh" -n 1 -w 0 RefQt -- "$build/refqt/refqt" | grep '^run ')
    echo "pagecache_warm k=$k $line" >>"$exp"
done

echo "== static facts" >&2
bin=$build/refqt/refqt
{
    echo "refqt_size_bytes $(stat -c %s "$bin")"
    strip -o "$S/refqt.stripped" "$bin"
    echo "refqt_stripped_bytes $(stat -c %s "$S/refqt.stripped")"
    echo "refqt_needed_direct $(readelf -d "$bin" | grep -c NEEDED)"
    echo "refqt_ldd_libs $(ldd "$bin" | grep -c '=>')"
    echo "refqt_ldd_total_bytes $(ldd "$bin" | awk '/=>/ {print $3}' | xargs -r readlink -f | xargs -r stat -L -c %s | awk '{s+=$1} END {print s}')"
    echo "refqt_mapped_files_runtime $(grep -c '\.so' "$S/refqt-files.txt")"
    for l in Qt6Core Qt6Gui Qt6Widgets Qt6XcbQpa Qt6DBus; do
        f=$(ldconfig -p | awk -v l="lib$l.so.6" '$1 == l {print $NF; exit}')
        [ -n "$f" ] && echo "size_lib$l $(stat -L -c %s "$f")"
    done
    echo "refx_size_bytes $(stat -c %s "$build/refx")"
    echo "refx_ldd_libs $(ldd "$build/refx" | grep -c '=>')"
    echo "load_end $(cut -d' ' -f1-3 /proc/loadavg)"
} >>"$exp"

python3 "$here/summarize.py" "$out" >"$out/summary.md"
cat "$out/summary.md"
