// The framework resource module's package list "version.dat": resources, their assets and
// dependencies, and resource groups.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace QuarnFramework::Resource {

enum class LoadType {
  LoadFromFile = 0,
  LoadFromMemory = 1,
  LoadFromMemoryAndQuickDecrypt = 2,
  LoadFromMemoryAndDecrypt = 3
};

struct PackageList {
  struct Asset {
    std::string Name;
    std::vector<std::string> DependencyAssetNames;
  };
  struct Resource {
    std::string Name;
    std::optional<std::string> Variant;
    QuarnFramework::Resource::LoadType ResourceLoadType =
        QuarnFramework::Resource::LoadType::LoadFromFile;
    int32_t Length = 0;
    int32_t HashCode = 0;
    std::vector<Asset> Assets;
    // "name" or "name.variant".
    std::string FullName() const { return Variant ? Name + "." + *Variant : Name; }
  };
  struct Group {
    std::string Name;
    std::vector<uint16_t> ResourceIndices;
  };

  std::string ApplicableGameVersion;
  int32_t InternalResourceVersion = 0;
  int32_t AssetCount = 0;
  std::vector<Resource> Resources;
  std::vector<Group> Groups;

  // Raises the framework's errors: "Package list header is invalid.", "Package list version is
  // invalid.", "Package index '{0}' is invalid, resource count is '{1}'." and, for anything else
  // that does not fit (a count or string running past the end), "Parse package list exception
  // '{0}'.". Called once per resource record read, for progress.
  static PackageList Parse(std::span<const uint8_t> bytes,
                           const std::function<void()>& onResource = {});
};

}  // namespace QuarnFramework::Resource
