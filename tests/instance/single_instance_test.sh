#!/usr/bin/env bash
# Mensura started again and again as real processes, on a private X display with a window
# manager, a fresh home and (in "bus" mode) a private session bus; in "nobus" mode the bus
# address leads nowhere and there is no runtime folder, so the lock in the temporary folder
# guards alone.
#
#   single_instance_test.sh path/to/mensura bus|nobus
#
# Checks: a second start shows only its message, and after it the minimised first window is
# back and active; an instance killed with SIGKILL never blocks the next start (20 rounds);
# 2, 5 and 10 starts at the same moment leave one window; (bus) a logout, SIGTERM to both while
# the second start's message is open, ends both, and a start after the bus has died still finds
# the running instance, and a start with neither the bus nor the runtime folder (as from an ssh
# shell) and one with both find each other, whichever comes first; (nobus) a lock folder that
# another user made, or a lock that cannot be had, does not pass for a running instance, and
# where the temporary folder's lock folder cannot be trusted the lock in the cache folder keeps
# the instance single.
# Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

exe=$1
mode=$2
tag="single instance ($mode)"
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"
need Xvfb openbox xdotool xprop dbus-daemon dbus-send
/usr/bin/python3 -c 'import dbus' 2>/dev/null || {
    say "SKIPPED: python3-dbus is not installed"
    exit 77
}

# A display from 80 to 99, not one that the X server picks itself: it might take one that
# some other program's clients expect.
x_start -d "$(seq 80 99)"
wm_start

if [[ $mode == bus ]]; then
    bus_start
else
    bus_none
    unset XDG_RUNTIME_DIR
fi
lock_folder=$TMPDIR/mensura-$(id -u)

start() { # sets $last
    run_mensura "$exe"
    last=$mensura
}

# "main WINDOW" or "message WINDOW" once the process shows one, "gone" when it has ended, else
# nothing yet.
state() {
    local pid=$1 window type
    kill -0 "$pid" 2>/dev/null || {
        echo gone
        return
    }
    for window in $(xdotool search --all --onlyvisible --pid "$pid" --name '^Mensura$' 2>/dev/null); do
        type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
        case $type in
        *DIALOG*) echo "message $window" && return ;;
        *NORMAL*) echo "main $window" && return ;;
        esac
    done
}

await() { # pid: prints its state once it has one
    local now
    for _ in $(seq 300); do
        now=$(state "$1")
        [[ -n $now ]] && echo "$now" && return
        sleep 0.1
    done
    echo nothing
}

