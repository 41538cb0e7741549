// The bundle's ties to the object model: templates as object trees, scenes made loadable,
// objects destroyed with the bundle.
#include "host/content/AssetBundle.h"
#include "host/content/TemplateLoader.h"
#include "host/object/GameObject.h"
#include "host/scene/SceneBuilder.h"
#include "host/scene/SceneDescription.h"
#include "host/scene/SceneManager.h"

namespace host {

// Works in two stages that share label and error: the text is parsed into a description, and only
// a parsed one goes on to the builder, whose result, null included, is returned as it is.
ObjectPtr LoadTemplateObject(std::string_view text, const std::string& label, std::string& error) {
  auto desc = SceneDescription::ParseTemplate(text, label, error);
  if (!desc) return nullptr;
  return SceneBuilder::BuildTemplate(*desc, label, error);
}

ObjectPtr AssetBundle::DecodeTemplate(const BundleAssetEntry& entry, const std::string& bytes,
                                      std::string& error) {
  // The label joins the bundle's path and the asset name, so asset "ui/menu" in "data/a.bundle" is
  // reported as "data/a.bundle:ui/menu".
  return LoadTemplateObject(bytes, m_path.string() + ":" + entry.name, error);
}

void AssetBundle::DestroyLoadedObject(const ObjectPtr& obj) {
  if (!Object::IsNull(obj)) Object::DestroyImmediate(obj);
}

void AssetBundle::RegisterScenes() {
  // The readers handed to SceneManager hold the bundle weakly, so a registered scene does not keep
  // it alive. shared_from_this needs a shared_ptr that already owns the bundle, which rules out
  // calling this from a constructor.
  std::weak_ptr<AssetBundle> weak = std::static_pointer_cast<AssetBundle>(shared_from_this());
  for (const auto& s : m_manifest.scenes) {
    // Copied so that the reader does not depend on the manifest after the loop.
    const std::string entry = s.entry;
    SceneManager::AddBundleScene(GetInstanceID(), s.name, s.path,
                                 [weak, entry](std::string& text, std::string& error) {
                                   auto bundle = weak.lock();
                                   if (!bundle) {
                                     error = "the bundle of this scene is gone";
                                     return false;
                                   }
                                   return bundle->ReadEntry(entry, text, error);
                                 });
  }
}

void AssetBundle::UnregisterScenes() {
  // Uses the same instance ID under which RegisterScenes added them.
  SceneManager::RemoveBundleScenes(GetInstanceID());
}

}  // namespace host
