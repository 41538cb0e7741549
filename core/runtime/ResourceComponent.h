// The framework resource service: forwards to the resource module.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ResourceManager.h"
#include "core/runtime/ModuleComponents.h"

namespace HostQuarnFramework::Runtime {

// Where the read-write root lies; Unspecified means the persistent data folder.
enum class ReadWritePathType { Unspecified = 0, TemporaryCache = 1, PersistentData = 2 };

class ResourceComponent : public ModuleComponent<QuarnFramework::Resource::IResourceManager> {
  HOST_CLASS(ResourceComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.ResourceComponent")

 public:
  QuarnFramework::Resource::ResourceMode ResourceMode() const {
    return Resources().GetResourceMode();
  }
  void SetResourceMode(QuarnFramework::Resource::ResourceMode mode) {
    Resources().SetResourceMode(mode);
  }
  int InternalResourceVersion() const { return Resources().InternalResourceVersion(); }
  const std::string& UpdatePrefixUri() const { return Resources().UpdatePrefixUri(); }
  void SetUpdatePrefixUri(std::string uri) { Resources().SetUpdatePrefixUri(std::move(uri)); }
  void InitResources(std::function<void()> callback) {
    Resources().InitResources(std::move(callback));
  }
  void InitResources(std::function<void()> callback,
                     std::function<void(const std::string&)> failure) {
    Resources().InitResources(std::move(callback), std::move(failure));
  }
  QuarnFramework::Resource::CheckVersionListResult CheckVersionList(
      int latestInternalResourceVersion) {
    return Resources().CheckVersionList(latestInternalResourceVersion);
  }
  // The version-list, checking and updating machinery of updatable mode is not part of this
  // client: outside that mode these raise the mode error, inside it that they are missing.
  void UpdateVersionList(
      int versionListLength, int versionListHashCode, int versionListZipLength,
      int versionListZipHashCode,
      const std::shared_ptr<QuarnFramework::Resource::UpdateVersionListCallbacks>&
          updateVersionListCallbacks);
  void CheckResources();
  void UpdateResources();

  // Package-mode facts; before a reader is installed they are empty or 0.
  std::string ReadOnlyPath() const;
  std::string ReadWritePath() const;
  std::string CurrentVariant() const;
  // An empty text selects no variant.
  void SetCurrentVariant(const std::string& currentVariant);
  void SetDecryptResourceCallback(QuarnFramework::Resource::DecryptBytesCallback callback);
  std::string ApplicableGameVersion() const;
  int AssetCount() const;
  int ResourceCount() const;
  int ResourceGroupCount() const;
  // Nothing is waiting for or being updated in package mode.
  int UpdateWaitingCount() const;
  int UpdatingCount() const;
  int LoadTotalAgentCount() const;
  // Loads are served whole within an update, so no agent is busy between frames.
  int LoadFreeAgentCount() const { return LoadTotalAgentCount() - LoadWorkingAgentCount(); }
  int LoadWorkingAgentCount() const;
  int LoadWaitingTaskCount() const;
  // An unknown group is not ready and has nothing in it.
  bool GetResourceGroupReady(const std::string& resourceGroupName) const;
  int GetResourceGroupResourceCount(const std::string& resourceGroupName) const;
  int GetResourceGroupReadyResourceCount(const std::string& resourceGroupName) const;
  int GetResourceGroupTotalLength(const std::string& resourceGroupName) const;
  int GetResourceGroupTotalReadyLength(const std::string& resourceGroupName) const;
  float GetResourceGroupProgress(const std::string& resourceGroupName) const;

  bool HasAsset(const std::string& assetName) const {
    return Module() && Module()->HasAsset(assetName);
  }
  void LoadAsset(const std::string& assetName,
                 std::shared_ptr<QuarnFramework::Resource::LoadAssetCallbacks> callbacks,
                 const std::any& userData = {}) {
    Resources().LoadAsset(assetName, std::move(callbacks), userData);
  }
  // Drops the asset from the package's loaded-asset pool (its address names it there); the
  // std::any form below gives back the data of the asset object itself.
  void UnloadAsset(const void* assetIdentity);

  // Settings of the asset and resource pools and of the updater, kept for scripts and content.
  float UnloadUnusedAssetsInterval = 60;
  int UpdateRetryCount = 3;
  float AssetAutoReleaseInterval = 60;
  int AssetCapacity = 64;
  float AssetExpireTime = 60;
  int AssetPriority = 0;
  float ResourceAutoReleaseInterval = 60;
  int ResourceCapacity = 16;
  float ResourceExpireTime = 60;
  int ResourcePriority = 0;

  ReadWritePathType GetReadWritePathType() const { return m_ReadWritePathType; }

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
  // The module, or the framework error "Resource manager is invalid." when there is none.
  QuarnFramework::Resource::IResourceManager& Resources() const;
  QuarnFramework::Resource::IPackageResources* Package() const {
    return Module() ? Module()->PackageResources() : nullptr;
  }
  std::optional<QuarnFramework::Resource::ResourceGroupInfo> GroupInfo(
      const std::string& resourceGroupName) const;

  QuarnFramework::Resource::ResourceMode m_ResourceMode =
      QuarnFramework::Resource::ResourceMode::Package;
  ReadWritePathType m_ReadWritePathType = ReadWritePathType::Unspecified;
};

}  // namespace HostQuarnFramework::Runtime
