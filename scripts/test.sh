#!/usr/bin/env bash
# Installs the packages, builds, and runs the whole test suite.
# Usage: scripts/test.sh [BUILD_DIR] [extra cmake -D options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
shift || true
bash "$root/scripts/install.sh"
bash "$root/scripts/build.sh" "$dir" "$@"
ctest --test-dir "$dir" -j "${JOBS:-$(nproc)}" --output-on-failure --timeout 300
