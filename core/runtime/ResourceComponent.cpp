// The framework resource service.
#include "core/runtime/ResourceComponent.h"

#include <algorithm>
#include <cstdint>

#include "core/QuarnFrameworkException.h"
#include "host/content/Assets.h"
#include "host/object/TypeRegistry.h"

namespace HostQuarnFramework::Runtime {

namespace {
// Puts script-facing calls on top of the resource module and the package reader it may hold. Awake
// fetches the module and gives it a reader from the installed factory; Start then applies the
// configured mode. The path, count and group queries first call Resources(), which throws when
// there is no module, and then fall back to an empty or zero result when there is no reader. The
// unload action and the reader factory are static hooks shared by all instances and set from
// outside.
ResourceComponent::UnloadUnusedAssetsAction& UnloadAction() {
  static ResourceComponent::UnloadUnusedAssetsAction action;
  return action;
}
}  // namespace

void ResourceComponent::SetUnloadUnusedAssetsAction(UnloadUnusedAssetsAction action) {
  UnloadAction() = std::move(action);
}

void ResourceComponent::RunUnloadUnusedAssets(bool performGCCollect) {
  // With no action installed the request does nothing.
  if (UnloadAction()) UnloadAction()(performGCCollect);
}

void ResourceComponent::DeclareFields(host::FieldBuilder<ResourceComponent>& f) {
  f.Field("m_ResourceMode", &ResourceComponent::m_ResourceMode);
  f.Field("m_ReadWritePathType", &ResourceComponent::m_ReadWritePathType);
}

QuarnFramework::Resource::IResourceManager& ResourceComponent::Resources() const {
  // Doubles as a guard: members that need only the reader call Resources() for this throw and
  // discard the result.
  if (!Module()) throw QuarnFramework::QuarnFrameworkException("Resource manager is invalid.");
  return *Module();
}

void ResourceComponent::UpdateVersionList(
    int, int, int, int,
    const std::shared_ptr<QuarnFramework::Resource::UpdateVersionListCallbacks>&) {
  QuarnFramework::Resource::EnsureUpdatableMode(ResourceMode(), "UpdateVersionList");
  throw QuarnFramework::QuarnFrameworkException("Version list updater is invalid.");
}

void ResourceComponent::CheckResources() {
  QuarnFramework::Resource::EnsureUpdatableMode(ResourceMode(), "CheckResources");
  throw QuarnFramework::QuarnFrameworkException("Resource checker is invalid.");
}

void ResourceComponent::UpdateResources() {
  QuarnFramework::Resource::EnsureUpdatableMode(ResourceMode(), "UpdateResources");
  throw QuarnFramework::QuarnFrameworkException("Resource updater is invalid.");
}

std::string ResourceComponent::ReadOnlyPath() const {
  (void)Resources();
  return Package() ? Package()->ReadOnlyPath() : std::string();
}

std::string ResourceComponent::ReadWritePath() const {
  (void)Resources();
  return Package() ? Package()->ReadWritePath() : std::string();
}

std::string ResourceComponent::CurrentVariant() const {
  (void)Resources();
  const auto* package = Package();
  // No reader and no selected variant both come out as empty text, so a caller cannot tell them
  // apart.
  return package && package->CurrentVariant() ? *package->CurrentVariant() : std::string();
}

void ResourceComponent::SetCurrentVariant(const std::string& currentVariant) {
  (void)Resources();
  // Unlike the getters, the setters throw without a reader, because there is nowhere to keep the
  // value and a silent return would hide the loss.
  if (!Package()) throw QuarnFramework::QuarnFrameworkException("Resource helper is invalid.");
  Package()->SetCurrentVariant(currentVariant.empty() ? std::nullopt
                                                      : std::optional<std::string>(currentVariant));
}

void ResourceComponent::SetDecryptResourceCallback(
    QuarnFramework::Resource::DecryptBytesCallback callback) {
  (void)Resources();
  if (!Package()) throw QuarnFramework::QuarnFrameworkException("Resource helper is invalid.");
  Package()->SetDecryptBytesCallback(std::move(callback));
}

std::string ResourceComponent::ApplicableGameVersion() const {
  (void)Resources();
  return Package() ? Package()->ApplicableGameVersion() : std::string();
}

int ResourceComponent::AssetCount() const {
  (void)Resources();
  return Package() ? Package()->AssetCount() : 0;
}

int ResourceComponent::ResourceCount() const {
  (void)Resources();
  return Package() ? Package()->ResourceCount() : 0;
}

int ResourceComponent::ResourceGroupCount() const {
  (void)Resources();
  return Package() ? Package()->ResourceGroupCount() : 0;
}

int ResourceComponent::UpdateWaitingCount() const {
  (void)Resources();
  return 0;
}

int ResourceComponent::UpdatingCount() const {
  (void)Resources();
  return 0;
}

int ResourceComponent::LoadTotalAgentCount() const {
  (void)Resources();
  return Package() ? Package()->LoadTotalAgentCount() : 0;
}

int ResourceComponent::LoadWorkingAgentCount() const {
  (void)Resources();
  // This constant makes LoadFreeAgentCount equal the total: with 4 agents, 4 - 0 gives 4 free.
  return 0;
}

int ResourceComponent::LoadWaitingTaskCount() const {
  (void)Resources();
  return Package() ? Package()->LoadWaitingTaskCount() : 0;
}

std::optional<QuarnFramework::Resource::ResourceGroupInfo> ResourceComponent::GroupInfo(
    const std::string& resourceGroupName) const {
  (void)Resources();
  // A missing reader looks like an unknown group to the callers, which turn nullopt into false or
  // zero.
  if (!Package()) return std::nullopt;
  return Package()->GetResourceGroupInfo(resourceGroupName);
}

bool ResourceComponent::GetResourceGroupReady(const std::string& resourceGroupName) const {
  // Ready means only that the reader knows the group. There is no partial state, which is why the
  // ready count and ready length below simply return the totals.
  return GroupInfo(resourceGroupName).has_value();
}

int ResourceComponent::GetResourceGroupResourceCount(const std::string& resourceGroupName) const {
  auto info = GroupInfo(resourceGroupName);
  return info ? info->ResourceCount : 0;
}

int ResourceComponent::GetResourceGroupReadyResourceCount(
    const std::string& resourceGroupName) const {
  return GetResourceGroupResourceCount(resourceGroupName);
}

int ResourceComponent::GetResourceGroupTotalLength(const std::string& resourceGroupName) const {
  // The total is 64-bit and is capped before the cast: 3000000000 comes out as 2147483647 instead
  // of wrapping to a negative number.
  auto info = GroupInfo(resourceGroupName);
  // Scripts read a 32-bit length; a larger sum is shown as the largest one.
  return info ? static_cast<int>(std::min<int64_t>(info->TotalLength, INT32_MAX)) : 0;
}

int ResourceComponent::GetResourceGroupTotalReadyLength(
    const std::string& resourceGroupName) const {
  return GetResourceGroupTotalLength(resourceGroupName);
}

float ResourceComponent::GetResourceGroupProgress(const std::string& resourceGroupName) const {
  // Progress has just two values, so a known group reports 1 even when it holds no resources.
  return GroupInfo(resourceGroupName) ? 1.0F : 0.0F;
}

void ResourceComponent::UnloadAsset(const void* assetIdentity) {
  (void)Resources();
  // A null identity is ignored, but a missing module has already thrown by this point.
  if (Package() && assetIdentity) Package()->UnloadAsset(assetIdentity);
}

void ResourceComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Resource manager is invalid.");
  // The factory has to be installed before this Awake, since it is not asked again later. The
  // module test still matters when the active log helper does not throw on Fatal.
  if (Module() && PackageResourcesFactory())
    Module()->SetPackageResources(PackageResourcesFactory()());
}

// Returns a reference so that the installer can assign through it. The function-local static is
// constructed on first use, so it is ready whatever the order of static initialization.
ResourceComponent::PackageFactory& ResourceComponent::PackageResourcesFactory() {
  static PackageFactory factory;
  return factory;
}

void ResourceComponent::UnloadAsset(const std::any& asset) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
  // exact stored type, so an asset held as a pointer to some other class reaches neither branch
  // unless it was stored as host::ObjectPtr.
  if (const auto* object = std::any_cast<host::ObjectPtr>(&asset)) {
    host::UnloadAsset(*object);
  } else if (const auto* text = std::any_cast<std::shared_ptr<host::TextAsset>>(&asset)) {
    host::UnloadAsset(*text);
  }
}

void ResourceComponent::Start() {
  // Unspecified keeps whatever mode the module already has. The field defaults to Package, so an
  // unconfigured component does set a mode here.
  if (Module() && m_ResourceMode != QuarnFramework::Resource::ResourceMode::Unspecified)
    Module()->SetResourceMode(m_ResourceMode);
}

}  // namespace HostQuarnFramework::Runtime
