#!/usr/bin/env bash
# Configures and builds. Usage: scripts/build.sh [BUILD_DIR] [extra cmake -D options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
shift || true
# Ninja keeps the memory-hungry links to a pool of their own (see CMakeLists.txt).
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then export CMAKE_GENERATOR=Ninja; fi
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} "$@"
# CI configures alone first, to start clang-tidy on the compile commands while the build runs.
if [ -n "${KVL_CONFIGURE_ONLY:-}" ]; then exit 0; fi
cmake --build "$dir" -j "${JOBS:-$(nproc)}"
