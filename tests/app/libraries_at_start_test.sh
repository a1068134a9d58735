#!/usr/bin/env bash
# Starts the built program as a user would and reads the libraries mapped into the running process
# once it waits for input in its event loop, its window up. The pictures come as PNG, so no SVG
# renderer may be among them: neither QtSvg nor Qt's SVG icon engine or image format plugin. Nor
# QtNetwork, with the Kerberos and proxy libraries it brings: the single instance needs none.
#
#   libraries_at_start_test.sh path/to/mensura
#
# Runs on a private Xvfb when there is one (on the first free display of MENSURA_TEST_DISPLAYS,
# default 100 to 199), else on Qt's offscreen platform, with a private home.
set -euo pipefail

exe=$1
forbidden='libQt6Svg|/iconengines/libqsvgicon|/imageformats/libqsvg|libQt6Network'

tag="libraries at start"
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"

if command -v Xvfb >/dev/null 2>&1; then
    # A free display well above the ones people and other tests pick by hand, unless given.
    x_start -s 1024x768 -d "${MENSURA_TEST_DISPLAYS:-$(seq 100 199)}"
    echo "on the X display $DISPLAY"
else
    export QT_QPA_PLATFORM=offscreen
    echo "no Xvfb: on the offscreen platform"
fi

run_mensura "$exe"
pid=$mensura

# Up once the main thread has slept in poll(), the event loop's wait, for a second on end.
idle=0
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || fail "mensura ended early: $(cat "$work/mensura.log")"
    if [[ $(cat "/proc/$pid/wchan" 2>/dev/null) == *poll* ]]; then
        idle=$((idle + 1))
        ((idle < 10)) || break
    else
        idle=0
    fi
    sleep 0.1
done
((idle >= 10)) || fail "mensura never waited in its event loop"

libraries=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | sort -u)
grep -q 'libQt6Widgets' <<<"$libraries" || fail "no Qt in the maps read: $libraries"
if found=$(grep -E "$forbidden" <<<"$libraries"); then
    fail "loaded at start: $found"
fi
echo "$(wc -l <<<"$libraries") libraries mapped, none of them an SVG renderer or QtNetwork"
