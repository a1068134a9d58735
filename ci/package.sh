#!/usr/bin/env bash
# CI: build the Debian package from debian/ twice, check it, test it, install it and check the
# installed program.
#
#   ci/package.sh
#
# Clones the committed HEAD twice and builds each clone with dpkg-buildpackage (the source
# package and the binary ones), the two under different paths, umasks, time zones, locales,
# build dates and job counts; the .debs must be byte for byte the same, or diffoscope shows where
# they differ; every file in them carries the date of the changelog's latest entry. Then lintian
# checks the source and the binary packages (any tag fails, pedantic and informational ones
# too, unless debian/ overrides it with its reason), hardening-check the executables, which
# must all link the shared C++ library, and no executable may carry a RUNPATH that reaches
# outside the system's libraries.
# The package must carry exactly the files that `cmake --install` installs. The autopkgtest
# (debian/tests) runs on this machine against the packages just built. Then mensura_<version>_
# <arch>.deb is installed with apt-get, the installed desktop entry and AppStream metainfo are
# validated, appstreamcli's search must find Mensura by the words users type, the installed
# files are checked, the installed mensura-convert run, and
# /usr/bin/mensura is started on a headless X server
# with a window manager and a fresh home folder: it opens its help, closes with File > Exit
# (Ctrl+X) and must have saved its settings. A copy installed under a private prefix must find its
# help file too. The installed search helper must answer GNOME Shell and KRunner on a private
# session bus that starts it from its installed service file, and start the installed mensura.
# Works on a fresh Debian 12 machine as root or as a user with sudo; the package
# stays installed, and the first build's source and binary packages are kept in build-package/.
#
# Set MENSURA_JOBS to limit the parallel compile jobs (default: the number of processors; the
# second build takes half as many), and MENSURA_WERROR=ON to turn warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

out_dir=build-package
app_id=io.github.mensura.Mensura
icon_sizes=(16 22 24 32 48 64 128 256)
jobs=${MENSURA_JOBS:-$(nproc)}

. scripts/install_missing.sh
packages=(
    # the build dependencies in debian/control (dpkg-checkbuilddeps checks them below)
    debhelper cmake ninja-build pkgconf libxcb1-dev qt6-base-dev qt6-svg-dev qt6-tools-dev
    qt6-l10n-tools po4a gettext
    # dpkg-buildpackage; file tells the executables apart; the second build's date and locale
    dpkg-dev file faketime locales
    # the packages' checks: lintian, hardening-check (devscripts), readelf (binutils), the report
    # on two builds that differ, the autopkgtest
    lintian devscripts binutils diffoscope-minimal autopkgtest
    # the installed program's checks
    desktop-file-utils appstream xvfb openbox x11-utils xdotool fonts-dejavu-core
    # the installed search helper, on a private session bus
    dbus-daemon libglib2.0-bin
)

step() { printf '\n== %s\n' "$*"; }
fail() {
    echo "package.sh: $*" >&2
    exit 1
}

# Everything started here is ended on the way out, whatever happened.
pids=()
tmp=$(mktemp -d)
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap cleanup EXIT
forget() { # pid: a process that has been waited for
    local kept=() pid
    for pid in "${pids[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    pids=("${kept[@]}")
}

