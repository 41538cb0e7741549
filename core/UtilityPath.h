// Path helpers of the framework toolbox: paths always use "/".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuarnFramework::Utility {

class Path {
 public:
  // Every "\" replaced by "/".
  static std::string GetRegularPath(std::string_view path);
  // The parts joined with "/"; a rooted part replaces everything before it; nullopt for none.
  static std::optional<std::string> GetCombinePath(const std::vector<std::string>& path);
  // The combined path as an address: "file:///" is put in front when it has no "://".
  static std::optional<std::string> GetRemotePath(const std::vector<std::string>& path);
  // "{0}.dat"; an empty name raises "Resource name is invalid.".
  static std::string GetResourceNameWithSuffix(std::string_view resourceName);
  // "{0}.{1:x8}.dat"; an empty name raises "Resource name is invalid.".
  static std::string GetResourceNameWithCrc32AndSuffix(std::string_view resourceName,
                                                       int32_t hashCode);
  // Deletes empty subdirectories depth first, then the directory itself when it is empty.
  // Whether the directory itself went; false for a missing one or on any file-system error.
  static bool RemoveEmptyDirectory(const std::string& directoryName);
};

}  // namespace QuarnFramework::Utility
