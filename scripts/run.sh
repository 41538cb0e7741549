#!/usr/bin/env bash
# Installs the packages, builds, and runs the client on the demo content through the hot update:
# the dev server on a free loopback port, a first run on a fresh persistent folder (takes the
# patch), a second run on the same folder (already current). Extra arguments go to both runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build
bash "$root/scripts/install.sh"
bash "$root/scripts/build.sh" "$dir"

work=$(mktemp -d)
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/server.out"
"$dir/tools/kvl-devserver" --root "$dir/demo/site" --host 127.0.0.1 --port 0 \
  --quiet >"$work/server.out" &
server_pid=$!
read -r -t 10 _ base _ game <"$work/server.out" || { echo "run.sh: the dev server did not start" >&2; exit 1; }
echo "run.sh: dev server at $base"

status=0
for run in first second; do
  set +e
  "$dir/client/kvl-client" --persistent "$work/persistent" --appinfo "$base/appinfo" \
    --seconds 60 "$@" | tee "$work/$run.log"
  code=${PIPESTATUS[0]}
  set -e
  if grep -q "running on patched content" "$work/$run.log"; then content=patched; else content=packaged; fi
  if grep -q "SMUpdate progress PATCHAPPLY" "$work/$run.log"; then path="patch applied"; else path="nothing to update"; fi
  echo "run.sh: $run run: exit $code, $path, scripts on $content content"
  [ "$code" -eq 0 ] || status=$code
done
exit $status
