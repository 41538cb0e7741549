// Checks that a content-relative name from outside can safely become a path below a root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vdb {

class SafeName {
 public:
  static constexpr size_t kMaxLength = 1024;

  // Refuses empty names, absolute names, drive letters, backslashes, NUL and other control
  // characters, white space (no fingerprint can list such a name), empty segments and "." or
  // ".." segments. On refusal, why (when given) says what is wrong.
  static bool Check(std::string_view name, std::string* why = nullptr);

  // Names the update machinery keeps for itself in the read-write root: the staging folder
  // "_temp" and everything below it, the build marker "GUID" and the patch file "patch.dat".
  static bool IsReserved(std::string_view name);

  // root / name once Check passes and the result, links followed, still lies below root.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root,
                                                      std::string_view name,
                                                      std::string* why = nullptr);
};

}  // namespace vdb
