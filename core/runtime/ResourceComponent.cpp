// The framework resource service.
#include "core/runtime/ResourceComponent.h"

#include "host/content/Assets.h"
#include "host/object/TypeRegistry.h"

namespace HostQuarnFramework::Runtime {

namespace {
ResourceComponent::UnloadUnusedAssetsAction& UnloadAction() {
  static ResourceComponent::UnloadUnusedAssetsAction action;
  return action;
}
}  // namespace

void ResourceComponent::SetUnloadUnusedAssetsAction(UnloadUnusedAssetsAction action) {
  UnloadAction() = std::move(action);
}

void ResourceComponent::RunUnloadUnusedAssets(bool performGCCollect) {
  if (UnloadAction()) UnloadAction()(performGCCollect);
}

void ResourceComponent::DeclareFields(host::FieldBuilder<ResourceComponent>& f) {
  f.Field("m_ResourceMode", &ResourceComponent::m_ResourceMode);
}

void ResourceComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Resource manager is invalid.");
  if (Module() && PackageResourcesFactory())
    Module()->SetPackageResources(PackageResourcesFactory()());
}

ResourceComponent::PackageFactory& ResourceComponent::PackageResourcesFactory() {
  static PackageFactory factory;
  return factory;
}

void ResourceComponent::UnloadAsset(const std::any& asset) {
  if (const auto* object = std::any_cast<host::ObjectPtr>(&asset)) {
    host::UnloadAsset(*object);
  } else if (const auto* text = std::any_cast<std::shared_ptr<host::TextAsset>>(&asset)) {
    host::UnloadAsset(*text);
  }
}

void ResourceComponent::Start() {
  if (Module() && m_ResourceMode != QuarnFramework::Resource::ResourceMode::Unspecified)
    Module()->SetResourceMode(m_ResourceMode);
}

}  // namespace HostQuarnFramework::Runtime
