#!/usr/bin/env python3
"""Lists the library sources that must compile alone in a unity build (cmake/UnityAlone.cmake).

In one unit, the file-local names of its sources meet. Two definitions of one name with the same
signature fail to compile, but two overloads would compile and a call could quietly take the other
file's; a file-scope using-directive reaches every later source of the unit. So a source is
flagged when it declares, at namespace scope inside an anonymous namespace or as static, a name
that another source of the same library declares too (the first source in order may stay in a
batch), when it has a using-directive outside a function, or when it leaves a macro defined.
Clashes of other kinds (local types, ambiguous names) fail the unity build itself, and the files
listed for them stay listed.

Usage: scripts/check-unity.py [--list]
Prints the flagged sources that cmake/UnityAlone.cmake lacks and exits 1 if there are any; with
--list prints every flagged source.
"""

import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

TOKEN = re.compile(
    r"""(?P<raw>R"(?P<delim>[^()\\\s]{0,16})\()"""
    r"""|(?P<pp>^[ \t]*\#(?:[^\n\\]|\\.)*)"""
    r"""|(?P<lc>//[^\n]*)"""
    r"""|(?P<bc>/\*.*?\*/)"""
    r"""|(?P<str>"(?:\\.|[^"\\\n])*")"""
    r"""|(?P<chr>'(?:\\.|[^'\\\n])+')"""
    r"""|(?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)"""
    r"""|(?P<id>[A-Za-z_]\w*)"""
    r"""|(?P<op>::|[{}()\[\];=<>,])""",
    re.S | re.M,
)
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype", "static_cast",
            "reinterpret_cast", "const_cast", "dynamic_cast", "noexcept", "operator", "requires",
            "static_assert", "alignas", "catch", "throw", "new", "delete", "typeid"}


def tokens(text):
    pos = 0
    while True:
        m = TOKEN.search(text, pos)
        if not m:
            return
        if m.group("raw") is not None:
            end = text.find(")" + m.group("delim") + '"', m.end())
            pos = len(text) if end < 0 else end + len(m.group("delim")) + 2
            yield "str", ""
            continue
        pos = m.end()
        kind = m.lastgroup
        if kind in ("lc", "bc"):
            continue
        yield kind, m.group(0)


class Names(set):
    """The internal names a file declares; .public holds its public free functions. What is declared
    in a named namespace waits in .scoped ({namespace path: Names}), with .namespaces the paths
    the file opens and .usings those holding a using-directive: a namespace that only this file
    of its library opens keeps its names and using-directives to itself (the file's functions
    name it in a using-directive of their own), anything else is resolved() into the file's."""

    def __init__(self):
        super().__init__()
        self.public = set()
        self.scoped = {}
        self.namespaces = set()
        self.usings = set()
        self.directed = set()  # last names of every namespace a using-directive names

    def resolved(self, shared):
        """The names that meet the other files' (namespaces in `shared` are opened by others
        too), whether a using-directive reaches them, and the names kept in own namespaces."""
        names, own, using = Names(), set(), False
        names |= self
        names.public |= self.public
        for path, inner in self.scoped.items():
            if all(path[:k] in shared for k in range(1, len(path) + 1)):
                names |= inner
                names.public |= inner.public
            elif path[-1] in self.directed:
                own |= inner | inner.public
        for path in self.usings:
            using |= all(path[:k] in shared for k in range(1, len(path) + 1))
        return names, using, own


def file_locals(text):
    """Names declared at namespace scope with internal linkage, and whether the file has a
    using-directive outside functions or leaves a macro defined."""
    names = Names()
    using = False
    # Each open brace: "ns" (named namespace), "anon" (anonymous namespace), "other".
    stack = []
    named = []  # the named namespaces open, outermost first
    stmt = []  # tokens of the current namespace-scope declaration
    paren = 0
    pending = None  # what the next "{" opens
    skip = False  # inside a namespace alias
    macros = set()  # defined and not undefined again: they reach the later sources of a unit
    toks = list(tokens(text))
    for i in range(1, len(toks) - 1):
        if toks[i][1] == "namespace" and toks[i - 1][1] == "using":
            j = i + 1
            while j + 2 < len(toks) and toks[j + 1][1] == "::":
                j += 2
            names.directed.add(toks[j][1])
    for i, (kind, tok) in enumerate(toks):
        at_ns_scope = all(s in ("ns", "anon") for s in stack)
        if kind == "pp":
            d = re.match(r"\s*#\s*(define|undef)\s+(\w+)", tok)
            if d:
                (macros.add if d.group(1) == "define" else macros.discard)(d.group(2))
            continue
        if tok == "{":
            if pending is None:
                pending = "other"
            if pending == "other" and at_ns_scope:
                note(stmt, stack, names, named)  # a function or type defined here
            stack.append(pending)
            if pending == "ns":
                named.append(pending_name)
                names.namespaces.add(tuple(named))
            pending = None
            stmt = []
            continue
        if tok == "}":
            if stack:
                if stack.pop() == "ns":
                    named.pop()
            stmt = []
            continue
        if not at_ns_scope:
            continue
        if tok == "namespace" and paren == 0:
            nxt = toks[i + 1][1] if i + 1 < len(toks) else ""
            after = toks[i + 2][1] if i + 2 < len(toks) else ""
            if i > 0 and toks[i - 1][1] == "using":
                if named:
                    names.usings.add(tuple(named))
                else:
                    using = True
                pending = None
            elif after == "=":
                pending = None  # an alias: the same one twice is allowed
                skip = True
            else:
                pending = "anon" if nxt == "{" else "ns"
                pending_name = nxt
            continue
        if skip:
            if tok == ";":
                skip = False
                stmt = []
            continue
        if tok == "(":
            paren += 1
        elif tok == ")":
            paren -= 1
        if tok == ";" and paren == 0:
            note(stmt, stack, names, named)
            stmt = []
            pending = None
            continue
        stmt.append((kind, tok))
    return names, using or bool(macros)


