// Resource modes, load statuses and the callbacks of one asynchronous framework asset load.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Resource {

// Defines the vocabulary of an asynchronous asset load: how it can end, and which callbacks hear
// about it. A caller bundles its callbacks in one LoadAssetCallbacks object and hands that to the
// loader with its own userData, which comes back in every callback.
enum class ResourceMode { Unspecified = 0, Package = 1, Updatable = 2, ReLogin = 3 };

enum class CheckVersionListResult { Updated = 0, NeedUpdate = 1 };

enum class LoadResourceStatus {
  Ok = 0,
  NotReady = 1,
  NotExist = 2,
  DependencyError = 3,
  TypeError = 4,
  ChildAssetError = 5,
  SceneAssetError = 6,
};
const char* ToString(LoadResourceStatus status);

using LoadAssetSuccessCallback = std::function<void(
    const std::string& assetName, const std::any& asset, float duration, const std::any& userData)>;
using LoadAssetFailureCallback =
    std::function<void(const std::string& assetName, LoadResourceStatus status,
                       const std::string& errorMessage, const std::any& userData)>;
using LoadAssetUpdateCallback =
    std::function<void(const std::string& assetName, float progress, const std::any& userData)>;
using LoadAssetDependencyAssetCallback =
    std::function<void(const std::string& assetName, const std::string& dependencyAssetName,
                       int loadedCount, int totalCount, const std::any& userData)>;

// Has no setters, so one object can be shared by many loads; the asset name and userData tell them
// apart.
class LoadAssetCallbacks {
 public:
  // A missing success callback raises "Load asset success callback is invalid.".
  explicit LoadAssetCallbacks(LoadAssetSuccessCallback success,
                              LoadAssetFailureCallback failure = {},
                              LoadAssetUpdateCallback update = {},
                              LoadAssetDependencyAssetCallback dependency = {})
      : m_Success(std::move(success)),
        m_Failure(std::move(failure)),
        m_Update(std::move(update)),
        m_Dependency(std::move(dependency)) {
    // Tests the member, because the parameter has already been moved from.
    if (!m_Success) throw QuarnFrameworkException("Load asset success callback is invalid.");
  }

  const LoadAssetSuccessCallback& Success() const { return m_Success; }
  // This and the two callbacks below may be empty. Test them before calling, since an empty
  // std::function throws std::bad_function_call.
  const LoadAssetFailureCallback& Failure() const { return m_Failure; }
  const LoadAssetUpdateCallback& Update() const { return m_Update; }
  const LoadAssetDependencyAssetCallback& Dependency() const { return m_Dependency; }

 private:
  LoadAssetSuccessCallback m_Success;
  LoadAssetFailureCallback m_Failure;
  LoadAssetUpdateCallback m_Update;
  LoadAssetDependencyAssetCallback m_Dependency;
};

}  // namespace QuarnFramework::Resource
