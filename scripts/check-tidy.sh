#!/usr/bin/env bash
# Runs clang-tidy (the committed .clang-tidy) over the product sources of the layer folders.
#   scripts/check-tidy.sh BUILD_DIR [BASE_REF]
# BUILD_DIR holds compile_commands.json from a configured build. With BASE_REF, only the layers
# with a file changed between BASE_REF and HEAD are checked (all of them when .clang-tidy itself
# changed). Every layer file is also checked for reserved names (check-reserved-names.py). Exits
# non-zero when any finding is reported, after printing them all.
# TIDY_JOBS sets the number of parallel clang-tidy processes (default: all cores).
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 BUILD_DIR [BASE_REF]" >&2
  exit 2
fi
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
build=$(cd "$1" && pwd)
base=${2:-}
jobs=${TIDY_JOBS:-$(nproc)}
tidy=${CLANG_TIDY:-clang-tidy}
if [[ ! -f $build/compile_commands.json ]]; then
  echo "$0: no compile_commands.json in $build (configure the build first)" >&2
  exit 2
fi
cd "$root"

# A unity build's compile commands name its batch units, not the sources: configure (only) a
# companion of the same build with each source alone, and read its commands.
cache=$build/CMakeCache.txt
if grep -q '^KVL_UNITY:BOOL=ON$' "$cache" 2>/dev/null; then
  setting() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }
  opts=(-DKVL_UNITY=OFF)
  for v in CMAKE_BUILD_TYPE CMAKE_C_COMPILER CMAKE_CXX_COMPILER KVL_SANITIZE KVL_TSAN \
    KVL_LIBFUZZER KVL_BUILD_BENCH; do
    value=$(setting "$v")
    [[ -n $value ]] && opts+=("-D$v=$value")
  done
  if ! cmake -S "$root" -B "$build/tidy-db" "${opts[@]}" >"$build/tidy-db.log" 2>&1; then
    cat "$build/tidy-db.log" >&2
    exit 2
  fi
  build=$build/tidy-db
fi

# Reserved identifiers are looked for in our own sources by a script: clang-tidy's check for them
# walks every declaration of the system headers too, and is off in .clang-tidy.
names_status=0
python3 scripts/check-reserved-names.py || names_status=1

# The layer a path belongs to: host/<part>, core/runtime, or a top-level layer folder (whose
# sub-folders belong to it). Anything else (tests, tools, fuzz, bench, scripts...) prints nothing.
layer_of() {
  case $1 in
    host/*/*) local rest=${1#host/}; echo "host/${rest%%/*}" ;;
    core/runtime/*) echo core/runtime ;;
    core/* | util/* | script/* | net/* | content/* | ui/* | battle/* | update/* | maps/* | \
      platform/* | app/* | bindings/* | client/*) echo "${1%%/*}" ;;
  esac
}

declare -A wanted=()
all=1
if [[ -n $base ]]; then
  changed=$(git diff --name-only --no-renames "$base" HEAD)
  if ! grep -qx '.clang-tidy' <<<"$changed"; then
    all=0
    while IFS= read -r f; do
      [[ -z $f ]] && continue
      l=$(layer_of "$f")
      [[ -n $l ]] && wanted[$l]=1
    done <<<"$changed"
  fi
fi

files=()
while IFS= read -r f; do
  # Test, fuzz, benchmark and tool sources inside a layer folder are not product code.
  [[ /$f == */tests/* || /$f == */fuzz/* || /$f == */bench/* || /$f == */tools/* ]] && continue
  l=$(layer_of "$f")
  [[ -z $l ]] && continue
  [[ $all == 1 || -n ${wanted[$l]:-} ]] && files+=("$f")
done < <(git ls-files -- '*.cpp')

if [[ ${#files[@]} -eq 0 ]]; then
  echo "check-tidy: no layer changed since $base; nothing to check"
  exit $names_status
fi

# Files the build does not compile cannot be parsed with the right flags: say so, skip them.
known=$(python3 - "$build/compile_commands.json" <<'EOF'
import json, os, sys
for e in json.load(open(sys.argv[1])):
    print(os.path.realpath(os.path.join(e["directory"], e["file"])))
EOF
)
declare -A in_db=()
while IFS= read -r f; do in_db[$f]=1; done <<<"$known"
checked=()
for f in "${files[@]}"; do
  if [[ -n ${in_db[$root/$f]:-} ]]; then
    checked+=("$f")
  else
    echo "check-tidy: $f is not in compile_commands.json; skipped" >&2
  fi
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The sources of one library go TIDY_BATCH to a unit (1: each alone), sharing the headers' parse.
batch=${TIDY_BATCH:-8}
mapfile -t inputs < <(python3 scripts/tidy-batches.py "$build" "$out" "$batch" "${checked[@]}")
echo "check-tidy: ${#checked[@]} files in ${#inputs[@]} units, $jobs jobs"
# One log per unit keeps parallel output whole; a non-zero exit from any clang-tidy fails the run.
status=0
printf '%s\n' "${inputs[@]}" |
  xargs -P "$jobs" -I{} sh -c \
    'log="$3/$(printf %s "$1" | tr / _).log"; "$4" -p "$2" --quiet "$1" >"$log" 2>&1 || echo "$1" >>"$3/failed"' \
    _ {} "$out/db" "$out" "$tidy" || status=$?

if [[ -s $out/failed || $status -ne 0 ]]; then
  # A finding in a header shows once per file that includes it: print each once, then a tally.
  python3 - "$out" <<'EOF'
import collections, glob, re, sys
head = re.compile(r"^\S.*:\d+:\d+: (error|warning): .*")
blocks, seen = [], set()
for log in sorted(glob.glob(sys.argv[1] + "/*.log")):
    cur = None
    for line in open(log, errors="replace"):
        if head.match(line):
            cur = [line]
            blocks.append(cur)
        elif cur is not None and not re.match(r"^\d+ (warnings?|errors?) (generated|treated)", line):
            cur.append(line)
tally = collections.Counter()
for b in blocks:
    key = b[0]
    if key in seen:
        continue
    seen.add(key)
    sys.stdout.write("".join(b))
    m = re.search(r"\[([^\],]+)[^\]]*\]\s*$", key)
    tally[m.group(1) if m else "compiler"] += 1
print("--- findings by check")
for check, n in tally.most_common():
    print(f"{n:6} {check}")
print(f"check-tidy: {len(seen)} distinct findings")
EOF
  echo "check-tidy: units with findings:"
  sort "$out/failed" | sed 's/^/  /'
  exit 1
fi
if [[ $names_status -ne 0 ]]; then
  exit 1
fi
echo "check-tidy: clean"