expect_main() { # pid, what: sets $window
    local now
    now=$(await "$1")
    [[ $now == main* ]] || fail "$2: a main window expected, found: $now"
    window=${now#main }
}

# Presses OK on the message of pid and waits for the process to end with status 0.
dismiss() { # pid, message window
    xdotool windowactivate --sync "$2" key --clearmodifiers Return 2>/dev/null
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "the second start did not end after its message"
    wait "$1" || fail "the second start ended with status $?"
}

expect_in_front() { # window, when
    local active=
    for _ in $(seq 50); do
        active=$(xdotool getactivewindow 2>/dev/null || true)
        [[ $active == "$1" ]] && ! xprop -id "$1" _NET_WM_STATE | grep -q HIDDEN && return 0
        sleep 0.1
    done
    [[ $active == "$1" ]] || fail "the running window did not come to the front $2"
    fail "the running window stayed minimised $2"
}

kill_holder() {
    kill -KILL "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
}

ends_within() { # seconds, pid: waits for pid to end, then for its status
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$2" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$2" 2>/dev/null && return 1
    wait "$2"
}

# Starts a holder and a second start, and waits for the second's message: sets $holder, $second
# and $message.
second_start_shows_message() { # what
    kill_holder
    start
    holder=$last
    expect_main "$holder" "$1: the first start"
    start
    second=$last
    local now
    now=$(await "$second")
    [[ $now == message* ]] || fail "$1: the second start should show its message, found: $now"
    message=${now#message }
}

# --- A second start: its message, then the first window is back in front --------------------
start
holder=$last
expect_main "$holder" "the first start"
first_window=$window
xdotool windowminimize --sync "$first_window"
start
second=$last
now=$(await "$second")
[[ $now == message* ]] || fail "the second start should show its message, found: $now"
dismiss "$second" "${now#message }"
expect_in_front "$first_window" "after the second start's message"
say "a second start: message, then the running window in front"

if [[ $mode == bus ]]; then
    # What other programs see on the bus: the name, and Activate as org.freedesktop.Application
    # defines it.
    introspection=$(dbus-send --session --print-reply --dest=io.github.mensura.Mensura \
        /io/github/mensura/Mensura org.freedesktop.DBus.Introspectable.Introspect) \
        || fail "io.github.mensura.Mensura does not answer on the session bus"
    tr -d '\n' <<<"$introspection" | grep -q -E \
        '<interface name="org.freedesktop.Application">\s*<method name="Activate">\s*<arg name="[^"]*" type="a\{sv\}" direction="in"/>' \
        || fail "no org.freedesktop.Application.Activate(a{sv}) on the bus: $introspection"
    # And Activate alone, as a desktop's launcher would call it, brings the window back.
    xdotool windowminimize --sync "$first_window"
    /usr/bin/python3 -c 'import dbus
bus = dbus.SessionBus()
window = bus.get_object("io.github.mensura.Mensura", "/io/github/mensura/Mensura")
window.Activate(dbus.Dictionary({}, signature="sv"), dbus_interface="org.freedesktop.Application")' \
        || fail "Activate on the bus failed"
    expect_in_front "$first_window" "after Activate on the bus"
    say "io.github.mensura.Mensura answers org.freedesktop.Application.Activate"
fi

# --- An instance killed outright never blocks the next start ---------------------------------
for round in $(seq 20); do
    kill_holder
    start
    holder=$last
    expect_main "$holder" "start $round after SIGKILL"
done
say "20 of 20 starts after SIGKILL came up"

# --- Starts at the same moment leave one window ----------------------------------------------
for count in 2 5 10; do
    kill_holder
    batch=()
    for _ in $(seq "$count"); do
        start
        batch+=("$last")
    done
    mains=()
    messages=()
    for pid in "${batch[@]}"; do
        now=$(await "$pid")
        case $now in
        main*) mains+=("$pid") ;;
        message*) messages+=("$pid ${now#message }") ;;
        *) fail "$count starts at once: one of them shows $now" ;;
        esac
    done
    ((${#mains[@]} == 1)) || fail "$count starts at once left ${#mains[@]} windows"
    for entry in "${messages[@]}"; do
        read -r pid message <<<"$entry"
        dismiss "$pid" "$message"
    done
    holder=${mains[0]}
    for pid in "${batch[@]}"; do
        [[ $pid == "$holder" ]] || ! kill -0 "$pid" 2>/dev/null || fail "a second start is still running"
    done
    kill -0 "$holder" 2>/dev/null || fail "$count starts at once: the window's process ended"
    say "$count starts at once: one window, $((count - 1)) messages"
done

# --- A logout while a second start's message is open ends both --------------------------------
if [[ $mode == bus ]]; then
    for round in 1 2 3; do
        second_start_shows_message "logout $round"
        # As a logout sends it: to every program at once.
        kill -TERM "$holder" "$second"
        ends_within 10 "$holder" || fail "logout $round: the running instance did not end (status $?)"
        ends_within 10 "$second" || fail "logout $round: the second start did not end (status $?)"
    done
    say "a logout with a second start's message open: both ended, 3 of 3"
fi

# --- Locks that cannot be had are no running instance ----------------------------------------
if [[ $mode == nobus ]]; then
    kill_holder
    [[ -f $lock_folder/mensura.lock ]] || fail "no lock file in $lock_folder"
    # The lock file's place taken by something that cannot be locked.
    rm "$lock_folder/mensura.lock"
    mkdir "$lock_folder/mensura.lock"
    start
    holder=$last
    expect_main "$holder" "a start whose lock cannot be had"
    kill_holder
    rm -rf "$lock_folder"
    if (($(id -u) == 0)); then
        # Another user made the folder first, open to all.
        mkdir -m 755 "$lock_folder"
        chown 65534:65534 "$lock_folder"
        start
        holder=$last
        expect_main "$holder" "a start with another user's lock folder"
        [[ -z $(ls -A "$lock_folder") ]] || fail "a lock was made in another user's folder"
        kill_holder
        say "a lock folder of another user's, or a lock that cannot be had: the program starts"
    else
        say "SKIPPED another user's lock folder: only root can make one"
    fi

    # Where the temporary folder's lock folder cannot be trusted, the cache folder's lock holds.
    untrusted=("a file" "a link to a private folder" "a folder open to all")
    (($(id -u) == 0)) && untrusted+=("another user's folder")
    for kind in "${untrusted[@]}"; do
        rm -rf "$lock_folder" "$work/elsewhere"
        case $kind in
        "a file") touch "$lock_folder" ;;
        "a link to a private folder") mkdir -m 700 "$work/elsewhere" && ln -s "$work/elsewhere" "$lock_folder" ;;
        "a folder open to all") mkdir -m 777 "$lock_folder" && chmod 777 "$lock_folder" ;;
        "another user's folder") mkdir -m 700 "$lock_folder" && chown 65534:65534 "$lock_folder" ;;
        esac
        second_start_shows_message "$kind in the lock folder's place"
        dismiss "$second" "$message"
        kill -0 "$holder" 2>/dev/null || fail "$kind: the running instance ended"
        [[ -f $XDG_CACHE_HOME/mensura/mensura.lock ]] || fail "$kind: no lock in the cache folder"
    done
    kill_holder
    rm -rf "$lock_folder" "$work/elsewhere"
    say "with the temporary folder's lock folder untrusted (${#untrusted[@]} kinds): one window"
