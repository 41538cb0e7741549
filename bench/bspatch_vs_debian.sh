#!/usr/bin/env bash
# Times `kvl-patch bspatch` beside Debian's `bspatch` on the same 20 MB file and patch.
# Usage: bench/bspatch_vs_debian.sh [path/to/kvl-patch] [runs]
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
ours="${1:-$here/build/tools/kvl-patch}"
runs="${2:-10}"
command -v bsdiff >/dev/null && command -v bspatch >/dev/null || { echo "needs Debian's bsdiff package" >&2; exit 1; }
[ -x "$ours" ] || { echo "no kvl-patch at $ours (build it first)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 20 MiB of random bytes and a copy with 2000 edits (overwrites, inserts, deletes).
python3 - "$work" <<'PY'
import os, random, sys
d = sys.argv[1]
random.seed(20)
old = bytearray(os.urandom(20 << 20))
new = bytearray(old)
for i in range(2000):
    at = random.randrange(len(new) - 400)
    n = random.randrange(10, 200)
    kind = random.random()
    if kind < 0.7:
        new[at:at + n] = os.urandom(n)
    elif kind < 0.85:
        new[at:at] = os.urandom(n)
    else:
        del new[at:at + n]
open(os.path.join(d, "old"), "wb").write(old)
open(os.path.join(d, "new"), "wb").write(new)
PY
echo "making the patch with bsdiff (several seconds)..."
bsdiff "$work/old" "$work/new" "$work/patch"
echo "patch: $(stat -c %s "$work/patch") bytes"

time_runs() {
  local label="$1"; shift
  local best=999999 total=0
  "$@" >/dev/null 2>&1  # warm-up
  for _ in $(seq "$runs"); do
    local t0 t1 ms
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    total=$(( total + ms ))
    [ "$ms" -lt "$best" ] && best=$ms
  done
  cmp -s "$work/out" "$work/new" || { echo "$label: output differs from the new file" >&2; exit 1; }
  rm -f "$work/out"
  printf '%-10s mean %5d ms   best %5d ms   (%d runs)\n' "$label" $(( total / runs )) "$best" "$runs"
}

time_runs Floor_Bspatch bspatch "$work/old" "$work/out" "$work/patch"
time_runs Ours_Bspatch "$ours" bspatch "$work/old" "$work/out" "$work/patch"
