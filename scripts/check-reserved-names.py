#!/usr/bin/env python3
"""Flags identifiers that C++ reserves for the implementation, in the project's own sources.

A name is reserved when it contains a double underscore, starts with an underscore and a capital,
or starts with an underscore at global scope. Comments and string literals are skipped, so Lua
metamethod names ("__index") and shader property names ("_Color") stay as they are. Names that the
compiler and the platform headers provide (predefined macros, builtins, intrinsics) may be used.
A line holding NOLINT(bugprone-reserved-identifier) is not reported.

Usage: scripts/check-reserved-names.py [FILE...]
With no files, checks the tracked .h/.cpp of the layer folders, as clang-tidy does. Exits 1 when
anything is flagged.
"""

import re
import subprocess
import sys
from pathlib import Path

LAYERS = ("app", "battle", "bindings", "client", "content", "core", "host", "maps", "net",
          "platform", "script", "ui", "update", "util")
NOT_PRODUCT = ("tests", "fuzz", "bench", "tools")

# What the implementation itself declares and code may name: the keywords and macros a compiler
# predefines, and the families of builtins and vector intrinsics.
PROVIDED = {
    "__attribute__", "__func__", "__FUNCTION__", "__PRETTY_FUNCTION__", "__FILE__", "__LINE__",
    "__DATE__", "__TIME__", "__COUNTER__", "__VA_ARGS__", "__VA_OPT__", "__cplusplus",
    "__int128", "__restrict", "__restrict__", "__asm__", "__asm", "__volatile__", "__typeof__",
    "__extension__", "__inline", "__inline__", "__alignof__", "__declspec", "_Pragma",
    "__forceinline", "__has_include", "__has_cpp_attribute", "__has_attribute",
    "__has_builtin", "__has_feature", "__has_extension", "__has_warning",
    "__SANITIZE_ADDRESS__", "__SANITIZE_THREAD__", "_WIN32", "_WIN64", "_MSC_VER", "_Exit",
    "_GNU_SOURCE", "_POSIX_C_SOURCE", "_XOPEN_SOURCE", "_FILE_OFFSET_BITS", "_LIBCPP_VERSION",
    "_GLIBCXX_RELEASE", "_GLIBCXX_DEBUG", "_GLIBCXX_ASSERTIONS",
}
PROVIDED_PREFIXES = ("__builtin_", "__sync_", "__atomic_", "__cxa_", "_mm_", "_mm256_",
                     "_mm512_", "__m64", "__m128", "__m256", "__m512", "__ARM_", "__GNUC",
                     "__clang", "__GLIBC", "__SIZEOF_", "__BYTE_ORDER", "__ORDER_",
                     "__FLOAT_WORD_ORDER", "_SC_", "_PC_", "__x86_64", "__i386", "__aarch64",
                     "__arm",
                     "__linux", "__unix", "__APPLE", "__ANDROID", "__EMSCRIPTEN", "__wasm",
                     "__SSE", "__AVX", "__PCLMUL", "__cpp_", "__STDC", "__has_",
                     "__INT", "__UINT", "__LP64", "__OPTIMIZE", "__NO_INLINE", "_LIBCPP_",
                     "_GLIBCXX_", "__GXX_", "__EXCEPTIONS", "__CHAR_BIT")

TOKEN = re.compile(
    r"""(?P<raw>R"(?P<delim>[^()\\\s]{0,16})\()"""  # raw string opener; its end is searched
    r"""|(?P<lc>//[^\n]*)"""
    r"""|(?P<bc>/\*.*?\*/)"""
    r"""|(?P<str>"(?:\\.|[^"\\\n])*")"""
    r"""|(?P<chr>'(?:\\.|[^'\\\n])+')"""
    r"""|(?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)"""
    r"""|(?P<id>[A-Za-z_]\w*)"""
    r"""|(?P<punct>[{}#;]|\n)""",
    re.S,
)


def reserved(name, global_scope):
    if name in PROVIDED or name.startswith(PROVIDED_PREFIXES):
        return None
    if "__" in name:
        return "contains a double underscore"
    if len(name) >= 2 and name[0] == "_" and name[1].isupper():
        return "starts with an underscore and a capital"
    if global_scope and name.startswith("_"):
        return "starts with an underscore at global scope"
    return None


def check(path, text):
    """Yields (line, name, why) for each reserved name that the file spells."""
    lines = text.split("\n")
    line = 1
    depth = 0  # braces that open a scope other than the global one
    braces = []  # per open brace: whether it counts towards depth
    extern_c = False  # the last tokens were extern "..."; its brace keeps global scope
    prev = None
    pos = 0
    while True:
        m = TOKEN.search(text, pos)
        if not m:
            break
        kind = m.lastgroup if m.lastgroup != "delim" else "raw"
        if m.group("raw") is not None:
            end = text.find(")" + m.group("delim") + '"', m.end())
            end = len(text) if end < 0 else end + len(m.group("delim")) + 2
            line += text.count("\n", m.start(), end)
            pos = end
            prev = "str"
            continue
        tok = m.group(0)
        pos = m.end()
        if kind in ("lc", "bc", "str", "chr"):
            line += tok.count("\n")
            if kind == "str" and prev == "extern":
                extern_c = True
            if kind in ("str", "chr"):
                prev = kind
            continue
        if kind == "punct":
            if tok == "\n":
                line += 1
                continue
            if tok == "{":
                braces.append(not extern_c)
                depth += 1 if not extern_c else 0
            elif tok == "}" and braces:
                depth -= 1 if braces.pop() else 0
            extern_c = False
            prev = tok
            continue
        if kind == "id":
            extern_c = extern_c and tok == "extern"
            why = reserved(tok, depth == 0)
            if why and "NOLINT(bugprone-reserved-identifier)" not in lines[line - 1]:
                yield line, tok, why
            prev = tok
            continue
        prev = kind


def product_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "--", "*.h", "*.cpp"], check=True,
                         capture_output=True, text=True).stdout.split()
    for f in out:
        parts = f.split("/")
        if parts[0] in LAYERS and not any(p in NOT_PRODUCT for p in parts):
            yield f


def main(argv):
    root = Path(__file__).resolve().parent.parent
    files = argv[1:] or list(product_files(str(root)))
    found = 0
    for f in files:
        p = Path(f) if Path(f).is_absolute() or Path(f).exists() else root / f
        text = p.read_text(errors="replace")
        seen = set()
        for line, name, why in check(f, text):
            if (line, name) in seen:
                continue
            seen.add((line, name))
            found += 1
            print(f"{f}:{line}: '{name}' is reserved: it {why}")
    if found:
        print(f"check-reserved-names: {found} reserved names; rename them")
        return 1
    print(f"check-reserved-names: {len(files)} files, clean")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
