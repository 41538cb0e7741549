#!/usr/bin/env python3
"""Groups product sources into batches for clang-tidy, as unity units group them for the compiler.

clang-tidy's checks walk the whole translation unit, system headers included, so one unit that
includes several sources of a library parses and matches the shared headers once instead of once
per source. Each source's own findings are still reported: .clang-tidy's HeaderFilterRegex takes
the included .cpp files like headers. Sources listed in cmake/UnityAlone.cmake clash with
another file's local names and stay alone.

Usage: scripts/tidy-batches.py BUILD_DIR OUT_DIR BATCH FILE...
Writes OUT_DIR/db/compile_commands.json (the build's commands plus one per batch unit, in
OUT_DIR/units/) and prints the files to run clang-tidy on, one per line.
"""

import json
import os
import re
import shlex
import sys
from collections import defaultdict
from pathlib import Path


def alone_list(root):
    text = (root / "cmake" / "UnityAlone.cmake").read_text()
    m = re.search(r"set\(KVL_UNITY_ALONE\s(.*?)\)", text, re.S)
    return set(m.group(1).split()) if m else set()


def main(argv):
    build, out, batch = Path(argv[1]), Path(argv[2]), int(argv[3])
    files = argv[4:]
    root = Path(__file__).resolve().parent.parent
    db = json.loads((build / "compile_commands.json").read_text())
    by_path = {os.path.realpath(os.path.join(e["directory"], e["file"])): e for e in db}
    alone = alone_list(root)

    groups = defaultdict(list)
    inputs = []
    for f in files:
        entry = by_path[os.path.realpath(root / f)]
        m = re.search(r"CMakeFiles/([^/\s]+)\.dir/", entry["command"])
        if batch <= 1 or f in alone or not m:
            inputs.append(f)
        else:
            groups[m.group(1)].append(f)

    units = out / "units"
    units.mkdir(parents=True, exist_ok=True)
    extra = []
    for target, members in sorted(groups.items()):
        members.sort()
        for i in range(0, len(members), batch):
            part = members[i:i + batch]
            if len(part) == 1:
                inputs.append(part[0])
                continue
            unit = units / f"{target}_{i // batch}.cpp"
            # The includes of .cpp files are the point here, not a mistake to report.
            unit.write_text("".join(
                f'#include "{root / p}"  // NOLINT(bugprone-suspicious-include)\n' for p in part))
            first = by_path[os.path.realpath(root / part[0])]
            args = shlex.split(first["command"])
            src = first["file"]
            args = [str(unit) if a == src else a for a in args]
            extra.append({"directory": first["directory"], "command": shlex.join(args),
                          "file": str(unit)})
            inputs.append(str(unit))

    (out / "db").mkdir(parents=True, exist_ok=True)
    (out / "db" / "compile_commands.json").write_text(json.dumps(db + extra))
    print("\n".join(inputs))


if __name__ == "__main__":
    main(sys.argv)
