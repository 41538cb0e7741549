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
  virtual void CheckVersionList(int latestInternalResourceVersion) = 0;
  virtual void LoadAsset(const std::string& assetName,
                         std::shared_ptr<LoadAssetCallbacks> callbacks,
                         const std::any& userData) = 0;
  // How many package-mode initialisers have been made; every ReLogin makes a new one.
  virtual int InitializerGeneration() const = 0;
};

class ResourceManager final : public QuarnFrameworkModule, public IResourceManager {
 public:
  int Priority() const override { return 70; }
  void Update(float, float) override {}
  void Shutdown() override {}

  ResourceMode GetResourceMode() const override { return m_ResourceMode; }
  void SetResourceMode(ResourceMode resourceMode) override;
  int InternalResourceVersion() const override { return m_InternalResourceVersion; }
  const std::string& UpdatePrefixUri() const override { return m_UpdatePrefixUri; }
  void SetUpdatePrefixUri(std::string uri) override { m_UpdatePrefixUri = std::move(uri); }
  void InitResources(std::function<void()> initResourcesCompleteCallback) override;
  void CheckVersionList(int latestInternalResourceVersion) override;
  void LoadAsset(const std::string& assetName, std::shared_ptr<LoadAssetCallbacks> callbacks,
                 const std::any& userData) override;
  int InitializerGeneration() const override { return m_InitializerGeneration; }

 private:
  ResourceMode m_ResourceMode = ResourceMode::Unspecified;
  int m_InternalResourceVersion = 0;
  std::string m_UpdatePrefixUri;
  bool m_HasInitializer = false;
  int m_InitializerGeneration = 0;
};

}  // namespace QuarnFramework::Resource
