// Checks for names from content (bundle entries, manifests) that become paths or archive keys.
#pragma once

#include <string>
#include <string_view>

namespace host {

// True for a relative name with forward slashes only: not empty, not absolute, no "." or ".."
// segment, no empty segment, no backslash, drive letter or NUL. Otherwise false with the reason.
bool IsSafeRelativeName(std::string_view name, std::string* why = nullptr);

std::string ToLowerAscii(std::string_view s);

// The file name without folders and without everything after its first dot ("a/b.lua.bytes" ->
// "b").
std::string ShortAssetName(std::string_view name);

}  // namespace host
