#!/usr/bin/env bash
# Installs the packages, builds, and runs the client on the demo content through the hot update:
# the dev server (and its game peer) on free loopback ports, a first run on a fresh persistent
# folder (takes the patch), a second run on the same folder (already current). After the update
# each run walks the demo's steps, one "demo: <step> ok|FAIL: ..." line each; the script ends
# with a summary of both runs. Extra arguments go to both runs.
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
echo "run.sh: dev server at $base, game peer at $game"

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
  echo "$code" >"$work/$run.code"
  [ "$code" -eq 0 ] || status=$code
done

# One screen: each step of each run with its outcome.
steps="sdk lobby home-window world-map war-map hex-map battle language restart"
echo
echo "==================== demo summary ===================="
for run in first second; do
  log=$work/$run.log
  if grep -q "SMUpdate progress PATCHAPPLY" "$log"; then what="patch applied"; else what="nothing to update"; fi
  echo "$run run ($what):"
  for step in $steps; do
    line=$(grep -a -m1 -E "demo: $step (ok|FAIL): " "$log" | sed -E "s/^.*demo: $step //" || true)
    if [ -z "$line" ]; then
      printf '  %-5s %-13s %s\n' FAIL "$step" "no line logged"
    else
      printf '  %-5s %-13s %s\n' "$(echo "$line" | sed -E 's/:.*//; s/ok/PASS/')" "$step" \
        "$(echo "$line" | sed -E 's/^(ok|FAIL): //')"
    fi
  done
  code=$(cat "$work/$run.code")
  if [ "$code" -eq 0 ] && grep -a -q "demo: slice done" "$log"; then r=PASS; else r=FAIL; fi
  printf '  %-5s %-13s %s\n' "$r" quit "exit $code"
  bad=$(grep -a -c -E "^\[[0-9.]+\] (ERROR|EXCEPTION) " "$log" || true)
  [ "$bad" -eq 0 ] || printf '  %-5s %-13s %s\n' FAIL errors "$bad ERROR or EXCEPTION lines"
done
echo "======================================================"
exit $status
