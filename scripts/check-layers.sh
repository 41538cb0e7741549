#!/usr/bin/env bash
# Fails when an #include points up the layer order: every "folder/..." include of a layer's file
# must name the layer itself or a layer its CMake target lists in DEPS, every layer it lists must
# be included somewhere (the DEPS say exactly what the files include), and the DEPS may form no
# cycle. Test folders may include their layer and what lies below it. The layers and their DEPS are read from the CMake
# files, so the check and the link can never disagree.
# Usage: scripts/check-layers.sh [ROOT]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"

# "folder target dep dep ..." per layer, from kvl_layer(), kvl_host_part() and the client's link.
layers=$(
  cat CMakeLists.txt host/CMakeLists.txt client/CMakeLists.txt |
    awk '
      /^[[:space:]]*#/ { next }
      /^(kvl_layer|kvl_host_part)\(/ || /^kvl_link\(kvl_client / { buf = ""; open = 1 }
      open { buf = buf " " $0; if ($0 ~ /\)/) { open = 0; emit(buf) } }
      function emit(s,   n, w, i, out, folder, target, deps) {
        gsub(/[()]/, " ", s)
        n = split(s, w, /[[:space:]]+/)
        i = 1
        while (w[i] == "") i++
        if (w[i] == "kvl_layer") { target = w[i + 1]; folder = w[i + 2] }
        else if (w[i] == "kvl_host_part") { target = "kvl_host_" w[i + 1]; folder = "host/" w[i + 1] }
        else { target = "kvl_client"; folder = "client" }
        deps = ""
        for (i += 2; i <= n; i++)
          if (w[i] ~ /^kvl_/ && w[i] != target && w[i] != "kvl_client") deps = deps " " w[i]
        print folder, target deps
      }'
)

includes() {
  git ls-files -- "$@" | xargs grep -Hn '^#include "' |
    sed -E 's/^([^:]+):([0-9]+):#include "([^"]+)".*/\1 \2 \3/'
}

{
  echo "$layers" | sed 's/^/L /'
  includes '*.h' '*.cpp' | grep -vE '^(tests|fuzz|bench|tools|demo)/' | sed 's/^/P /'
  includes 'tests/*.h' 'tests/*.cpp' | grep -v '^tests/support/' | sed 's/^/T /'
} | awk '
  function layer_of(path,   f, best) {
    best = ""
    for (f in target) if (index(path, f "/") == 1 && length(f) > length(best)) best = f
    return best
  }
  # Everything a target reaches through its DEPS, as " a b c ".
  function closure(t,   seen, todo, n, i, k, parts, d) {
    seen = " " t " "; todo[1] = t; n = 1
    for (i = 1; i <= n; i++) {
      k = split(deps[todo[i]], parts, " ")
      for (d = 1; d <= k; d++)
        if (index(seen, " " parts[d] " ") == 0) { seen = seen parts[d] " "; todo[++n] = parts[d] }
    }
    return seen
  }
  function report(msg) { print "check-layers: " msg > "/dev/stderr"; bad = 1 }
  $1 == "L" {
    target[$2] = $3; list = " "
    for (i = 4; i <= NF; i++) list = list $i " "
    deps[$3] = list; nlayers++
    next
  }
  $1 == "P" {
    own = layer_of($2); dep = layer_of($4)
    if (own == "" || dep == "" || dep == own) next
    t = target[own]; d = target[dep]
    used[t] = used[t] " " d " "
    if (index(deps[t], " " d " ") == 0)
      report($2 ":" $3 " includes \"" $4 "\", but " t " does not list " d " in its DEPS (CMakeLists.txt)")
    next
  }
  $1 == "T" {
    dir = substr($2, 7); sub(/\/[^\/]*$/, "", dir)
    if (dir == "tools") dir = "update"
    own = layer_of(dir "/x"); dep = layer_of($4)
    if (own == "" || dep == "") next
    if (!(own in reach)) reach[own] = closure(target[own])
    if (index(reach[own], " " target[dep] " ") == 0)
      report($2 ":" $3 " includes \"" $4 "\" from above " target[own] ": the test belongs in that layer'"'"'s folder")
    next
  }
  END {
    # DEPS may only point down: a layer that reaches itself closes a cycle.
    for (t in deps) {
      k = split(deps[t], parts, " ")
      for (i = 1; i <= k; i++)
        if (index(closure(parts[i]), " " t " ") > 0)
          report(t " lists " parts[i] ", which reaches " t " again: the DEPS form a cycle")
    }
    for (t in deps) {
      k = split(deps[t], parts, " ")
      for (i = 1; i <= k; i++)
        if (index(used[t], " " parts[i] " ") == 0)
          report(t " lists " parts[i] " in its DEPS, but none of its files includes it")
    }
    if (bad) exit 1
    print "check-layers: " nlayers " layers, no include points up"
  }'
