// The content manifest asset of the "main" bundle: every bundle and what each depends on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/object/Object.h"

namespace host {

class ContentManifest : public Object {
 public:
  struct Bundle {
    std::string name;
    std::vector<std::string> dependencies;  // direct ones, in listed order
  };

  // Parses {"bundles":[{"name":..., "dependencies":[...]}, ...]}. Names must be safe relative
  // paths, unique, and every dependency a listed bundle. One line in `error` otherwise.
  static std::shared_ptr<ContentManifest> Parse(std::string name, std::string_view text,
                                                std::string& error);
  std::string ToJson() const;

  std::string TypeName() const override { return "HostEngine.AssetBundleManifest"; }
  std::vector<std::string> GetAllAssetBundles() const;
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // Every bundle reached through dependencies, direct first, each once; cycles end the walk.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

  explicit ContentManifest(std::string name, std::vector<Bundle> bundles = {})
      : Object(std::move(name)), m_bundles(std::move(bundles)) {}

 private:
  const Bundle* Find(const std::string& name) const;
  std::vector<Bundle> m_bundles;
};

}  // namespace host
