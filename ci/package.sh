#!/usr/bin/env bash
# CI: build the Debian package, check it, install it and check the installed program.
#
#   ci/package.sh
#
# Builds Release with Debian's hardening flags into build-package/, runs cpack, checks the
# package with lintian (any error or warning fails) and the executable with hardening-check,
# checks that no executable carries a RUNPATH that reaches outside the system's libraries,
# installs mensura_<version>_<arch>.deb with apt-get, validates the installed desktop entry and
# AppStream metainfo, checks the installed files, then starts /usr/bin/mensura on a headless X
# server with a window manager and a fresh home folder, opens its help, closes it with
# File > Exit (Ctrl+X) and checks that it saved its settings. A copy installed under a private
# prefix must find its help file too. The installed search helper must answer GNOME Shell and
# KRunner on a private session bus that starts it from its installed service file, and start the
# installed mensura. Works on a fresh Debian 12 machine as root or as a user
# with sudo; the package stays installed.
#
# Set MENSURA_JOBS to limit the parallel compile jobs (default: the number of processors), and
# MENSURA_WERROR=ON to turn warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-package
app_id=io.github.mensura.Mensura
icon_sizes=(16 22 24 32 48 64 128 256)

. scripts/install_missing.sh
packages=(
    "${mensura_build_packages[@]}"
    # cpack: dpkg-shlibdeps, and file to tell the executables apart; dpkg-buildflags
    dpkg-dev file
    # the package's checks: lintian, hardening-check (devscripts), readelf (binutils)
    lintian devscripts binutils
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

step "Build with Debian's hardening flags"
# hardening=+all adds immediate binding (bindnow) to Debian 12's default flags. Fortify level 3
# (GCC 12, glibc 2.36) sizes buffers at run time as well; at level 2 none of Mensura's own calls
# has a size known when compiling, so nothing would be checked.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CPPFLAGS_MAINT_APPEND="-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
echo "CXXFLAGS: $cxxflags"
echo "LDFLAGS: $ldflags"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DMENSURA_WERROR="${MENSURA_WERROR:-OFF}" \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
cmake --build "$build_dir" -j "${MENSURA_JOBS:-$(nproc)}"

step "Library search paths in the build trees"
# Those of the tests' build (build/) too, when there is one.
mapfile -t built < <(elf_files "$build_dir" build)
check_runpath "${built[@]}"
echo "${#built[@]} executables and libraries: no empty or relative RUNPATH entry"

step "Package"
rm -f "$build_dir"/mensura_*.deb
(cd "$build_dir" && cpack)
debs=("$build_dir"/mensura_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack wrote no single mensura_*.deb"
fi
deb=$(realpath "${debs[0]}")
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "mensura_${version}_${arch}.deb" ] || fail "unexpected name $deb"
[ "$arch" = "$(dpkg --print-architecture)" ] || fail "architecture $arch"
dpkg-deb -I "$deb"
# Without dpkg-shlibdeps cpack quietly leaves out the libraries.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' \
    || fail "the package does not depend on the Qt libraries: was dpkg-shlibdeps run?"
dpkg-deb -f "$deb" Recommends | grep -qw 'qt6-wayland' \
    || fail "the package does not recommend qt6-wayland, the Wayland platform plugin"

step "lintian"
# At Debian 12's defaults; any error or warning fails. lintian's advice against running as
# root is left out, it checks a package file and runs nothing from it.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) \
    || fail "lintian found errors or warnings in $(basename "$deb")"
echo "lintian: no error and no warning"

step "hardening-check"
mkdir -p "$tmp/deb"
dpkg-deb -x "$deb" "$tmp/deb"
# Control flow protection needs every object linked to be marked for it, and Debian 12's C
# library start files (crt1.o, crti.o) are not, so no Debian 12 executable has it; Debian 12's
# dpkg-buildflags do not ask for it either.
for exe in usr/bin/mensura usr/libexec/mensura/mensura-search; do
    hardening-check --nocfprotection "$tmp/deb/$exe" \
        || fail "the packaged $exe is not built with every hardening flag"
    check_runpath --none "$tmp/deb/$exe"
done
echo "the packaged mensura and mensura-search carry no RUNPATH"

# A copy installed under any prefix finds its help file through <prefix>/share/mensura.
step "Install under a private prefix"
cmake --install "$build_dir" --prefix "$tmp/prefix"

step "Install the package"
install_package_file "$deb"
[ "$(dpkg-query -W -f='${Version}' mensura)" = "$version" ] || fail "mensura $version not installed"

step "Validate the desktop entry and the metainfo"
desktop=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop"
echo "desktop-file-validate: $desktop is valid"
appstreamcli validate --no-net "$metainfo"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" \
    || fail "the metainfo has no release $version"
grep -qx 'Exec=mensura' "$desktop" || fail "the desktop entry does not start mensura"

step "Installed files"
check_file() { [ -s "$1" ] || fail "missing $1"; }
check_file /usr/bin/mensura
check_file /usr/share/mensura/metrika.hlp
check_file /usr/share/man/man1/mensura.1.gz
check_file /usr/share/doc/mensura/copyright
check_file /usr/share/doc/mensura/changelog.gz
gzip -t /usr/share/man/man1/mensura.1.gz /usr/share/doc/mensura/changelog.gz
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
echo "help file, man page, copyright, changelog and icons (scalable, ${icon_sizes[*]} px) are installed"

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
openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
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
has_icon() { xprop -id "$main_window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL)'; }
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
