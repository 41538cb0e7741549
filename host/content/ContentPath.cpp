// Checks for names from content that become paths or archive keys.
#include "host/content/ContentPath.h"

namespace host {

namespace {
// Text checks and conversions on content names; the file system is not consulted.
// IsSafeRelativeName judges a name as given and changes nothing, so callers check the same
// spelling they go on to use. The limit counts bytes, not characters.
constexpr size_t kMaxNameLength = 1024;

bool Fail(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}
}  // namespace

bool IsSafeRelativeName(std::string_view name, std::string* why) {
  // Has to come first: front() below needs at least one character.
  if (name.empty()) return Fail(why, "empty name");
  if (name.size() > kMaxNameLength) return Fail(why, "name too long");
  if (name.find('\0') != std::string_view::npos) return Fail(why, "name contains NUL");
  if (name.find('\\') != std::string_view::npos) return Fail(why, "name contains a backslash");
  if (name.front() == '/') return Fail(why, "absolute name");
  if (name.size() >= 2 && name[1] == ':') return Fail(why, "name with a drive letter");
  size_t start = 0;
  // The `<=` gives a trailing slash its own empty segment: for "a/", start reaches 2, the size,
  // and the name is refused. For "a/b" it reaches 4 and the loop ends.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view seg = name.substr(start, end - start);
    if (seg.empty()) return Fail(why, "name with an empty segment");
    if (seg == "." || seg == "..") return Fail(why, "name with a '.' or '..' segment");
    start = end + 1;
  }
  return true;
}

// Changes just A to Z, independent of locale, so the bytes of other UTF-8 characters stay intact.
std::string ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string ShortAssetName(std::string_view name) {
  size_t slash = name.rfind('/');
  std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  size_t dot = file.find('.');
  return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

}  // namespace host
