// The data-table module: named tables of typed rows, created from text or from loaded assets.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/DataTable.h"
#include "core/EventArgs.h"
#include "core/EventHandlerList.h"
#include "core/QuarnFrameworkModule.h"
#include "core/ResourceManager.h"

namespace QuarnFramework::DataTable {

// Supplies the format-specific steps: making tables out of a loaded asset, and cutting a text into
// rows. The manager leaves both to it.
class IDataTableHelper {
 public:
  using InterfaceType = IDataTableHelper;
  virtual ~IDataTableHelper() = default;
  // Returning false and throwing a std::exception both count as failure and lead to the failure
  // event.
  virtual bool LoadDataTable(const std::any& dataTableAsset, const std::any& userData) = 0;
  // Each returned string goes to ParseDataRow as one row, in this order. An empty result makes an
  // empty table.
  virtual std::vector<std::string> SplitToDataRows(const std::string& text) = 0;
  // Called once per loaded asset after LoadDataTable, whether that succeeded or failed, so
  // LoadDataTable itself should not release the asset.
  virtual void ReleaseDataTableAsset(const std::any& dataTableAsset) = 0;
};

// In this and the other load events, UserData is the value the caller gave to LoadDataTable, which
// lets a listener recognize its own request.
struct LoadDataTableSuccessEventArgs : QuarnFrameworkEventArgs {
  std::string DataTableAssetName;
  float Duration = 0;
  std::any UserData;
  // Assigning a fresh value puts each field back to its initializer, so a field added later is
  // reset too.
  void Clear() override { *this = {}; }
};
// ErrorMessage is the exception's text when the helper failed, or a sentence with asset name,
// status and reason when the asset itself could not be loaded.
struct LoadDataTableFailureEventArgs : QuarnFrameworkEventArgs {
  std::string DataTableAssetName;
  std::string ErrorMessage;
  std::any UserData;
  void Clear() override { *this = {}; }
};
struct LoadDataTableUpdateEventArgs : QuarnFrameworkEventArgs {
  std::string DataTableAssetName;
  float Progress = 0;
  std::any UserData;
  void Clear() override { *this = {}; }
};
struct LoadDataTableDependencyAssetEventArgs : QuarnFrameworkEventArgs {
  std::string DataTableAssetName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  std::any UserData;
  void Clear() override { *this = {}; }
};

// Tables are found by row type and name together. The virtual calls take the row type as a
// descriptor; the templates below register T, call those virtuals and cast the result to the typed
// view.
class IDataTableManager {
 public:
  using InterfaceType = IDataTableManager;
  virtual ~IDataTableManager() = default;

  virtual int Count() const = 0;
  virtual void SetResourceManager(std::shared_ptr<Resource::IResourceManager> resourceManager) = 0;
  virtual void SetDataTableHelper(std::shared_ptr<IDataTableHelper> dataTableHelper) = 0;
  // Returns before the outcome is known; success or failure arrives through the events.
  virtual void LoadDataTable(const std::string& dataTableAssetName,
                             const std::any& userData = {}) = 0;
  // The row type must have been made known with RegisterDataRowType; null or any other type is
  // refused with the framework's row-type errors.
  virtual bool HasDataTable(const Type* dataRowType, const std::string& name = {}) const = 0;
  // Null when the row type is known but has no table of that name.
  virtual std::shared_ptr<DataTableBase> GetDataTable(const Type* dataRowType,
                                                      const std::string& name = {}) const = 0;
  virtual std::vector<std::shared_ptr<DataTableBase>> GetAllDataTables() const = 0;
  // Throws when the type is unknown, the table already exists, no helper is set or a row cannot be
  // added; in each case no table is kept.
  virtual std::shared_ptr<DataTableBase> CreateDataTable(const Type* dataRowType,
                                                         const std::string& name,
                                                         const std::string& text) = 0;
  // False when there was no such table. Pointers to a destroyed table stay usable but show no
  // rows.
  virtual bool DestroyDataTable(const Type* dataRowType, const std::string& name = {}) = 0;

  virtual void AddLoadDataTableSuccess(const EventHandler<LoadDataTableSuccessEventArgs>& h) = 0;
  // Without a handler here, a failed load is thrown as an exception from the load callback.
  virtual void AddLoadDataTableFailure(const EventHandler<LoadDataTableFailureEventArgs>& h) = 0;
  virtual void AddLoadDataTableUpdate(const EventHandler<LoadDataTableUpdateEventArgs>& h) = 0;
  virtual void AddLoadDataTableDependencyAsset(
      const EventHandler<LoadDataTableDependencyAssetEventArgs>& h) = 0;

  // The descriptor of row type T, made known to every table manager.
  template <class T>
  static const Type& RegisterDataRowType() {
    static_assert(std::is_base_of_v<IDataRow, T>, "a row type implements IDataRow");
    // The lambda is where the compile-time type T becomes something the manager can call through a
    // descriptor. Repeating the registration is harmless, as the first factory is kept.
    RegisterFactory(Type::Of<T, IDataRow>(),
                    [](std::string name) -> std::shared_ptr<DataTableBase> {
                      return std::make_shared<DataTable<T>>(std::move(name));
                    });
    return Type::Of<T, IDataRow>();
  }

