#!/usr/bin/env bash
# Builds the program optimised, without tests, and makes the Debian package
# build/package/mirvak_<version>_amd64.deb of what `cmake --install` installs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

cmake -S . -B build/deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRVAK_BUILD_TESTS=OFF >/dev/null
cmake --build build/deb
rm -rf build/package
(cd build/deb && cpack -G DEB -B "$PWD/../package")
rm -rf build/package/_CPack_Packages
ls build/package/*.deb