def note(stmt, stack, names, named):
    """Records the name a namespace-scope declaration declares, if it has internal linkage."""
    if not stmt:
        return
    if named:
        note(stmt, stack, names.scoped.setdefault(tuple(named), Names()), [])
        return
    words = [t for _, t in stmt]
    if words[0] in ("using", "typedef", "template", "friend", "extern", "struct", "class",
                    "enum", "union", "namespace"):
        if words[0] in ("struct", "class", "enum", "union") and "anon" in stack:
            # A local type: its name joins the unit too.
            rest = [w for w in words[1:] if w not in ("class", "struct", "final")]
            if rest and re.match(r"[A-Za-z_]\w*$", rest[0]):
                names.add(rest[0])
        if words[0] != "template" or ("anon" not in stack and "static" not in words):
            return
    internal = "anon" in stack or "static" in words[:3]
    if not internal:
        # A public free function still meets another file's local one of the same name.
        if "(" not in words:
            return
        names = names.public
    # The declared name: the identifier before the first "(" at depth 0 (a function), else the
    # one before "=", "[" , "{" or the end (a variable).
    depth = 0
    last = None
    for kind, tok in stmt:
        if tok == "<":
            depth += 1
        elif tok == ">":
            depth = max(0, depth - 1)
        if depth:
            continue
        if tok in ("(", "=", "[", "{"):
            break
        if kind == "id" and tok not in KEYWORDS:
            last = tok
        elif tok == "::":
            last = None
    if last:
        names.add(last)


def main(argv):
    root = Path(__file__).resolve().parent.parent
    alone_text = (root / "cmake" / "UnityAlone.cmake").read_text()
    m = re.search(r"set\(KVL_UNITY_ALONE\s(.*?)\)", alone_text, re.S)
    alone = set(m.group(1).split()) if m else set()
    files = subprocess.run(["git", "-C", str(root), "ls-files", "--", "*.cpp"], check=True,
                           capture_output=True, text=True).stdout.split()
    layers = ("app", "battle", "bindings", "client", "content", "core", "host", "maps", "net",
              "platform", "script", "ui", "update", "util")
    groups = defaultdict(list)
    for f in files:
        parts = f.split("/")
        if parts[0] not in layers or any(p in ("tests", "fuzz", "bench", "tools") for p in parts):
            continue
        if f == "client/main.cpp":
            continue
        if parts[0] == "host":
            lib = "/".join(parts[:2])
        elif f.startswith("core/runtime/"):
            lib = "core/runtime"
        elif parts[0] in ("ui", "battle", "maps", "bindings", "client"):
            lib = parts[0]
        else:
            lib = "/".join(parts[:-1])  # a non-recursive layer owns only its own folder
        groups[lib].append(f)
    flagged = []
    for lib, srcs in sorted(groups.items()):
        owner = {}  # local name -> first file declaring it
        public = {}  # public free function -> first file defining it
        seen = []
        raw = [(f, *file_locals((root / f).read_text(errors="replace"))) for f in sorted(srcs)]
        opened = defaultdict(int)
        for _, names, _ in raw:
            for path in names.namespaces:
                opened[path] += 1
        shared = {path for path, count in opened.items() if count > 1}
        own = {}  # file -> names kept in namespaces of its own
        for f, names, using in raw:
            names, scoped_using, own[f] = names.resolved(shared)
            seen.append((f, names, using or scoped_using))
        everyone = defaultdict(set)  # name -> files that let it meet others
        for f, names, _ in seen:
            for n in names | names.public:
                everyone[n].add(f)
        for f, names, _ in seen:
            for n in names.public:
                public.setdefault(n, f)
        for f, names, using in seen:
            clash = sorted(n for n in names if n in owner or public.get(n, f) != f)
            # A file's own namespace is opened by its functions' using-directives, where the
            # other files' internal names and public functions are found beside its own.
            met = sorted(n for n in own[f] if everyone[n] - {f})
            for n in names:
                owner.setdefault(n, f)
            owner_of = {n: owner[n] if owner[n] != f else public[n] for n in clash}
            for n in met:
                owner_of[n] = sorted(everyone[n] - {f})[0]
            clash = sorted(set(clash) | set(met))
            if using or clash:
                why = "a using-directive or a macro left defined" if using else ""
                if clash:
                    why += ("; " if why else "") + "local names also in " + ", ".join(
                        sorted({f"{owner_of[n]} ({n})" for n in clash}))
                flagged.append((f, why))
    missing = [(f, why) for f, why in flagged if f not in alone]
    shown = flagged if "--list" in argv else missing
    for f, why in shown:
        print(f"{f}: {why}")
    if "--list" in argv:
        return 0
    if missing:
        print(f"check-unity: {len(missing)} sources need an entry in cmake/UnityAlone.cmake")
        return 1
    print(f"check-unity: {sum(map(len, groups.values()))} sources, the unity list is complete")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
