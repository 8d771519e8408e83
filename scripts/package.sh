#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Pause WELL (media included) and makes its
# Debian package: build/pausewell_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# A new build folder leaves the tests out, as scripts/run.sh does; an existing one
# keeps its choice.
options=()
[ -f build/CMakeCache.txt ] || options+=(-DPAUSEWELL_BUILD_TESTS=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}"
cmake --build build -j"$(nproc)"
(cd build && cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' build/CMakeCache.txt)
echo "Package: build/pausewell_${version}_amd64.deb"
