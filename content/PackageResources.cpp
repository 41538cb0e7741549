// Package-list initialisation and asset serving of the framework resource module.
#include "content/PackageResources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/RStack.h"
#include "core/QuarnFrameworkException.h"
#include "core/UtilityPath.h"
#include "core/UtilityText.h"
#include "host/content/AssetBundle.h"
#include "host/system/Log.h"
#include "host/web/WebClient.h"

namespace QuarnFramework::Resource {

namespace fs = std::filesystem;
using Utility::Text;

namespace {

// Listed names become file names below a root: nothing absolute and no way out of it.
bool IsSafeResourceName(const std::string& name) {
  // Backslashes and colons are refused on every platform, which rules out drive letters and
  // Windows separators. An embedded zero is refused because file calls taking C strings would cut
  // the name there.
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
      name.find(':') != std::string::npos || name.find('\0') != std::string::npos)
    return false;
  size_t start = 0;
  // The loop also runs with start equal to the size, which is what catches a trailing slash: "a/"
  // yields "a" and then an empty segment, and is refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

PackageResources::PackageResources(std::string readOnlyPath, std::string readWritePath)
    : m_ReadOnlyPath(std::move(readOnlyPath)), m_ReadWritePath(std::move(readWritePath)) {
  // The default loader only starts the request and parks the answer in m_Reads. Update runs it
  // once the request is done, so initialisation makes no progress unless Update is called.
  m_ByteLoader = [this](const std::string& address, auto done) {
    auto request = host::WebRequest::Get(address);
    request->SetAllowLocalFiles(true);
    request->Send();
    m_Reads.emplace_back(request, [request, done = std::move(done)] {
      if (request->IsNetworkError() || request->IsHttpError())
        done(std::nullopt, request->Error().empty() ? std::string("<Empty>") : request->Error());
      else
        done(request->Body(), {});
    });
  };
}

void PackageResources::InitResources(std::function<void()> complete,
                                     std::function<void(const std::string&)> failure) {
  if (!m_ByteLoader) throw QuarnFrameworkException("Resource helper is invalid.");
  std::string file = "version.dat";
  std::error_code ec;
  // A list in the read-write root takes precedence over the one in the read-only root. With the
  // error_code overload, a failed check does not throw and counts as absent.
  bool readWrite = fs::exists(fs::path(m_ReadWritePath) / file, ec);
  auto address = Utility::Path::GetRemotePath({readWrite ? m_ReadWritePath : m_ReadOnlyPath, file});
  std::string remote = address.value_or(file);
  m_ByteLoader(remote, [this, remote, complete = std::move(complete), failure = std::move(failure)](
                           std::optional<std::vector<uint8_t>> bytes, const std::string& error) {
    try {
      // OnPackageList gets an empty completion here. The real one runs after the try block, so an
      // error thrown by complete is not reported through failure.
      OnPackageList(remote, std::move(bytes), error, {});
    } catch (const QuarnFrameworkException& e) {
      // Without a failure handler the error passes on to whoever runs the loader's callback, which
      // is Update for the default loader.
      if (!failure) throw;
      failure(e.what());
      return;
    }
    if (complete) complete();
  });
}

void PackageResources::OnPackageList(const std::string& address,
                                     std::optional<std::vector<uint8_t>> bytes,
                                     const std::string& error,
                                     const std::function<void()>& complete) {
  // A failed read and an empty file are treated alike, and both raise an error before any table is
  // touched.
  if (!bytes || bytes->empty())
    throw QuarnFrameworkException(
        Text::Format("Package list '{0}' is invalid, error message is '{1}'.", address,
                     error.empty() ? std::string("<Empty>") : error));
  PackageList list = PackageList::Parse(*bytes);
  // Names are checked for all resources, including those of other variants, before the old tables
  // are cleared. One refused name rejects the whole list.
  for (const auto& res : list.Resources)
    if (!IsSafeResourceName(res.FullName()))
      throw QuarnFrameworkException(Text::Format("Parse package list exception '{0}'.",
                                                 "resource name '" + res.FullName() + "'"));
  // The tables of an earlier initialisation stay until this one has read its list whole.
  m_Assets.clear();
  m_Resources.clear();
  m_Groups.clear();
  // One step per resource plus a final one for the groups: with 4 resources Max is 5, and Now
  // reaches 5 after the groups are filled.
  ResLoadSign::Max = static_cast<int32_t>(list.Resources.size()) + 1;
  ResLoadSign::Now = 0;
  m_ApplicableGameVersion = list.ApplicableGameVersion;
  m_InternalResourceVersion = list.InternalResourceVersion;
  std::vector<std::string>& all = m_Groups[""];
  // Kept in list order and without gaps for other variants, because group indices count every
  // listed resource.
  std::vector<std::string> fullNames;
  for (const auto& res : list.Resources) {
    std::string fullName = res.FullName();
    fullNames.push_back(fullName);
    // A resource without a variant is in use whatever the current one is; otherwise the variants
    // must match. The choice is made here, so a variant set later has no effect until the list is
    // read again.
    if (!res.Variant || res.Variant == m_CurrentVariant) {
      for (const auto& asset : res.Assets)
        m_Assets[asset.Name] = AssetInfo{fullName, asset.DependencyAssetNames};
      std::error_code ec;
      // The root is chosen once, here, and OpenResource follows the stored flag. A file added to
      // the read-write root afterwards is not noticed until the next initialisation.
      bool readWrite = fs::exists(fs::path(m_ReadWritePath + "/" + fullName + ".dat"), ec);
      m_Resources[fullName] = ResourceInfo{res.Variant, res.Name,     res.ResourceLoadType,
                                           res.Length,  res.HashCode, readWrite};
    }
    all.push_back(fullName);
    ++ResLoadSign::Now;
  }
  for (const auto& group : list.Groups) {
    auto& members = m_Groups[group.Name];
    for (uint16_t index : group.ResourceIndices) members.push_back(fullNames[index]);
  }
  ++ResLoadSign::Now;
  if (complete) complete();
}

std::optional<bool> PackageResources::IsStoredReadWrite(const std::string& resourceFullName) const {
  auto it = m_Resources.find(resourceFullName);
  // A resource left out because of its variant also counts as not listed.
  if (it == m_Resources.end()) return std::nullopt;
  return it->second.ReadWrite;
}

const std::vector<std::string>* PackageResources::GetResourceGroup(
    const std::string& groupName) const {
  // The pointer refers into m_Groups and becomes invalid when a new package list clears the table.
  auto it = m_Groups.find(groupName);
  return it == m_Groups.end() ? nullptr : &it->second;
}

std::optional<ResourceGroupInfo> PackageResources::GetResourceGroupInfo(
    const std::string& groupName) const {
  const std::vector<std::string>* members = GetResourceGroup(groupName);
  if (!members) return std::nullopt;
  ResourceGroupInfo info;
  // Resources of another variant are listed in the group but not in use.
  for (const auto& name : *members) {
    auto it = m_Resources.find(name);
    if (it == m_Resources.end()) continue;
    // With variant "en", a group of "ui" (100 bytes), "ui.en" (50) and "ui.fr" (60) gives a count
    // of 2 and a total of 150.
    ++info.ResourceCount;
    info.TotalLength += it->second.Length;
  }
  return info;
}

// Matches by object identity, not by name. Only the asset pool is changed: the bundle stays in
// m_ResourcePool, so a later load of the asset does not reopen the file.
void PackageResources::UnloadAsset(const void* assetIdentity) {
  std::erase_if(m_AssetPool,
                [assetIdentity](const auto& entry) { return entry.second.get() == assetIdentity; });
}

// Checks the request and queues it; success is reported later, from Update. An unknown asset, or
// one with an unknown direct dependency, is reported at once instead.
void PackageResources::LoadAsset(const std::string& assetName,
                                 std::shared_ptr<LoadAssetCallbacks> callbacks,
                                 const std::any& userData) {
  Task task{assetName, std::move(callbacks), userData, m_Now};
  auto it = m_Assets.find(assetName);
  bool known = it != m_Assets.end() && m_Resources.count(it->second.ResourceName);
  if (known)
    for (const auto& dependency : it->second.DependencyAssetNames)
      if (!m_Assets.count(dependency)) known = false;
  if (!known) {
    Fail(task, LoadResourceStatus::NotReady, Text::Format("Can not load asset '{0}'.", assetName));
    return;
  }
  // Dependencies are queued ahead of the asset that needs them. If A needs B, the queue becomes B,
  // A, and one Update can serve both when the agent count allows.
  for (const auto& dependency : it->second.DependencyAssetNames) {
    if (m_AssetPool.count(dependency)) continue;
    // The failure handler does nothing but must exist, since Fail throws when there is none. A
    // failed dependency is reported through the asset that needs it.
    auto ignore = std::make_shared<LoadAssetCallbacks>(
        [](const std::string&, const std::any&, float, const std::any&) {},
        [](const std::string&, LoadResourceStatus, const std::string&, const std::any&) {});
    LoadAsset(dependency, ignore, {});
  }
  m_Waiting.push_back(std::move(task));
}

void PackageResources::Fail(const Task& task, LoadResourceStatus status,
                            const std::string& message) {
  // Callers without a failure handler get the message as an exception.
  if (!task.Callbacks->Failure()) throw QuarnFrameworkException(message);
  task.Callbacks->Failure()(task.AssetName, status, message, task.UserData);
}

std::shared_ptr<host::AssetBundle> PackageResources::OpenResource(const std::string& fullName,
                                                                  std::string& error) {
  // A resource opened earlier is shared by all its assets, so its file is read and decrypted once.
  if (auto it = m_ResourcePool.find(fullName); it != m_ResourcePool.end()) return it->second;
  // LoadAsset queues an asset only if its resource is in this table; at() would throw for a
  // missing one.
  const ResourceInfo& info = m_Resources.at(fullName);
  std::string path = (info.ReadWrite ? m_ReadWritePath : m_ReadOnlyPath) + "/" + fullName + ".dat";
  std::shared_ptr<host::AssetBundle> bundle;
  if (info.Type == LoadType::LoadFromFile) {
    bundle = host::AssetBundle::LoadFromFile(path, &error);
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "Can not read '" + path + "'.";
      return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // Plain memory loads skip this step; both decrypting types need a callback. The byte callback
    // takes precedence, and it is also told whether the file comes from the read-only root.
    if (info.Type != LoadType::LoadFromMemory) {
      if (m_DecryptBytes) {
        bytes = m_DecryptBytes(info.Name, info.Variant, static_cast<int>(info.Type), info.Length,
                               info.HashCode, !info.ReadWrite, std::move(bytes));
      } else if (m_Decrypt) {
        bytes = m_Decrypt(std::move(bytes), info.Name, info.Variant, info.Type, info.Length,
                          info.HashCode);
      } else {
        error = "No decryption for resource '" + fullName + "'.";
        return nullptr;
      }
    }
    bundle = host::AssetBundle::LoadFromMemory(std::move(bytes), path, &error);
  }
  // Only an opened bundle is pooled, so a resource that failed is tried again on the next load.
  if (bundle) m_ResourcePool[fullName] = bundle;
  return bundle;
}

// False while the task waits for a dependency.
bool PackageResources::Serve(const Task& task) {
  const AssetInfo& info = m_Assets.at(task.AssetName);
  for (const auto& dependency : info.DependencyAssetNames) {
    // A failure spreads upwards: if C needs B and B needs A, a failed A fails B, and recording B
    // here then fails C. Without the record, C would wait for a B that never reaches the pool.
    if (m_FailedAssets.count(dependency)) {
      m_FailedAssets.insert(task.AssetName);
      Fail(task, LoadResourceStatus::DependencyError,
           Text::Format("Can not load dependency asset '{0}' when load asset '{1}'.", dependency,
                        task.AssetName));
      return true;
    }
    if (!m_AssetPool.count(dependency)) return false;
  }
  // Counted from the moment of queueing in real seconds, so it includes the time spent waiting for
  // dependencies.
  auto duration = static_cast<float>(m_Now - task.StartTime);
  // Several queued requests for one asset end here after the first succeeds, and all receive the
  // same object.
  if (auto it = m_AssetPool.find(task.AssetName); it != m_AssetPool.end()) {
    task.Callbacks->Success()(task.AssetName, std::any(it->second), duration, task.UserData);
    return true;
  }
  std::string error;
  auto bundle = OpenResource(info.ResourceName, error);
  host::ObjectPtr asset = bundle ? bundle->LoadAsset(task.AssetName) : nullptr;
  // Two cases meet here: the bundle did not open, or it opened but lacks the asset. The second
  // leaves error empty, hence the general message.
  if (!asset) {
    m_FailedAssets.insert(task.AssetName);
    Fail(task, LoadResourceStatus::NotExist,
         error.empty() ? Text::Format("Can not load asset '{0}'.", task.AssetName) : error);
    return true;
  }
  // A retry that succeeds lifts the earlier failure; otherwise assets depending on this one would
  // keep failing.
  m_FailedAssets.erase(task.AssetName);
  m_AssetPool[task.AssetName] = asset;
  task.Callbacks->Success()(task.AssetName, std::any(asset), duration, task.UserData);
  return true;
}

void PackageResources::Update(float, float realElapseSeconds) {
  m_Now += realElapseSeconds;
  if (!m_Reads.empty()) {
    host::WebClient::Instance().Poll();
    // The list is moved out before the callbacks run, because a callback may start another read
    // and append to m_Reads. Requests still in progress are put back.
    auto reads = std::move(m_Reads);
    m_Reads.clear();
    for (auto& [request, finish] : reads) {
      if (request->IsDone())
        finish();
      else
        m_Reads.emplace_back(request, std::move(finish));
    }
  }
  int served = 0;
  // Tasks waiting for a dependency do not use up the agent count, but failed ones do. With a count
  // of 3 and five ready tasks, three finish in this update and two in the next.
  for (size_t i = 0; i < m_Waiting.size() && served < m_AgentCount;) {
    // Serve runs callbacks that may queue further loads. Those go to the end, so the index still
    // names this task, whereas a deque iterator would be invalidated.
    Task task = m_Waiting[i];
    if (Serve(task)) {
      // The index is not advanced, since the next task has moved into this place.
      m_Waiting.erase(m_Waiting.begin() + static_cast<long>(i));
      ++served;
    } else {
      ++i;
    }
  }
}

}  // namespace QuarnFramework::Resource
