// Lexical and resolved checks of names from patches, fingerprints and servers.
#include "update/SafeName.h"

namespace vdb {

namespace {

// Turns outside names into paths in two passes. Check judges the text alone, and Resolve runs it
// first, then follows links on disk and compares the outcome with the root. IsReserved is a
// separate question that Resolve does not ask, so callers that must protect the updater's own
// files ask it themselves.
bool Refuse(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}

}  // namespace

bool SafeName::Check(std::string_view name, std::string* why) {
  if (name.empty()) return Refuse(why, "empty name");
  if (name.size() > kMaxLength) return Refuse(why, "name too long");
  if (name.front() == '/') return Refuse(why, "absolute name");
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
    return Refuse(why, "drive letter");
  // Unsigned, so bytes from 0x80 up, as in UTF-8 text, are not mistaken for control characters.
  for (unsigned char c : name) {
    if (c == 0) return Refuse(why, "NUL byte");
    if (c < 0x20 || c == 0x7f) return Refuse(why, "control character");
    if (c == ' ') return Refuse(why, "white space");
    if (c == '\\') return Refuse(why, "backslash");
  }
  size_t start = 0;
  // The bound is inclusive so that a trailing slash counts: "a/" leaves start at 2, equal to the
  // size, and yields an empty segment.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view seg = name.substr(start, end - start);
    if (seg.empty()) return Refuse(why, "empty segment");
    if (seg == "." || seg == "..") return Refuse(why, "dot segment");
    start = end + 1;
  }
  return true;
}

// "_temp/x" is reserved but "_tempx" is not.
bool SafeName::IsReserved(std::string_view name) {
  return name == "_temp" || name.substr(0, 6) == "_temp/" || name == "GUID" || name == "patch.dat";
}

std::optional<std::filesystem::path> SafeName::Resolve(const std::filesystem::path& root,
                                                       std::string_view name, std::string* why) {
  if (!Check(name, why)) return std::nullopt;
  std::error_code ec;
  // The weak form accepts a path whose tail does not exist yet, as for a new file.
  auto base = std::filesystem::weakly_canonical(root, ec);
  if (ec) {
    Refuse(why, "root cannot be resolved");
    return std::nullopt;
  }
  auto full = std::filesystem::weakly_canonical(base / std::string(name), ec);
  if (ec) {
    Refuse(why, "name cannot be resolved");
    return std::nullopt;
  }
  // Compare whole components, so "/root-x" never passes for "/root".
  auto b = base.begin(), f = full.begin();
  for (; b != base.end(); ++b, ++f) {
    if (b->empty() && std::next(b) == base.end()) break;  // trailing separator of the root
    if (f == full.end() || *f != *b) {
      Refuse(why, "resolves outside the root");
      return std::nullopt;
    }
  }
  if (f == full.end()) {
    Refuse(why, "resolves to the root itself");
    return std::nullopt;
  }
  // The unresolved path is returned, so a caller still acts on a final link itself.
  return root / std::string(name);
}

}  // namespace vdb
