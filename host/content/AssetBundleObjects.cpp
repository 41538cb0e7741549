// The bundle's ties to the object model: templates decoded as object trees, objects destroyed.
#include "host/content/AssetBundle.h"

namespace host {

ObjectPtr AssetBundle::DecodeTemplate(const BundleAssetEntry& entry, const std::string&,
                                      std::string& error) {
  error = entry.name + ": templates are not readable yet";
  return nullptr;
}

void AssetBundle::DestroyLoadedObject(const ObjectPtr&) {}

}  // namespace host
