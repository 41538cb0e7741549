#!/usr/bin/env bash
# Fuzzes every libFuzzer target of a build for a short while, several at a time. Fails when one
# stops on a finding (crash, sanitizer report, leak, time-out, memory limit) and prints its log
# and the input that did it. New inputs go to a scratch corpus; fuzz/corpus/ is only read.
# Usage: scripts/fuzz.sh BUILD_DIR [SECONDS_EACH]   (JOBS: targets at a time, default nproc)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(cd "${1:?usage: scripts/fuzz.sh BUILD_DIR [SECONDS_EACH]}" && pwd)
secs=${2:-20}
jobs=${JOBS:-$(nproc)}
out="$dir/fuzz-run"
rm -rf "$out"
mkdir -p "$out"

targets=("$dir"/fuzz/fuzz_*)
if [ ! -x "${targets[0]}" ]; then
  echo "fuzz: no fuzz targets in $dir/fuzz" >&2
  exit 1
fi
help=$("${targets[0]}" -help=1 2>&1 || true)
if [[ $help != *max_total_time* ]]; then
  echo "fuzz: $dir was not built with libFuzzer (configure with clang and -DKVL_SANITIZE=ON)" >&2
  exit 1
fi

run_one() {
  local exe=$1
  local name=${exe##*/fuzz_}
  local work="$out/$name"
  mkdir -p "$work/corpus"
  local seeds=()
  if [ -d "$root/fuzz/corpus/$name" ]; then seeds=("$root/fuzz/corpus/$name"); fi
  # -timeout and the memory limits are generous: the machine is shared, and a finding must be a
  # fault of the code, not of the load.
  if "$exe" -max_total_time="$secs" -timeout=30 -rss_limit_mb=2560 -malloc_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "${seeds[@]}" \
    >"$work/log" 2>&1; then
    echo "fuzz $name: ok, $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log") runs"
  else
    echo "fuzz $name: FAILED"
    touch "$work/failed"
  fi
}
export -f run_one
export out secs root
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}

status=0
for work in "$out"/*/; do
  [ -e "$work/failed" ] || continue
  status=1
  name=$(basename "$work")
  echo "==== fuzz $name: log (last 80 lines)"
  tail -n 80 "$work/log"
  for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$work"/slow-unit-*; do
    [ -f "$input" ] || continue
    size=$(stat -c %s "$input")
    echo "==== fuzz $name: input $(basename "$input") ($size bytes), base64 (first 64 KiB):"
    head -c 65536 "$input" | base64 -w 76
  done
done
exit $status