  template <class T>
  bool HasDataTable(const std::string& name = {}) const {
    // Registering first means the very first query for T answers false instead of failing as an
    // unregistered type.
    return HasDataTable(&RegisterDataRowType<T>(), name);
  }
  template <class T>
  std::shared_ptr<IDataTable<T>> GetDataTable(const std::string& name = {}) const {
    // DataTableBase and IDataTable<T> are unrelated bases of DataTable<T>, so getting from one to
    // the other takes a dynamic cast. A null result stays null.
    return std::dynamic_pointer_cast<IDataTable<T>>(GetDataTable(&RegisterDataRowType<T>(), name));
  }
  template <class T>
  std::shared_ptr<IDataTable<T>> CreateDataTable(const std::string& name, const std::string& text) {
    return std::dynamic_pointer_cast<IDataTable<T>>(
        CreateDataTable(&RegisterDataRowType<T>(), name, text));
  }
  // The single argument is the text, not the name: CreateDataTable<T>("a") parses "a" into the
  // unnamed table, whereas GetDataTable<T>("a") looks for a table named "a".
  template <class T>
  std::shared_ptr<IDataTable<T>> CreateDataTable(const std::string& text) {
    return CreateDataTable<T>(std::string(), text);
  }
  template <class T>
  bool DestroyDataTable(const std::string& name = {}) {
    return DestroyDataTable(&RegisterDataRowType<T>(), name);
  }

  // Makes the tables of one row type.
  using Factory = std::function<std::shared_ptr<DataTableBase>(std::string name)>;
  // Static, so a registration made once holds for managers created later as well.
  static void RegisterFactory(const Type& rowType, Factory factory);
  static const Factory* FindFactory(const Type& rowType);
};

// Owns the tables and passes load results from the resource manager to the helper and the event
// lists. Set the resource manager and the helper before loading; creating a table from text needs
// only the helper.
class DataTableManager final : public QuarnFrameworkModule, public IDataTableManager {
 public:
  DataTableManager();

  // Nothing to poll: loads advance through their callbacks.
  void Update(float, float) override {}
  void Shutdown() override;

  int Count() const override { return static_cast<int>(m_DataTables.size()); }
  void SetResourceManager(std::shared_ptr<Resource::IResourceManager> resourceManager) override;
  void SetDataTableHelper(std::shared_ptr<IDataTableHelper> dataTableHelper) override;
  void LoadDataTable(const std::string& dataTableAssetName, const std::any& userData = {}) override;
  bool HasDataTable(const Type* dataRowType, const std::string& name = {}) const override;
  std::shared_ptr<DataTableBase> GetDataTable(const Type* dataRowType,
                                              const std::string& name = {}) const override;
  std::vector<std::shared_ptr<DataTableBase>> GetAllDataTables() const override;
  std::shared_ptr<DataTableBase> CreateDataTable(const Type* dataRowType, const std::string& name,
                                                 const std::string& text) override;
  bool DestroyDataTable(const Type* dataRowType, const std::string& name = {}) override;

  void AddLoadDataTableSuccess(const EventHandler<LoadDataTableSuccessEventArgs>& h) override {
    m_LoadDataTableSuccessEventHandler.Add(h);
  }
  void AddLoadDataTableFailure(const EventHandler<LoadDataTableFailureEventArgs>& h) override {
    m_LoadDataTableFailureEventHandler.Add(h);
  }
  void AddLoadDataTableUpdate(const EventHandler<LoadDataTableUpdateEventArgs>& h) override {
    m_LoadDataTableUpdateEventHandler.Add(h);
  }
  void AddLoadDataTableDependencyAsset(
      const EventHandler<LoadDataTableDependencyAssetEventArgs>& h) override {
    m_LoadDataTableDependencyAssetEventHandler.Add(h);
  }

  using IDataTableManager::CreateDataTable;
  using IDataTableManager::DestroyDataTable;
  using IDataTableManager::GetDataTable;
  using IDataTableManager::HasDataTable;

 private:
  // Also validates the row type, so each lookup that goes through it throws for null or
  // unregistered types.
  static std::string FullNameOf(const Type* dataRowType, const std::string& name);
  // This and OnLoadFailure are reached through the callbacks built in the constructor, one of them
  // ending each load.
  void OnLoadSuccess(const std::string& assetName, const std::any& asset, float duration,
                     const std::any& userData);
  void OnLoadFailure(const std::string& assetName, Resource::LoadResourceStatus status,
                     const std::string& errorMessage, const std::any& userData);

  // Keyed by FullNameOf, which also sets the order of GetAllDataTables.
  std::map<std::string, std::shared_ptr<DataTableBase>> m_DataTables;
  // Built once and shared by all loads.
  std::shared_ptr<Resource::LoadAssetCallbacks> m_LoadAssetCallbacks;
  std::shared_ptr<Resource::IResourceManager> m_ResourceManager;
  // Null until set, and it cannot be set back to null.
  std::shared_ptr<IDataTableHelper> m_DataTableHelper;
  // Handlers in this and the lists below are called with a null sender.
  EventHandlerList<LoadDataTableSuccessEventArgs> m_LoadDataTableSuccessEventHandler;
  EventHandlerList<LoadDataTableFailureEventArgs> m_LoadDataTableFailureEventHandler;
  EventHandlerList<LoadDataTableUpdateEventArgs> m_LoadDataTableUpdateEventHandler;
  EventHandlerList<LoadDataTableDependencyAssetEventArgs>
      m_LoadDataTableDependencyAssetEventHandler;
};

}  // namespace QuarnFramework::DataTable
