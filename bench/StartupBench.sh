#!/usr/bin/env bash
# Start-up figures of the built client on the demo against the dev server: frames from the
# version file's arrival to Main, the longest frame while the full check verifies a large
# tree, and that check's throughput. Usage: bench/StartupBench.sh [build dir] [tree MB]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
mb=${2:-200}
client=$dir/app/main/kvl-client
server=$dir/tools/kvl-devserver
patch=$dir/tools/kvl-patch
for f in "$client" "$server" "$patch" "$dir/demo/site/version.xml"; do
  [ -e "$f" ] || { echo "StartupBench: $f is missing; build the client, tools and demo first" >&2; exit 1; }
done

work=$(mktemp -d)
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A heartbeat every frame, and a watch that ends the run soon after the scripts start.
make_data() {
  cp -r "$dir/demo/data" "$1"
  sed -i -e 's/"every": 30/"every": 1/' "$1/scenes/GameMain.scene.json"
}

start_server() {
  mkfifo "$work/server.out.$2"
  "$server" --root "$1" --host 127.0.0.1 --port 0 --quiet >"$work/server.out.$2" &
  server_pid=$!
  read -r -t 10 _ base _ <"$work/server.out.$2" || { echo "StartupBench: no dev server" >&2; exit 1; }
}

# Runs the client and stamps each line it prints with the wall clock in microseconds.
run_client() {
  stdbuf -oL "$client" --data "$1" --persistent "$2" --appinfo "$base/appinfo" --seconds 300 |
    while IFS= read -r line; do
      printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"
    done >"$3"
}

# 1. The demo as shipped: the patch path, frames from the version file to Main.
make_data "$work/data1"
start_server "$dir/demo/site" 1
run_client "$work/data1" "$work/p1" "$work/run1.log"
kill "$server_pid" 2>/dev/null || true
wait "$server_pid" 2>/dev/null || true
server_pid=
frames=$(awk '
  / GameMain: frame / { frame = $NF }
  / SMUpdate progress / { st = $0; sub(/.*SMUpdate progress /, "", st); split(st, a, " ") }
  / SMUpdate progress / && a[1] != "VERSION" && arrived == "" { arrived = frame }
  /demo Main:/ && main == "" { main = frame }
  END { if (arrived == "" || main == "") print "n/a"; else print main - arrived }' "$work/run1.log")

# 2. A large tree without an installed fingerprint: the full check verifies every byte of it.
make_data "$work/data2"
site=$work/site
cp -r "$dir/demo/site" "$site"
mkdir -p "$work/data2/android/big" "$site/res/latest/big"
per=$(((mb + 19) / 20))
for i in $(seq 1 20); do
  head -c "$((per * 1024 * 1024))" /dev/urandom >"$work/data2/android/big/blob$i.bin"
  cp "$work/data2/android/big/blob$i.bin" "$site/res/latest/big/"
done
rm -f "$work/data2/android/_fingerprint" "$site/res/latest/_fingerprint"
"$patch" fingerprint "$site/res/latest" >/dev/null
start_server "$site" 2
run_client "$work/data2" "$work/p2" "$work/run2.log"
read -r longest verify_ms < <(awk '
  { t = $1 }
  / GameMain: frame / && inverify { if (last != "" && t - last > longest) longest = t - last; last = t }
  / SMUpdate progress FULLVERIFY/ && start == "" { start = t; inverify = 1; last = t }
  / SMUpdate progress / { st = $0; sub(/.*SMUpdate progress /, "", st); split(st, a, " ") }
  / SMUpdate progress / && a[1] != "FULLVERIFY" && inverify { stop = t; inverify = 0 }
  END { if (start == "" || stop == "") print "n/a n/a"; else printf "%.1f %.1f\n", longest / 1000, (stop - start) / 1000 }' "$work/run2.log")

echo "frames from the version file to Main: $frames"
echo "longest frame during FULLVERIFY of $((per * 20)) MB: ${longest} ms"
if [ "$verify_ms" != "n/a" ]; then
  awk -v mb="$((per * 20))" -v ms="$verify_ms" 'BEGIN { printf "full verify: %.1f MB/s (%.0f ms)\n", mb / (ms / 1000), ms }'
else
  echo "full verify: n/a (no FULLVERIFY seen)"
fi
