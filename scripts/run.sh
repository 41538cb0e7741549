#!/usr/bin/env bash
# Installs the packages, builds, and runs the client on the demo content.
# Usage: scripts/run.sh [client options...]   (default: 300 frames)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build
bash "$root/scripts/install.sh"
bash "$root/scripts/build.sh" "$dir"
if [ $# -eq 0 ]; then set -- --frames 300; fi
exec "$dir/app/main/kvl-client" "$@"
