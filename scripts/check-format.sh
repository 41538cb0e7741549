#!/usr/bin/env bash
# Fails when a tracked .h/.cpp file differs from what clang-format (the committed .clang-format)
# would make of it, printing the differences. Fix with: clang-format -i <file>.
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
