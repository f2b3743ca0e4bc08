#!/usr/bin/env bash
# Builds the program optimised, without tests, with Debian's own build flags,
# makes the Debian package build/package/mirvak_<version>-<revision>_amd64.deb
# of what `cmake --install` installs, and checks it: lintian must report no
# error and no warning, desktop-file-validate nothing at all about the menu
# entry inside it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

# Hardened as Debian builds its packages: stack protector, fortified C
# library calls, read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build/deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRVAK_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build build/deb
rm -rf build/package
(cd build/deb && cpack -G DEB -B "$PWD/../package")
rm -rf build/package/_CPack_Packages
deb=$(ls build/package/mirvak_*.deb)

echo "== lintian"
lintian --fail-on error,warning "$deb"

echo "== desktop-file-validate"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for entry in "$unpacked"/usr/share/applications/*.desktop; do
    report=$(desktop-file-validate "$entry" 2>&1) || true
    if [ -n "$report" ]; then
        echo "$report" >&2
        echo "desktop-file-validate reports the lines above on ${entry#"$unpacked"}" >&2
        exit 1
    fi
done

echo "$deb"