fi

# --- A start from the desktop and one from an ssh shell agree ---------------------------------
# The shell has the display but neither the session bus nor the runtime folder. Whichever of the
# two comes first, the other shows only its message; 3 rounds each way.
if [[ $mode == bus ]]; then
    ssh_start() { # sets $last
        run_mensura env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR "$exe"
        last=$mensura
    }
    for first in desktop ssh; do
        for round in 1 2 3; do
            kill_holder
            if [[ $first == desktop ]]; then start; else ssh_start; fi
            holder=$last
            expect_main "$holder" "$first start first, round $round"
            if [[ $first == desktop ]]; then ssh_start; else start; fi
            second=$last
            now=$(await "$second")
            [[ $now == message* ]] \
                || fail "a start after a $first start (round $round) should show its message, found: $now"
            dismiss "$second" "${now#message }"
            kill -0 "$holder" 2>/dev/null || fail "$first start first, round $round: the running instance ended"
        done
    done
    kill_holder
    say "a start from the desktop and one from an ssh shell: one window, 3 of 3 each way"
fi

# --- The bus dies under the running instance ---------------------------------------------------
if [[ $mode == bus ]]; then
    kill_holder
    start
    holder=$last
    expect_main "$holder" "the start before the bus dies"
    bus_pid=$bus
    kill -TERM "$bus_pid"
    for _ in $(seq 50); do
        kill -0 "$bus_pid" 2>/dev/null || break
        sleep 0.1
    done
    start
    second=$last
    now=$(await "$second")
    [[ $now == message* ]] || fail "a start after the bus died should show its message, found: $now"
    dismiss "$second" "${now#message }"
    kill -0 "$holder" 2>/dev/null || fail "the running instance ended with the bus"
    say "a start after the bus died: its message, the running window kept"
fi
say "passed"
