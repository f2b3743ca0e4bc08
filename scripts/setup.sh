# Shared set-up of the run and test scripts: installs the Debian packages that
# are missing. Sourced, not run.

# ensure_packages PACKAGE... installs those not yet installed, with sudo
# unless running as root.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    libxcb-xkb-dev
    libqt6svg6 fonts-dejavu-core)
# What the tests and benchmarks need besides; poppler-utils reads back the
# text of the worksheets and slides, the last five check the installed
# desktop entry, AppStream data, manual page and file type.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libabsl-dev xvfb xauth xdotool imagemagick poppler-utils
    desktop-file-utils appstream groff-base libxml2-utils shared-mime-info)
# What making the Debian package needs besides building: dpkg-shlibdeps
# finds the libraries' packages and dpkg-buildflags gives Debian's build
# flags, CPack uses file to find the programs; lintian and
# desktop-file-validate check the package.
PACKAGE_PACKAGES=(dpkg-dev file lintian desktop-file-utils)
# What the fuzz targets need: clang with libFuzzer and the sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