# Fails when an ELF file has an RPATH or RUNPATH with an empty entry or a relative one (both
# make the loader search the current directory) or, with --none, when it has one at all.
check_runpath() { # [--none] file...
    local none=0 f path entry
    [ $# -gt 0 ] && [ "$1" = --none ] && { none=1; shift; }
    for f in "$@"; do
        path=$(readelf -d "$f" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
        [ -z "$path" ] && continue
        [ "$none" -eq 1 ] && fail "$f carries the library search path [$path]"
        [[ ":$path:" == *::* ]] && fail "$f has an empty library search path entry: [$path]"
        IFS=: read -r -a entries <<<"$path"
        for entry in "${entries[@]}"; do
            [[ "$entry" == /* || "$entry" == '$ORIGIN'* ]] \
                || fail "$f has a relative library search path entry $entry: [$path]"
        done
    done
}
elf_files() { # folder...: the ELF executables and shared objects under them
    find "$@" -type f \( -perm -u+x -o -name '*.so*' \) -print0 2>/dev/null \
        | xargs -0 -r file -N -F '|' | sed -n 's/|.*ELF.*//p'
}

step "Debian packages"
install_missing "${packages[@]}"
dpkg-checkbuilddeps debian/control || fail "debian/control asks for more than this script installs"

# A locale other than the first build's, made in a private folder: a fresh machine has only C.
locales=$tmp/locales
mkdir -p "$locales"
other_locale=POSIX
if localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" 2>/dev/null; then
    other_locale=de_DE.UTF-8
fi

# Builds a fresh clone of HEAD: the source package and the binary ones beside the clone.
build() { # clone folder, umask, time zone, locale, jobs, date offset for faketime (or "")
    local dir=$1 mask=$2 zone=$3 locale=$4 n=$5 offset=$6 date=()
    [ -n "$offset" ] && date=(faketime "$offset")
    echo "clone $dir, umask $mask, TZ=$zone, LC_ALL=$locale, $n jobs, date ${offset:-now}"
    mkdir -p "$(dirname "$dir")"
    (
        umask "$mask"
        git clone -q --no-hardlinks "$root" "$dir"
        cd "$dir"
        env TZ="$zone" LC_ALL="$locale" LANG="$locale" LOCPATH="$locales" \
            DEB_BUILD_OPTIONS="parallel=$n" MENSURA_WERROR="${MENSURA_WERROR:-OFF}" \
            "${date[@]}" dpkg-buildpackage -us -uc
    ) >"$dir.log" 2>&1 || { tail -n 40 "$dir.log" >&2; fail "dpkg-buildpackage failed in $dir"; }
}

if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "note: the package is built from the committed HEAD; changes not committed are left out"
fi
step "Build the package"
first=$tmp/one/mensura
build "$first" 022 UTC C.UTF-8 "$jobs" ""
step "Build it again, elsewhere and otherwise"
second=$tmp/two/a/longer/path/mensura-src
build "$second" 002 Pacific/Kiritimati "$other_locale" "$(((jobs + 1) / 2))" "+400 days"

step "The two builds give the same bytes"
mapfile -t built_debs < <(cd "$(dirname "$first")" && ls -- *.deb)
[ ${#built_debs[@]} -eq 2 ] || fail "expected mensura and mensura-dbgsym, built: ${built_debs[*]}"
same=1
for name in "${built_debs[@]}"; do
    a=$(dirname "$first")/$name
    b=$(dirname "$second")/$name
    [ -f "$b" ] || fail "the second build wrote no $name"
    sha256sum "$a" "$b"
    if ! cmp -s "$a" "$b"; then
        same=0
        echo "$name differs between the two builds:"
        diffoscope --text - "$a" "$b" || true
    fi
done
[ "$same" -eq 1 ] || fail "two builds of the same commit gave different packages"
echo "both builds gave the same ${built_debs[*]}"

version=$(cd "$first" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
rm -rf "$out_dir"
mkdir -p "$out_dir"
for f in "$(dirname "$first")"/mensura*_"$version"*; do
    cp "$f" "$out_dir/"
done
deb=$(realpath "$out_dir/mensura_${version}_${arch}.deb")
changes=$(realpath "$out_dir/mensura_${version}_${arch}.changes")
[ -f "$deb" ] || fail "no mensura_${version}_${arch}.deb"
[ -f "$out_dir/mensura-dbgsym_${version}_${arch}.deb" ] || fail "no debug symbols package"
[ -f "$out_dir/mensura_${version}.dsc" ] || fail "no source package"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package is not version $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "the package is not for $arch"
dpkg-deb -I "$deb"
# Every file carries the date of the changelog's latest entry, the day the version was made.
changelog_date=$(cd "$first" && dpkg-parsechangelog -S Timestamp)
mtimes=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc | awk '{print $4 " " $5}' \
    | sort -u)
[ "$mtimes" = "$(date -u -d "@$changelog_date" '+%F %T')" ] \
    || fail "the package's files are not all dated $(date -u -d "@$changelog_date" '+%F %T'): $mtimes"
echo "every file in the package is dated $mtimes, as the changelog's latest entry"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' \
    || fail "the package does not depend on the Qt libraries: was dpkg-shlibdeps run?"
dpkg-deb -f "$deb" Recommends | grep -qw 'qt6-wayland' \
    || fail "the package does not recommend qt6-wayland, the Wayland platform plugin"

step "lintian"
# Every tag counts, pedantic and experimental ones too, except those overridden in debian/ with
# their reasons. lintian's advice against running as root is left out, it checks package files
# and runs nothing from them.
lintian --pedantic --display-info --display-experimental \
    --fail-on error,warning,info,pedantic,experimental \
    "$changes" 2> >(grep -v 'running with root privileges' >&2) | tee "$tmp/lintian.txt" \
    || fail "lintian found tags in the packages of $(basename "$changes")"
[ -s "$tmp/lintian.txt" ] && fail "lintian found tags in the packages of $(basename "$changes")"
echo "lintian --pedantic -I -E: no tag on the .dsc, the .debs or the .changes"

step "Library search paths in the build trees"
# Those of the tests' build (build/) too, when there is one.
obj=$(find "$first" -maxdepth 1 -type d -name 'obj-*' | head -n1)
[ -n "$obj" ] || fail "no build tree in $first"
mapfile -t built < <(elf_files "$obj" build)
check_runpath "${built[@]}"
echo "${#built[@]} executables and libraries: no empty or relative RUNPATH entry"

step "hardening-check"
mkdir -p "$tmp/deb"
dpkg-deb -x "$deb" "$tmp/deb"
# Control flow protection needs every object linked to be marked for it, and Debian 12's C
# library start files (crt1.o, crti.o) are not, so no Debian 12 executable has it; Debian 12's
# dpkg-buildflags do not ask for it either.
mapfile -t packaged < <(elf_files "$tmp/deb")
[ ${#packaged[@]} -gt 0 ] || fail "the package carries no executable"
for exe in "${packaged[@]}"; do
    # Every program links the shared C++ run-time library, so that a fix to it reaches them all.
    readelf -d "$exe" | grep -q 'NEEDED.*\[libstdc++\.so\.6\]' \
        || fail "the packaged $(basename "$exe") does not link the shared C++ library"
    flags=(--nocfprotection)
    # hardening-check finds no fortified call in mensura-convert, and there is none to find: its
    # own calls that _FORTIFY_SOURCE could check copy within strings, whose sizes the compiler
    # does not know (lintian, which knows which calls could be checked, has nothing to say).
    # That it was compiled with the flag is read from the build's own commands instead.
    [ "$(basename "$exe")" = mensura-convert ] && flags+=(--nofortify)
    hardening-check "${flags[@]}" "$exe" \
        || fail "the packaged $(basename "$exe") is not built with every hardening flag"
    check_runpath --none "$exe"
done
ninja -C "$obj" -t commands mensura-convert | grep -q -- '-D_FORTIFY_SOURCE=[23]' \
    || fail "mensura-convert is not compiled with _FORTIFY_SOURCE"
echo "the packaged executables carry no RUNPATH"

# A copy installed under any prefix finds its help file through <prefix>/share/mensura.
step "Install under a private prefix: the package carries the same files"
cmake --install "$obj" --prefix "$tmp/prefix" >/dev/null
(cd "$tmp/prefix" && find . \( -type f -o -type l \) -printf '%P\n' | sort) >"$tmp/installed.txt"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./usr/||p' | grep -v -e '/$' -e '^$' \
    | sort >"$tmp/packaged.txt"
diff -u "$tmp/installed.txt" "$tmp/packaged.txt" \
    || fail "the package and cmake --install do not carry the same files (- installed, + packaged)"
echo "the package carries the $(wc -l <"$tmp/installed.txt") files that cmake --install installs"

step "autopkgtest"
# On this machine (the null testbed), against the packages just built. Every test must pass.
# autopkgtest does not wait for another install to let go of the package database, as
# install_missing does, and stops when it finds one under way: it is tried again then, up to
# three times in all.
for try in 1 2 3; do
    status=0
    autopkgtest --summary-file "$tmp/autopkgtest.summary" "$changes" -- null 2>&1 \
        | tee "$tmp/autopkgtest.log" || status=$?
    [ "$status" -eq 0 ] && break
    grep -q -e 'Could not get lock /var/lib/dpkg/' -e 'dpkg frontend lock was locked by another' \
        -e '/var/lib/dpkg/updates contains some files' "$tmp/autopkgtest.log" || break
    [ "$try" -lt 3 ] && { echo "another install held the package database: trying again"; sleep 30; }
done
cat "$tmp/autopkgtest.summary"
[ "$status" -eq 0 ] || fail "autopkgtest failed (status $status)"
for test in smoke convert search; do
    grep -q "^$test  *PASS" "$tmp/autopkgtest.summary" || fail "the $test test did not pass"
done

step "Install the package"
install_package_file "$deb"
[ "$(dpkg-query -W -f='${Version}' mensura)" = "$version" ] || fail "mensura $version not installed"

step "Validate the desktop entry and the metainfo"
desktop=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop"
echo "desktop-file-validate: $desktop is valid"
# Pedantic, and clean but for the upper-case letters of the reverse-DNS id, which the desktop
# entry, the window and the session bus share.
appstreamcli validate --pedantic --no-net "$metainfo" | tee "$tmp/appstream.txt" \
    || fail "appstreamcli found errors in $metainfo"
if grep -E '^[EWIP]: ' "$tmp/appstream.txt" | grep -v ' cid-contains-uppercase-letter '; then
    fail "appstreamcli found issues in $metainfo"
fi
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\" date=\"$(date -u -d "@$changelog_date" +%F)\"" "$metainfo" \
    || fail "the metainfo has no release $version dated as the changelog's entry"
# An address in the metainfo is one that a software centre shows: none that nothing shows to exist.
if grep -n -E '<url|<screenshots?|https?://' "$metainfo"; then
    fail "the metainfo names an address"
fi
grep -qx 'Exec=mensura' "$desktop" || fail "the desktop entry does not start mensura"
# Software centres find a program by the binaries its metainfo says it provides: all of them.
while IFS= read -r exe; do
    grep -q "<binary>$(basename "$exe")</binary>" "$metainfo" \
        || fail "the metainfo does not list the installed $exe under <provides>"
done < <(dpkg -L mensura | grep '^/usr/bin/.')

# Software centres find Mensura by the words their users type, as AppStream's own search does.
appstreamcli refresh-cache --force >/dev/null
for word in celsius fahrenheit feet inches gallons imperial; do
    appstreamcli search "$word" | grep -q "$app_id" \
        || fail "appstreamcli search $word does not find $app_id"
done
echo "appstreamcli search finds $app_id for celsius, fahrenheit, feet, inches, gallons, imperial"

step "Installed files"
check_file() { [ -s "$1" ] || fail "missing $1"; }
check_file /usr/bin/mensura
check_file /usr/share/mensura/metrika.hlp
check_file /usr/share/man/man1/mensura.1.gz
check_file /usr/bin/mensura-convert
check_file /usr/share/man/man1/mensura-convert.1.gz
check_file /usr/share/doc/mensura/copyright
check_file /usr/share/doc/mensura/changelog.gz
gzip -t /usr/share/man/man1/mensura.1.gz /usr/share/man/man1/mensura-convert.1.gz \
    /usr/share/doc/mensura/changelog.gz
zcat /usr/share/doc/mensura/changelog.gz | head -n1 | grep -q "^mensura ($version) " \
    || fail "the changelog's latest entry is not $version"
icon=$(sed -n 's/^Icon=//p' "$desktop")
check_file "/usr/share/icons/hicolor/scalable/apps/$icon.svg"
for size in "${icon_sizes[@]}"; do
    png=/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    check_file "$png"
    # The PNG header: the signature, then width and height as 32-bit big-endian numbers.
    read -r -a header < <(od -An -tu1 -N24 "$png" | tr -s ' \n' ' '; echo)
    [ "${header[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || fail "$png is not a PNG"
    width=$(((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19]))
    height=$(((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23]))
    if [ "$width" -ne "$size" ] || [ "$height" -ne "$size" ]; then
        fail "$png is $width x $height, not $size x $size"
    fi
done
echo "help file, man pages, copyright, changelog and icons (scalable, ${icon_sizes[*]} px) are installed"

step "The installed /usr/bin/mensura-convert"
# The command line needs no desktop: no DISPLAY, and no Qt library among what it loads.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/mensura-convert 10 ft m)" = 3.048 ] \
    || fail "mensura-convert 10 ft m does not print 3.048"
if ldd /usr/bin/mensura-convert | grep -q 'libQt'; then
    fail "mensura-convert loads Qt"
fi
man -l /usr/share/man/man1/mensura-convert.1.gz >/dev/null 2>"$tmp/man.log" \
    && ! [ -s "$tmp/man.log" ] || { cat "$tmp/man.log" >&2; fail "man mensura-convert warns"; }
echo "mensura-convert answers 3.048 without Qt, and its man page reads cleanly"

step "Headless X server and window manager"
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
[ -s "$tmp/display" ] || fail "Xvfb gave no display"
DISPLAY=":$(head -n1 "$tmp/display")"
export DISPLAY
# openbox keeps a log in its cache folder: a private one, not the user's.
mkdir -p "$tmp/openbox-cache"
XDG_CACHE_HOME="$tmp/openbox-cache" openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || {
    cat "$tmp/openbox.log" "$tmp/xvfb.log" >&2
    fail "openbox did not start"
}
echo "display $DISPLAY with openbox"

# Starts a mensura with a fresh home folder; sets $app_pid and $main_window.
start_mensura() { # executable, home folder, extra environment...
    local exe=$1 home=$2
    shift 2
    mkdir -p "$home/.config" "$home/run"
    chmod 700 "$home/run"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_DIRS -u XDG_CONFIG_DIRS \
        HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
        "$@" "$exe" >"$home/mensura.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    main_window=$(timeout 15 xdotool search --all --sync --onlyvisible --pid "$app_pid" \
        --name '^Mensura$' | head -n1) || true
    if [ -z "$main_window" ]; then
        cat "$home/mensura.log" >&2
        fail "$exe showed no window titled Mensura"
    fi
}

# F1 opens the manual in the help window (a normal window; the message about a missing help
# file would be a dialog).
check_help() { # home folder
    xdotool windowactivate --sync "$main_window"
    xdotool key F1
    local help
    help=$(timeout 15 xdotool search --all --sync --onlyvisible --pid "$app_pid" \
        --name '^Mensura Help$' | head -n1) || true
    [ -n "$help" ] || { cat "$1/mensura.log" >&2; fail "F1 opened no help window"; }
    xprop -id "$help" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' \
        || fail "the help file was not found: $(xprop -id "$help" _NET_WM_WINDOW_TYPE)"
}

# File > Exit (Ctrl+X) ends the program, which writes its settings.
exit_mensura() { # home folder
    xdotool windowactivate --sync "$main_window"
    xdotool key ctrl+x
    local status=0
    for _ in $(seq 150); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "mensura is still running after Ctrl+X"
    wait "$app_pid" || status=$?
    forget "$app_pid"
    [ "$status" -eq 0 ] || { cat "$1/mensura.log" >&2; fail "mensura exited with status $status"; }
    grep -q '^\[AppState\]' "$1/.config/UnitDesk.ini" \
        || fail "mensura did not write $1/.config/UnitDesk.ini"
}

step "Start the installed /usr/bin/mensura"
home=$tmp/home
start_mensura /usr/bin/mensura "$home"
# Desktops match the window to its desktop entry through the window class.
wm_class=$(xprop -id "$main_window" WM_CLASS)
echo "window $main_window: $wm_class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ "$wm_class" == *", \"$startup_class\"" ]] \
    || fail "the window class is not StartupWMClass=$startup_class of the desktop entry"
# The window icon comes from the PNGs rendered at build time.
# Qt may set the property a moment after the window maps on a busy machine: give it a few seconds.
# Read whole: grep -q would stop reading the long icon data, and xprop die of the broken pipe.
has_icon() { [[ $(xprop -id "$main_window" _NET_WM_ICON 2>/dev/null) == '_NET_WM_ICON(CARDINAL)'* ]]; }
for _ in $(seq 50); do has_icon && break; sleep 0.1; done
has_icon || { xprop -id "$main_window" >&2; fail "the window has no icon"; }
check_help "$home"
echo "F1 shows the installed help file"
exit_mensura "$home"
echo "Ctrl+X closed mensura, which wrote ~/.config/UnitDesk.ini:"
cat "$home/.config/UnitDesk.ini"

step "Start the copy under the private prefix"
# No data folders to search, so only <prefix>/share/mensura beside the executable can serve.
home=$tmp/home-prefix
mkdir -p "$tmp/no-data"
start_mensura "$tmp/prefix/bin/mensura" "$home" XDG_DATA_DIRS="$tmp/no-data" \
    XDG_DATA_HOME="$tmp/no-data"
check_help "$home"
echo "F1 shows $tmp/prefix/share/mensura/metrika.hlp"
exit_mensura "$home"

step "The installed search helper, as the desktops find it"
# The bus starts the helper from its installed service file; GNOME Shell and KRunner find it
# through their files, which name the same bus name and the helper's objects.
search_name=io.github.mensura.Mensura.SearchProvider
service=/usr/share/dbus-1/services/$search_name.service
provider=/usr/share/gnome-shell/search-providers/$app_id.search-provider.ini
runner=/usr/share/krunner/dbusplugins/mensura-krunner.desktop
for f in "$service" "$provider" "$runner"; do check_file "$f"; done
grep -qx "Name=$search_name" "$service" || fail "$service does not name $search_name"
helper=/usr/libexec/mensura/mensura-search
grep -qx "Exec=$helper" "$service" || fail "$service does not start $helper"
[ -x "$helper" ] || fail "$helper is not installed"
grep -qx "DesktopId=$app_id.desktop" "$provider" || fail "$provider names another desktop entry"
grep -qx "BusName=$search_name" "$provider" || fail "$provider names another bus name"
grep -qx "X-Plasma-DBusRunner-Service=$search_name" "$runner" \
    || fail "$runner names another bus name"
home=$tmp/home-search
mkdir -p "$home/run"
chmod 700 "$home/run"
cat >"$tmp/search.sh" <<'SEARCH'
set -euo pipefail
gnome=(--dest io.github.mensura.Mensura.SearchProvider
    --object-path "$(sed -n 's/^ObjectPath=//p' "$1")")
krunner=(--dest io.github.mensura.Mensura.SearchProvider
    --object-path "$(sed -n 's/^X-Plasma-DBusRunner-Path=//p' "$2")")
gdbus call --session "${gnome[@]}" \
    --method org.gnome.Shell.SearchProvider2.GetResultMetas "['10 ft to m']"
gdbus call --session "${krunner[@]}" --method org.kde.krunner1.Match "'10 ft to m'"
# Mensura itself, found from the helper's own folder.
gdbus call --session "${gnome[@]}" --method org.gnome.Shell.SearchProvider2.LaunchSearch "['x']" 0
for _ in $(seq 300); do
    [ "$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner io.github.mensura.Mensura)" = "(true,)" ] \
        && break
    sleep 0.1
done
for name in io.github.mensura.Mensura io.github.mensura.Mensura.SearchProvider; do
    pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name") || exit 1
    pid=${pid#(uint32 }
    kill "${pid%,)}"
done
SEARCH
search=$(env -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$home/run" XDG_DATA_DIRS=/usr/share \
    timeout 120 dbus-run-session -- bash "$tmp/search.sh" "$provider" "$runner" 2>"$tmp/search.log") \
    || { cat "$tmp/search.log" >&2; fail "the installed search helper did not answer"; }
echo "$search"
grep -qF "'name': <'10 Feet'>" <<<"$search" || fail "GNOME Shell's search has no answer"
grep -qF "'10 Feet = 3.048 Meters'" <<<"$search" || fail "KRunner's search has no answer"
echo "the installed helper answers both desktops and starts the installed mensura"

step "Installed size"
files=()
while IFS= read -r f; do
    [ -f "$f" ] && [ ! -L "$f" ] && files+=("$f")
done < <(dpkg -L mensura)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "files: ${#files[@]}, $(du -ck "${files[@]}" | tail -n1 | cut -f1) KiB on disk"
echo "Installed-Size: $(dpkg-query -W -f='${Installed-Size}' mensura) KiB"
