// The framework resource module's package mode: the package list read at initialisation and
// asset loads served from the listed resources.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/PackageList.h"
#include "core/ResourceManager.h"
#include "host/object/Object.h"
#include "host/web/WebRequest.h"

namespace host {
class AssetBundle;
}

namespace QuarnFramework::Resource {

class PackageResources final : public IPackageResources {
 public:
  // The bytes at an address, or nullopt and why.
  using ByteLoader = std::function<void(
      const std::string& address,
      std::function<void(std::optional<std::vector<uint8_t>> bytes, const std::string& error)>)>;
  using DecryptResourceCallback =
      std::function<std::vector<uint8_t>(std::vector<uint8_t> bytes, const std::string& name,
                                         const std::optional<std::string>& variant,
                                         LoadType loadType, int32_t length, int32_t hashCode)>;

  PackageResources(std::string readOnlyPath, std::string readWritePath);

  // Local files through the web client, polled in Update; a null loader makes initialisation
  // fail with "Resource helper is invalid.".
  void SetByteLoader(ByteLoader loader) { m_ByteLoader = std::move(loader); }
  void SetCurrentVariant(std::optional<std::string> variant) override {
    m_CurrentVariant = std::move(variant);
  }
  const std::optional<std::string>& CurrentVariant() const override { return m_CurrentVariant; }
  // Takes the place of the decryption callback above.
  void SetDecryptBytesCallback(DecryptBytesCallback callback) override {
    m_DecryptBytes = std::move(callback);
  }
  void SetDecryptResourceCallback(DecryptResourceCallback callback) {
    m_Decrypt = std::move(callback);
  }
  // How many loads may be served per update.
  void SetLoadResourceAgentCount(int count) { m_AgentCount = count > 0 ? count : 1; }

  void InitResources(std::function<void()> complete,
                     std::function<void(const std::string&)> failure) override;
  void LoadAsset(const std::string& assetName, std::shared_ptr<LoadAssetCallbacks> callbacks,
                 const std::any& userData) override;
  int InternalResourceVersion() const override { return m_InternalResourceVersion; }
  void Update(float elapseSeconds, float realElapseSeconds) override;

  const std::string& ApplicableGameVersion() const override { return m_ApplicableGameVersion; }
  bool HasAsset(const std::string& assetName) const override {
    return m_Assets.count(assetName) > 0;
  }
  const std::string& ReadOnlyPath() const override { return m_ReadOnlyPath; }
  const std::string& ReadWritePath() const override { return m_ReadWritePath; }
  int AssetCount() const override { return static_cast<int>(m_Assets.size()); }
  int ResourceCount() const override { return static_cast<int>(m_Resources.size()); }
  int ResourceGroupCount() const override { return static_cast<int>(m_Groups.size()); }
  std::optional<ResourceGroupInfo> GetResourceGroupInfo(
      const std::string& groupName) const override;
  void UnloadAsset(const void* assetIdentity) override;
  int LoadTotalAgentCount() const override { return m_AgentCount; }
  int LoadWaitingTaskCount() const override { return static_cast<int>(m_Waiting.size()); }
  // Whether the resource is opened from the read-write root; nullopt when it is not listed.
  std::optional<bool> IsStoredReadWrite(const std::string& resourceFullName) const;
  // The member resources of a group ("" holds every resource); null for an unknown group.
  const std::vector<std::string>* GetResourceGroup(const std::string& groupName) const;

 private:
  struct AssetInfo {
    std::string ResourceName;
    std::vector<std::string> DependencyAssetNames;
  };
  struct ResourceInfo {
    std::optional<std::string> Variant;
    std::string Name;
    LoadType Type = LoadType::LoadFromFile;
    int32_t Length = 0;
    int32_t HashCode = 0;
    bool ReadWrite = false;
  };
  struct Task {
    std::string AssetName;
    std::shared_ptr<LoadAssetCallbacks> Callbacks;
    std::any UserData;
    double StartTime = 0;
  };

  // Raises the framework error when the list cannot be used.
  void OnPackageList(const std::string& address, std::optional<std::vector<uint8_t>> bytes,
                     const std::string& error, const std::function<void()>& complete);
  void Fail(const Task& task, LoadResourceStatus status, const std::string& message);
  // Null with the reason when the resource cannot be opened.
  std::shared_ptr<host::AssetBundle> OpenResource(const std::string& fullName, std::string& error);
  bool Serve(const Task& task);

  std::string m_ReadOnlyPath;
  std::string m_ReadWritePath;
  ByteLoader m_ByteLoader;
  std::optional<std::string> m_CurrentVariant;
  DecryptResourceCallback m_Decrypt;
  DecryptBytesCallback m_DecryptBytes;
  int m_AgentCount = 3;

  std::string m_ApplicableGameVersion;
  int m_InternalResourceVersion = 0;
  std::map<std::string, AssetInfo> m_Assets;
  std::map<std::string, ResourceInfo> m_Resources;
  std::map<std::string, std::vector<std::string>> m_Groups;

  std::vector<std::pair<host::WebRequestPtr, std::function<void()>>> m_Reads;
  std::deque<Task> m_Waiting;
  std::map<std::string, host::ObjectPtr> m_AssetPool;
  std::set<std::string> m_FailedAssets;
  std::map<std::string, std::shared_ptr<host::AssetBundle>> m_ResourcePool;
  double m_Now = 0;
};

}  // namespace QuarnFramework::Resource
