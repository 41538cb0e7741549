// The resource module's mode rules and load contract.
#include "core/ResourceManager.h"

#include "core/UtilityText.h"

namespace QuarnFramework::Resource {

// Guards the resource mode and passes package work on to an installed reader. A mode has to be
// chosen first; package mode then arms an initialiser, InitResources spends it once the package
// list has been read, and asset loads go to the reader. Version checks belong to updatable mode.
// Calls made in the wrong mode or order raise an exception, while a load asked for with no reader
// installed goes to the failure callback if there is one.
const char* ToString(LoadResourceStatus status) {
  switch (status) {
    case LoadResourceStatus::Ok:
      return "Ok";
    case LoadResourceStatus::NotReady:
      return "NotReady";
    case LoadResourceStatus::NotExist:
      return "NotExist";
    case LoadResourceStatus::DependencyError:
      return "DependencyError";
    case LoadResourceStatus::TypeError:
      return "TypeError";
    case LoadResourceStatus::ChildAssetError:
      return "ChildAssetError";
    case LoadResourceStatus::SceneAssetError:
      return "SceneAssetError";
  }
  return "Unknown";
}

void ResourceManager::SetResourceMode(ResourceMode resourceMode) {
  // ReLogin is a request, not a stored mode: it lands in Package from whatever mode was set,
  // skipping the change check below. For example, Package makes generation 1, a second Package
  // changes nothing, and ReLogin makes generation 2 with the initialiser armed again.
  if (resourceMode == ResourceMode::ReLogin) {
    m_ResourceMode = ResourceMode::Package;
    m_HasInitializer = true;
    ++m_InitializerGeneration;
    return;
  }
  if (resourceMode == ResourceMode::Unspecified)
    throw QuarnFrameworkException("Resource mode is invalid.");
  if (m_ResourceMode == resourceMode) return;
  // The mode can be set once; after that only the same mode, which returned above, or ReLogin is
  // accepted.
  if (m_ResourceMode != ResourceMode::Unspecified)
    throw QuarnFrameworkException("You can not change resource mode at this time.");
  m_ResourceMode = resourceMode;
  if (resourceMode == ResourceMode::Package) {
    m_HasInitializer = true;
    ++m_InitializerGeneration;
  }
}

void ResourceManager::InitResources(std::function<void()> initResourcesCompleteCallback) {
  // Without a failure callback the error text becomes an exception, thrown from the point where
  // the reader reports the failure.
  InitResources(std::move(initResourcesCompleteCallback),
                [](const std::string& message) { throw QuarnFrameworkException(message); });
}

void ResourceManager::InitResources(std::function<void()> initResourcesCompleteCallback,
                                    std::function<void(const std::string&)> failure) {
  if (m_ResourceMode == ResourceMode::Unspecified)
    throw QuarnFrameworkException("You must set resource mode first.");
  if (m_ResourceMode != ResourceMode::Package)
    throw QuarnFrameworkException("You can not use InitResources without package resource mode.");
  if (!m_HasInitializer)
    throw QuarnFrameworkException("You can not use InitResources at this time.");
  // The package list is read through the resource helper, which the content layer installs.
  if (!m_PackageResources) throw QuarnFrameworkException("Resource helper is invalid.");
  // Remembers which initialiser this read belongs to. If the read starts at generation 1 and a
  // ReLogin makes it 2, completion sees the mismatch and leaves the flag set. A failed read leaves
  // it set as well, so InitResources can be called again.
  int generation = m_InitializerGeneration;
  m_PackageResources->InitResources(
      [this, generation, done = std::move(initResourcesCompleteCallback)] {
        // A ReLogin during the read made a newer initialiser, which stays for its own call.
        if (generation == m_InitializerGeneration) m_HasInitializer = false;
        // Runs after the flag is settled, so a ReLogin made inside the callback keeps its new
        // initialiser.
        if (done) done();
      },
      std::move(failure));
}

UpdateVersionListCallbacks::UpdateVersionListCallbacks(SuccessCallback success,
                                                       FailureCallback failure)
    : m_Success(std::move(success)), m_Failure(std::move(failure)) {
  // Tests the member because the parameter has already been moved from. An empty failure callback
  // is accepted.
  if (!m_Success) throw QuarnFrameworkException("Update version list success callback is invalid.");
}

void EnsureUpdatableMode(ResourceMode mode, std::string_view operation) {
  if (mode == ResourceMode::Unspecified)
    throw QuarnFrameworkException("You must set resource mode first.");
  if (mode != ResourceMode::Updatable)
    throw QuarnFrameworkException(Utility::Text::Format(
        "You can not use {0} without updatable resource mode.", std::string(operation)));
}

// Compares for equality, not order: with local version 7, a latest version of 6 gives NeedUpdate
// just as 8 does.
CheckVersionListResult ResourceManager::CheckVersionList(int latestInternalResourceVersion) {
  EnsureUpdatableMode(m_ResourceMode, "CheckVersionList");
  // The local list is current only when it is of the version the server names.
  return InternalResourceVersion() == latestInternalResourceVersion
             ? CheckVersionListResult::Updated
             : CheckVersionListResult::NeedUpdate;
}

void ResourceManager::LoadAsset(const std::string& assetName,
                                std::shared_ptr<LoadAssetCallbacks> callbacks,
                                const std::any& userData) {
  if (assetName.empty()) throw QuarnFrameworkException("Asset name is invalid.");
  if (!callbacks) throw QuarnFrameworkException("Load asset callbacks is invalid.");
  if (m_PackageResources)
    return m_PackageResources->LoadAsset(assetName, std::move(callbacks), userData);
  // No package list has been read, so no asset is known yet.
  std::string message = Utility::Text::Format("Can not load asset '{0}'.", assetName);
  // With no failure callback to tell, the error is raised to the caller. Otherwise the callback
  // runs before LoadAsset returns.
  if (!callbacks->Failure()) throw QuarnFrameworkException(message);
  callbacks->Failure()(assetName, LoadResourceStatus::NotReady, message, userData);
}

}  // namespace QuarnFramework::Resource
