// Table creation, lookup and asset loading of the data-table module.
#include "core/DataTableManager.h"

#include <exception>

namespace QuarnFramework::DataTable {

namespace {

// A function-local static is built on first use, so row types can be registered during static
// initialization. The map is shared by all managers in the process.
std::map<std::type_index, IDataTableManager::Factory>& Factories() {
  static std::map<std::type_index, IDataTableManager::Factory> factories;
  return factories;
}

// Turns a row type into its factory or throws. The null test comes first because the lookup
// dereferences the pointer. The returned reference stays good when more types register, since
// std::map does not move its elements.
const IDataTableManager::Factory& CheckedFactory(const Type* dataRowType) {
  if (!dataRowType) throw QuarnFrameworkException("Data row type is invalid.");
  auto it = Factories().find(dataRowType->Id());
  if (it == Factories().end() || !dataRowType->Is<IDataRow>())
    throw QuarnFrameworkException(
        Utility::Text::Format("Data row type '{0}' is invalid.", dataRowType->FullName()));
  return it->second;
}

}  // namespace

// emplace keeps an existing entry, so registering a type again changes nothing. The typed calls
// rely on this, as they register their row type each time.
void IDataTableManager::RegisterFactory(const Type& rowType, Factory factory) {
  Factories().emplace(rowType.Id(), std::move(factory));
}

// Answers null for an unknown type where CheckedFactory would throw.
const IDataTableManager::Factory* IDataTableManager::FindFactory(const Type& rowType) {
  auto it = Factories().find(rowType.Id());
  return it == Factories().end() ? nullptr : &it->second;
}

// One callbacks object serves every load; loads are told apart by the asset name and user data
// passed back. The lambdas hold a plain `this`, so the manager must outlive any load that can
// still call back.
DataTableManager::DataTableManager() {
  m_LoadAssetCallbacks = std::make_shared<Resource::LoadAssetCallbacks>(
      [this](const std::string& n, const std::any& a, float d, const std::any& u) {
        OnLoadSuccess(n, a, d, u);
      },
      [this](const std::string& n, Resource::LoadResourceStatus s, const std::string& m,
             const std::any& u) { OnLoadFailure(n, s, m, u); },
      [this](const std::string& n, float progress, const std::any& u) {
        // With nobody listening, the strings and user data are not copied into an event at all.
        if (m_LoadDataTableUpdateEventHandler.Empty()) return;
        LoadDataTableUpdateEventArgs e;
        e.DataTableAssetName = n;
        e.Progress = progress;
        e.UserData = u;
        m_LoadDataTableUpdateEventHandler(nullptr, e);
      },
      [this](const std::string& n, const std::string& dependency, int loaded, int total,
             const std::any& u) {
        if (m_LoadDataTableDependencyAssetEventHandler.Empty()) return;
        LoadDataTableDependencyAssetEventArgs e;
        e.DataTableAssetName = n;
        e.DependencyAssetName = dependency;
        e.LoadedCount = loaded;
        e.TotalCount = total;
        e.UserData = u;
        m_LoadDataTableDependencyAssetEventHandler(nullptr, e);
      });
}

// Tables are emptied before they are dropped, because callers may still hold pointers to them and
// would otherwise keep all the rows alive. The helper, the resource manager and the registered row
// types stay in place.
void DataTableManager::Shutdown() {
  for (auto& [fullName, table] : m_DataTables) table->Shutdown();
  m_DataTables.clear();
}

void DataTableManager::SetResourceManager(
    std::shared_ptr<Resource::IResourceManager> resourceManager) {
  if (!resourceManager) throw QuarnFrameworkException("Resource manager is invalid.");
  m_ResourceManager = std::move(resourceManager);
}

void DataTableManager::SetDataTableHelper(std::shared_ptr<IDataTableHelper> dataTableHelper) {
  if (!dataTableHelper) throw QuarnFrameworkException("Data table helper is invalid.");
  m_DataTableHelper = std::move(dataTableHelper);
}

// Only starts the load; what becomes of the asset is up to the helper in OnLoadSuccess. That
// callback uses the helper without a test of its own, which is why a missing helper is refused
// here.
void DataTableManager::LoadDataTable(const std::string& dataTableAssetName,
                                     const std::any& userData) {
  if (!m_ResourceManager) throw QuarnFrameworkException("You must set resource manager first.");
  if (!m_DataTableHelper) throw QuarnFrameworkException("You must set data table helper first.");
  m_ResourceManager->LoadAsset(dataTableAssetName, m_LoadAssetCallbacks, userData);
}

std::string DataTableManager::FullNameOf(const Type* dataRowType, const std::string& name) {
  // Called for its exceptions alone; the factory it returns is not needed.
  CheckedFactory(dataRowType);
  return Utility::Text::GetFullName(dataRowType, name);
}

// False means a valid row type without such a table; an unregistered type throws instead.
bool DataTableManager::HasDataTable(const Type* dataRowType, const std::string& name) const {
  return m_DataTables.count(FullNameOf(dataRowType, name)) > 0;
}

std::shared_ptr<DataTableBase> DataTableManager::GetDataTable(const Type* dataRowType,
                                                              const std::string& name) const {
  auto it = m_DataTables.find(FullNameOf(dataRowType, name));
  return it == m_DataTables.end() ? nullptr : it->second;
}

// The order is that of the full names, not of creation.
std::vector<std::shared_ptr<DataTableBase>> DataTableManager::GetAllDataTables() const {
  std::vector<std::shared_ptr<DataTableBase>> tables;
  tables.reserve(m_DataTables.size());
  for (const auto& [fullName, table] : m_DataTables) tables.push_back(table);
  return tables;
}

// The table enters the map only after all its rows have been added. If the second of three rows
// repeats id 7, AddDataRow throws, the half-filled table is discarded, and the same name can be
// used again.
std::shared_ptr<DataTableBase> DataTableManager::CreateDataTable(const Type* dataRowType,
                                                                 const std::string& name,
                                                                 const std::string& text) {
  const Factory& factory = CheckedFactory(dataRowType);
  std::string fullName = Utility::Text::GetFullName(dataRowType, name);
  if (m_DataTables.count(fullName))
    throw QuarnFrameworkException(
        Utility::Text::Format("Already exist data table '{0}'.", fullName));
  if (!m_DataTableHelper) throw QuarnFrameworkException("You must set data table helper first.");
  std::shared_ptr<DataTableBase> table = factory(name);
  for (const std::string& row : m_DataTableHelper->SplitToDataRows(text)) table->AddDataRow(row);
  // The full name is moved from here, so it must not be used after this line.
  m_DataTables.emplace(std::move(fullName), table);
  return table;
}

bool DataTableManager::DestroyDataTable(const Type* dataRowType, const std::string& name) {
  auto it = m_DataTables.find(FullNameOf(dataRowType, name));
  if (it == m_DataTables.end()) return false;
  // Someone else may still hold the table; clearing it first leaves them an empty table instead of
  // stale rows.
  it->second->Shutdown();
  m_DataTables.erase(it);
  return true;
}

// Hands the asset to the helper, releases it once whichever way that goes, then tells the
// listeners. The success handlers run outside the try block, so an exception from one of them is
// not reported as a failed load.
void DataTableManager::OnLoadSuccess(const std::string& assetName, const std::any& asset,
                                     float duration, const std::any& userData) {
  bool loaded = false;
  try {
    loaded = m_DataTableHelper->LoadDataTable(asset, userData);
    // A plain false becomes an exception so that both kinds of helper failure share the catch
    // block below.
    if (!loaded)
      throw QuarnFrameworkException(
          Utility::Text::Format("Load data table failure in helper, asset name '{0}'.", assetName));
  } catch (const std::exception& e) {
    // Comes before the rethrow and the notice, as both leave this method.
    m_DataTableHelper->ReleaseDataTableAsset(asset);
    // A bare throw passes on the original exception with its type intact.
    if (m_LoadDataTableFailureEventHandler.Empty()) throw;
    LoadDataTableFailureEventArgs failure;
    failure.DataTableAssetName = assetName;
    failure.ErrorMessage = e.what();
    failure.UserData = userData;
    m_LoadDataTableFailureEventHandler(nullptr, failure);
    return;
  }
  m_DataTableHelper->ReleaseDataTableAsset(asset);
  if (m_LoadDataTableSuccessEventHandler.Empty()) return;
  LoadDataTableSuccessEventArgs success;
  success.DataTableAssetName = assetName;
  success.Duration = duration;
  success.UserData = userData;
  m_LoadDataTableSuccessEventHandler(nullptr, success);
}

// No asset arrived, so there is nothing to release. Without a failure listener the message is
// thrown into the resource manager's callback instead of being lost.
void DataTableManager::OnLoadFailure(const std::string& assetName,
                                     Resource::LoadResourceStatus status,
                                     const std::string& errorMessage, const std::any& userData) {
  std::string message = Utility::Text::Format(
      "Load data table failure, asset name '{0}', status '{1}', error message '{2}'.", assetName,
      Resource::ToString(status), errorMessage);
  if (m_LoadDataTableFailureEventHandler.Empty()) throw QuarnFrameworkException(message);
  LoadDataTableFailureEventArgs failure;
  failure.DataTableAssetName = assetName;
  failure.ErrorMessage = message;
  failure.UserData = userData;
  m_LoadDataTableFailureEventHandler(nullptr, failure);
}

}  // namespace QuarnFramework::DataTable
