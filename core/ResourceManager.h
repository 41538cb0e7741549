// The framework's resource module: the resource mode and the asset-load contract. Reading the
// package list and serving loads live with the content layer.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LoadAssetCallbacks.h"
#include "core/QuarnFrameworkModule.h"

namespace QuarnFramework::Resource {

// What the package list says of one resource group. In package mode every listed resource is
// on the device, so what is listed is what is ready.
struct ResourceGroupInfo {
  int ResourceCount = 0;
  int64_t TotalLength = 0;
};

// Decrypts the bytes of a resource stored with a decrypting load type.
using DecryptBytesCallback = std::function<std::vector<uint8_t>(
    const std::string& name, const std::optional<std::string>& variant, int loadType,
    int32_t length, int32_t hashCode, bool storageInReadOnly, std::vector<uint8_t> bytes)>;

// The callbacks of one version-list update of updatable mode.
class UpdateVersionListCallbacks {
 public:
  using SuccessCallback =
      std::function<void(const std::string& downloadPath, const std::string& downloadUri)>;
  using FailureCallback =
      std::function<void(const std::string& downloadUri, const std::string& errorMessage)>;
  // A missing success callback raises "Update version list success callback is invalid.".
  explicit UpdateVersionListCallbacks(SuccessCallback success, FailureCallback failure = {});
  const SuccessCallback& Success() const { return m_Success; }
  const FailureCallback& Failure() const { return m_Failure; }

 private:
  SuccessCallback m_Success;
  FailureCallback m_Failure;
};

// Raises the framework's mode error unless the mode is Updatable.
void EnsureUpdatableMode(ResourceMode mode, std::string_view operation);

// Reads the package list and serves loads in package mode; the content layer provides it.
class IPackageResources {
 public:
  virtual ~IPackageResources() = default;
  // Reads the package list; complete runs once the tables are filled, failure (with the
  // framework error text) when the list cannot be used.
  virtual void InitResources(std::function<void()> complete,
                             std::function<void(const std::string&)> failure) = 0;
  virtual void LoadAsset(const std::string& assetName,
                         std::shared_ptr<LoadAssetCallbacks> callbacks,
                         const std::any& userData) = 0;
  virtual int InternalResourceVersion() const = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  // Whether the package list names the asset.
  virtual bool HasAsset(const std::string& assetName) const = 0;

  virtual const std::string& ApplicableGameVersion() const = 0;
  virtual const std::string& ReadOnlyPath() const = 0;
  virtual const std::string& ReadWritePath() const = 0;
  virtual int AssetCount() const = 0;
  virtual int ResourceCount() const = 0;
  virtual int ResourceGroupCount() const = 0;
  // nullopt for a group the list does not name.
  virtual std::optional<ResourceGroupInfo> GetResourceGroupInfo(
      const std::string& groupName) const = 0;
  virtual const std::optional<std::string>& CurrentVariant() const = 0;
  virtual void SetCurrentVariant(std::optional<std::string> variant) = 0;
  virtual void SetDecryptBytesCallback(DecryptBytesCallback callback) = 0;
  // Drops the asset from the loaded-asset pool; the next load of its name loads it again.
  virtual void UnloadAsset(const void* assetIdentity) = 0;
  virtual int LoadTotalAgentCount() const = 0;
  virtual int LoadWaitingTaskCount() const = 0;
};

class IResourceManager {
 public:
  using InterfaceType = IResourceManager;
  virtual ~IResourceManager() = default;

  virtual ResourceMode GetResourceMode() const = 0;
  virtual void SetResourceMode(ResourceMode resourceMode) = 0;
  virtual int InternalResourceVersion() const = 0;
  virtual const std::string& UpdatePrefixUri() const = 0;
  virtual void SetUpdatePrefixUri(std::string uri) = 0;
  virtual void InitResources(std::function<void()> initResourcesCompleteCallback) = 0;
  // As above; a package list that cannot be used reaches failure instead of being raised.
  // NOLINTBEGIN(performance-unnecessary-value-param): overrides keep failure
  virtual void InitResources(std::function<void()> initResourcesCompleteCallback,
                             std::function<void(const std::string&)> failure) {
    (void)failure;
    InitResources(std::move(initResourcesCompleteCallback));
  }
  // NOLINTEND(performance-unnecessary-value-param)
  virtual CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) = 0;
  virtual void LoadAsset(const std::string& assetName,
                         std::shared_ptr<LoadAssetCallbacks> callbacks,
                         const std::any& userData) = 0;
  // How many package-mode initialisers have been made; every ReLogin makes a new one.
  virtual int InitializerGeneration() const = 0;
  // NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep it
  virtual void SetPackageResources(std::shared_ptr<IPackageResources> packageResources) {
    (void)packageResources;
  }
  // Nothing is known to exist before a package list has been read.
  virtual bool HasAsset(const std::string& assetName) const {
    (void)assetName;
    return false;
  }
  // The package-mode reader, or null while none is installed.
  virtual IPackageResources* PackageResources() const { return nullptr; }
};

class ResourceManager final : public QuarnFrameworkModule, public IResourceManager {
 public:
  int Priority() const override { return 70; }
  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (m_PackageResources) m_PackageResources->Update(elapseSeconds, realElapseSeconds);
  }
  void Shutdown() override { m_PackageResources.reset(); }

  ResourceMode GetResourceMode() const override { return m_ResourceMode; }
  void SetResourceMode(ResourceMode resourceMode) override;
  int InternalResourceVersion() const override {
    return m_PackageResources ? m_PackageResources->InternalResourceVersion()
                              : m_InternalResourceVersion;
  }
  const std::string& UpdatePrefixUri() const override { return m_UpdatePrefixUri; }
  void SetUpdatePrefixUri(std::string uri) override { m_UpdatePrefixUri = std::move(uri); }
  void InitResources(std::function<void()> initResourcesCompleteCallback) override;
  void InitResources(std::function<void()> initResourcesCompleteCallback,
                     std::function<void(const std::string&)> failure) override;
  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) override;
  void LoadAsset(const std::string& assetName, std::shared_ptr<LoadAssetCallbacks> callbacks,
                 const std::any& userData) override;
  int InitializerGeneration() const override { return m_InitializerGeneration; }
  bool HasAsset(const std::string& assetName) const override {
    return m_PackageResources && m_PackageResources->HasAsset(assetName);
  }
  void SetPackageResources(std::shared_ptr<IPackageResources> packageResources) override {
    m_PackageResources = std::move(packageResources);
  }
  IPackageResources* PackageResources() const override { return m_PackageResources.get(); }

 private:
  std::shared_ptr<IPackageResources> m_PackageResources;
  ResourceMode m_ResourceMode = ResourceMode::Unspecified;
  int m_InternalResourceVersion = 0;
  std::string m_UpdatePrefixUri;
  bool m_HasInitializer = false;
  int m_InitializerGeneration = 0;
};

}  // namespace QuarnFramework::Resource
