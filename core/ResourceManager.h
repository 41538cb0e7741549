// The framework's resource module: the resource mode and the asset-load contract. Reading the
// package list and serving loads live with the content layer.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/LoadAssetCallbacks.h"
#include "core/QuarnFrameworkModule.h"

namespace QuarnFramework::Resource {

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
  virtual void CheckVersionList(int latestInternalResourceVersion) = 0;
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
  void CheckVersionList(int latestInternalResourceVersion) override;
  void LoadAsset(const std::string& assetName, std::shared_ptr<LoadAssetCallbacks> callbacks,
                 const std::any& userData) override;
  int InitializerGeneration() const override { return m_InitializerGeneration; }
  bool HasAsset(const std::string& assetName) const override {
    return m_PackageResources && m_PackageResources->HasAsset(assetName);
  }
  void SetPackageResources(std::shared_ptr<IPackageResources> packageResources) override {
    m_PackageResources = std::move(packageResources);
  }

 private:
  std::shared_ptr<IPackageResources> m_PackageResources;
  ResourceMode m_ResourceMode = ResourceMode::Unspecified;
  int m_InternalResourceVersion = 0;
  std::string m_UpdatePrefixUri;
  bool m_HasInitializer = false;
  int m_InitializerGeneration = 0;
};

}  // namespace QuarnFramework::Resource
