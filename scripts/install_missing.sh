# Sourced by the build and CI scripts: the Debian packages Mensura needs, and the one way they are
# installed.
#
#   install_missing PACKAGE...    installs those of the packages that are not installed yet
#   install_package_file DEB      installs (or reinstalls) a package file and what it depends on
#
# Both use apt-get as root or through sudo, wait for another install's lock rather than failing,
# and read the package lists first when there are none (a fresh image often ships without them)
# or when an install fails, as it does when the lists are too old to name a package or a file
# that is still on the mirror. Nothing is asked of a user who already has every package.

# Building and running the program; po4a and gettext translate the manual pages, the desktop
# entry and the metainfo at build time.
mensura_build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev libxkbcommon-dev libxcb1-dev
    qt6-tools-dev qt6-l10n-tools
    po4a gettext
)
# Building and running the tests and benchmarks, beside the above: the window tests compare
# text against one known font, the accessibility test takes Qt's private headers, and the
# single-instance test starts the program again and again on a private X display and bus; the
# search helper's test calls it with gdbus (libglib2.0-bin) and reads the selections with xclip;
# the translations' test validates what it builds (desktop-file-utils, appstream, man-db); the
# settings files' test gives the program a home of its own in the password database through
# nss_wrapper, and the Wayland position test runs it on a headless weston.
mensura_test_packages=(
    libgtest-dev libbenchmark-dev qt6-base-private-dev fonts-dejavu-core
    xvfb openbox xdotool x11-utils dbus-daemon python3-dbus locales xclip libglib2.0-bin
    qt6-translations-l10n libnss-wrapper weston qt6-wayland
    desktop-file-utils appstream man-db
)

# apt-get ARGS... as root, through sudo when needed.
_mensura_apt_get() {
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Not root, and there is no sudo to run: apt-get $*" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 -o Acquire::Retries=3 "$@"
}

# True when apt has no package list at all.
_mensura_apt_lists_empty() {
    local lists=/var/lib/apt/lists/
    eval "$(apt-config shell lists Dir::State::Lists/d 2>/dev/null)"
    ! compgen -G "${lists%/}/*_Packages*" >/dev/null
}

# apt-get install ARGS..., reading the package lists first when there are none, and once more
# when the install fails.
_mensura_apt_install() {
    if _mensura_apt_lists_empty; then
        echo "Reading the package lists (there are none yet)"
        _mensura_apt_get update -qq || return 1
    fi
    _mensura_apt_get install -y -qq "$@" && return 0
    echo "The install failed; reading the package lists again and retrying"
    _mensura_apt_get update -qq || return 1
    _mensura_apt_get install -y -qq "$@"
}

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them as root (apt-get install ${missing[*]}), then try again." >&2
        return 1
    fi
    _mensura_apt_install --no-install-recommends "${missing[@]}"
}

install_package_file() { # path to a .deb
    # apt-get takes a file only as a path (./name.deb), never as a bare name.
    local deb
    deb=$(realpath "$1") || return 1
    echo "Installing the package file $deb"
    _mensura_apt_install --reinstall "$deb"
}
