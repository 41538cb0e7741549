// The framework resource service: forwards to the resource module.
#pragma once

#include <functional>

#include "core/ResourceManager.h"
#include "core/runtime/ModuleComponents.h"

namespace HostQuarnFramework::Runtime {

class ResourceComponent : public ModuleComponent<QuarnFramework::Resource::IResourceManager> {
  HOST_CLASS(ResourceComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.ResourceComponent")

 public:
  QuarnFramework::Resource::ResourceMode ResourceMode() const {
    return Module()->GetResourceMode();
  }
  void SetResourceMode(QuarnFramework::Resource::ResourceMode mode) {
    Module()->SetResourceMode(mode);
  }
  int InternalResourceVersion() const { return Module()->InternalResourceVersion(); }
  void SetUpdatePrefixUri(std::string uri) { Module()->SetUpdatePrefixUri(std::move(uri)); }
  void InitResources(std::function<void()> callback) {
    Module()->InitResources(std::move(callback));
  }
  void InitResources(std::function<void()> callback,
                     std::function<void(const std::string&)> failure) {
    Module()->InitResources(std::move(callback), std::move(failure));
  }
  void CheckVersionList(int latestInternalResourceVersion) {
    Module()->CheckVersionList(latestInternalResourceVersion);
  }
  bool HasAsset(const std::string& assetName) const {
    return Module() && Module()->HasAsset(assetName);
  }
  void LoadAsset(const std::string& assetName,
                 std::shared_ptr<QuarnFramework::Resource::LoadAssetCallbacks> callbacks,
                 const std::any& userData = {}) {
    Module()->LoadAsset(assetName, std::move(callbacks), userData);
  }

  // Gives back the data of one loaded engine asset; anything else is left alone.
  void UnloadAsset(const std::any& asset);

  // Unloads the assets that nothing references; the content layer installs the action.
  using UnloadUnusedAssetsAction = std::function<void(bool performGCCollect)>;
  static void SetUnloadUnusedAssetsAction(UnloadUnusedAssetsAction action);
  static void RunUnloadUnusedAssets(bool performGCCollect);
  void ForceUnloadUnusedAssets(bool performGCCollect) { RunUnloadUnusedAssets(performGCCollect); }

  // Makes the package-mode reader of each new resource module; the content layer installs it.
  using PackageFactory =
      std::function<std::shared_ptr<QuarnFramework::Resource::IPackageResources>()>;
  static PackageFactory& PackageResourcesFactory();

  static void DeclareFields(host::FieldBuilder<ResourceComponent>& f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  QuarnFramework::Resource::ResourceMode m_ResourceMode =
      QuarnFramework::Resource::ResourceMode::Package;
};

}  // namespace HostQuarnFramework::Runtime
