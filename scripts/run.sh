#!/usr/bin/env bash
# Builds the program, optimised as the test command builds it, and starts it;
# arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRVAK_BUILD_TESTS=OFF \
    -DMIRVAK_WERROR=ON >/dev/null
cmake --build build/run --target mirvak
exec build/run/program/mirvak "$@"
