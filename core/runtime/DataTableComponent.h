// The data-table service: loads tables from text assets and announces the outcome as events.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/DataTableManager.h"
#include "core/EventArgs.h"
#include "core/runtime/QuarnFrameworkComponent.h"

namespace HostQuarnFramework::Runtime {

// Travels as the resource load's user data.
struct LoadDataTableInfo {
  // Required: the default helper refuses a load without it. The struct does not own the type,
  // which must outlive the load.
  const QuarnFramework::Type* DataRowType = nullptr;
  // Must not be empty when passed to DataTableComponent::LoadDataTable; the default helper uses it
  // only in a warning.
  std::string DataTableName;
  // The name the table is created under; it may be empty.
  std::string DataTableNameInType;
  // The caller's own data, which the default helper does not read.
  std::any UserData;
};

// Generates an event class from the fields common to the four events plus those passed in the
// variadic part, each with its own semicolon. EventId is static so that the id is available
// without an instance, and Id returns the same value. Clear assigns a fresh object, so an added
// field is reset without further code.
#define KVL_DATA_TABLE_EVENT(Class, ...)                                \
  class Class : public QuarnFramework::Event::QuarnEventArgs {          \
   public:                                                              \
    static int EventId() { return QuarnFramework::EventIdOf<Class>(); } \
    int Id() const override { return EventId(); }                       \
    void Clear() override { *this = Class(); }                          \
    std::string DataTableAssetName;                                     \
    __VA_ARGS__                                                         \
    std::any UserData;                                                  \
  };
// Gives a class with DataTableAssetName, Duration and UserData, in that order.
KVL_DATA_TABLE_EVENT(LoadDataTableSuccessEventArgs, float Duration = 0;)
KVL_DATA_TABLE_EVENT(LoadDataTableFailureEventArgs, std::string ErrorMessage;)
KVL_DATA_TABLE_EVENT(LoadDataTableUpdateEventArgs, float Progress = 0;)
KVL_DATA_TABLE_EVENT(LoadDataTableDependencyAssetEventArgs, std::string DependencyAssetName;
                     int LoadedCount = 0; int TotalCount = 0;)
#undef KVL_DATA_TABLE_EVENT

class DataTableComponent;

// Tables from text assets: one row per line, without blank lines and "#" comments.
class DefaultDataTableHelper : public host::ScriptComponent,
                               public QuarnFramework::DataTable::IDataTableHelper {
  // This string equals the default of m_DataTableHelperTypeName, by which Start asks for the
  // helper, so both must change together.
  HOST_CLASS(DefaultDataTableHelper, host::ScriptComponent,
             "HostQuarnFramework.Runtime.DefaultDataTableHelper")

 public:
  // False for an asset that is no text, for user data without a row type and when no owner is set.
  bool LoadDataTable(const std::any& dataTableAsset, const std::any& userData) override;
  std::vector<std::string> SplitToDataRows(const std::string& text) override;
  void ReleaseDataTableAsset(const std::any& dataTableAsset) override;
  void SetOwner(DataTableComponent* owner) { m_Owner = owner; }

 private:
  // Not owned; null until Start calls SetOwner.
  DataTableComponent* m_Owner = nullptr;
};

// A front for the manager: queries, creation and removal pass straight through, while loads have
// their row type and table name checked first. The forwarding methods use the manager without a
// null check, so they may be called only after Awake has found one.
class DataTableComponent : public QuarnFrameworkComponent {
  HOST_CLASS(DataTableComponent, QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.DataTableComponent")

 public:
  using Manager = QuarnFramework::DataTable::IDataTableManager;
  using Table = std::shared_ptr<QuarnFramework::DataTable::DataTableBase>;

  const std::shared_ptr<Manager>& Module() const { return m_DataTableManager; }
  int Count() const { return m_DataTableManager->Count(); }

  // Returns before the outcome is known; callers learn it from the success or failure event,
  // provided its switch is on.
  void LoadDataTable(const QuarnFramework::Type* dataRowType, const std::string& dataTableName,
                     const std::string& dataTableNameInType, const std::string& dataTableAssetName,
                     const std::any& userData = {});
  template <class T>
  void LoadDataTable(const std::string& dataTableName, const std::string& dataTableAssetName,
                     const std::any& userData = {}) {
    // Registering yields the row's Type, whose address is passed on. The empty third argument
    // makes the table one without a name of its own, whatever dataTableName says.
    LoadDataTable(&Manager::RegisterDataRowType<T>(), dataTableName, {}, dataTableAssetName,
                  userData);
  }
  // The default empty name matches tables loaded through the template overload above.
  bool HasDataTable(const QuarnFramework::Type* dataRowType, const std::string& name = {}) const {
    return m_DataTableManager->HasDataTable(dataRowType, name);
  }
  Table GetDataTable(const QuarnFramework::Type* dataRowType, const std::string& name = {}) const {
    return m_DataTableManager->GetDataTable(dataRowType, name);
  }
  std::vector<Table> GetAllDataTables() const { return m_DataTableManager->GetAllDataTables(); }
  // The default helper delivers loaded text through this method too, so loaded tables and directly
  // created ones end up in the same manager.
  Table CreateDataTable(const QuarnFramework::Type* dataRowType, const std::string& name,
                        const std::string& text) {
    return m_DataTableManager->CreateDataTable(dataRowType, name, text);
  }
  bool DestroyDataTable(const QuarnFramework::Type* dataRowType, const std::string& name = {}) {
    return m_DataTableManager->DestroyDataTable(dataRowType, name);
  }

  static void DeclareFields(host::FieldBuilder<DataTableComponent>& f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Null until Awake, and afterwards too if the module is unavailable.
  std::shared_ptr<Manager> m_DataTableManager;
  // The four switches control only the forwarding as framework events; the tables are loaded
  // either way.
  bool m_EnableLoadDataTableSuccessEvent = true;
  bool m_EnableLoadDataTableFailureEvent = true;
  bool m_EnableLoadDataTableUpdateEvent = false;
  bool m_EnableLoadDataTableDependencyAssetEvent = false;
  // Read once in Start, so a later change does not replace the helper. The named type must be a
  // component that implements IDataTableHelper.
  std::string m_DataTableHelperTypeName = "HostQuarnFramework.Runtime.DefaultDataTableHelper";
};

}  // namespace HostQuarnFramework::Runtime
