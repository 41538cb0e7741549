#!/usr/bin/env bash
# Fails when a tracked .h/.cpp file differs from what clang-format (the committed .clang-format)
# would make of it, printing the differences (fix with: clang-format -i <file>), and when the unity
# build's list of sources that compile alone (cmake/UnityAlone.cmake) misses one.
set -euo pipefail

cd "$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
format=${CLANG_FORMAT:-clang-format}
files=$(git ls-files -- '*.h' '*.cpp')
if [[ -z $files ]]; then
  echo "check-format: no sources" >&2
  exit 2
fi
echo "check-format: $(wc -l <<<"$files") files, $("$format" --version)"
if ! xargs -d '\n' -P "$(nproc)" -n 50 "$format" --dry-run -Werror <<<"$files"; then
  echo "check-format: files above need clang-format -i" >&2
  exit 1
fi
echo "check-format: clean"
# Not formatting, but as quick and about the sources too: the unity build's list of sources that
# compile alone must cover every file-local name that two sources of a library share.
python3 scripts/check-unity.py
