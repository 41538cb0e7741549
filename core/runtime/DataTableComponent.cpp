// Start-up, loading and event forwarding of the data-table service.
#include "core/runtime/DataTableComponent.h"

#include "core/Log.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/ReferencePool.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "host/content/Assets.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

namespace HostQuarnFramework::Runtime {

namespace DT = QuarnFramework::DataTable;
using QuarnFramework::EventHandler;
using QuarnFramework::Log;
using QuarnFramework::ReferencePool;

// Connects the data-table manager to the host: tables are made from text assets, and load results
// go out as framework events. DataTableComponent fetches the manager in Awake, and Start gives it
// the resource manager, a helper component and four handlers. LoadDataTable on the component packs
// row type and names into a LoadDataTableInfo; the helper's LoadDataTable unpacks it beside the
// loaded asset and calls the owner's CreateDataTable. SetOwner must therefore come before the
// first load, or the default helper returns false.
bool DefaultDataTableHelper::LoadDataTable(const std::any& dataTableAsset,
                                           const std::any& userData) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so foreign
  // user data ends in a warning below. It also matches the exact type only, which is why the asset
  // is tried both as a general object pointer and as a text asset pointer.
  const auto* info = std::any_cast<LoadDataTableInfo>(&userData);
  std::shared_ptr<host::TextAsset> text;
  if (const auto* object = std::any_cast<host::ObjectPtr>(&dataTableAsset))
    text = std::dynamic_pointer_cast<host::TextAsset>(*object);
  else if (const auto* typed = std::any_cast<std::shared_ptr<host::TextAsset>>(&dataTableAsset))
    text = *typed;
  // Reached for an unexpected type in the any, for an object that is no TextAsset and for a null
  // pointer. The user data may be unusable too, so the name is read only if info exists.
  if (!text) {
    std::string name = info ? info->DataTableName : std::string();
    Log::Warning("Data table asset '{0}' is invalid.", name);
    return false;
  }
  if (!info || !info->DataRowType) {
    Log::Warning("Data row type is invalid.");
    return false;
  }
  if (!m_Owner) return false;
  // The table is created under DataTableNameInType; DataTableName serves only the warning above.
  m_Owner->CreateDataTable(info->DataRowType, info->DataTableNameInType, text->GetText());
  return true;
}

// Only a "#" in the first column marks a comment: "#id" is dropped, while " #id" and a line of
// blanks are kept as rows.
std::vector<std::string> DefaultDataTableHelper::SplitToDataRows(const std::string& text) {
  std::vector<std::string> rows;
  for (std::string& line : QuarnFramework::Utility::Text::SplitToLines(text))
    if (!line.empty() && line[0] != '#') rows.push_back(std::move(line));
  return rows;
}

// The framework resource module keeps loaded assets in its own pools; nothing to give back.
void DefaultDataTableHelper::ReleaseDataTableAsset(const std::any&) {}

// Only the switches and the helper's type name are declared; the manager pointer is fetched in
// Awake instead.
void DataTableComponent::DeclareFields(host::FieldBuilder<DataTableComponent>& f) {
  f.Field("m_EnableLoadDataTableSuccessEvent",
          &DataTableComponent::m_EnableLoadDataTableSuccessEvent)
      .Field("m_EnableLoadDataTableFailureEvent",
             &DataTableComponent::m_EnableLoadDataTableFailureEvent)
      .Field("m_EnableLoadDataTableUpdateEvent",
             &DataTableComponent::m_EnableLoadDataTableUpdateEvent)
      .Field("m_EnableLoadDataTableDependencyAssetEvent",
             &DataTableComponent::m_EnableLoadDataTableDependencyAssetEvent)
      .Field("m_DataTableHelperTypeName", &DataTableComponent::m_DataTableHelperTypeName);
}

void DataTableComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  // Start relies on this pointer and returns without wiring anything when it is null.
  m_DataTableManager = QuarnFramework::QuarnFrameworkEntry::GetModule<Manager>();
  if (!m_DataTableManager) Log::Fatal("Data table manager is invalid.");
}

namespace {
// The event component is looked up for each event and not stored, so an event raised while there
// is none is dropped silently. Receivers get a null sender.
template <class E>
void FireEvent(std::shared_ptr<E> e) {
  if (auto events = GameEntry::GetComponent<EventComponent>()) events->Fire(nullptr, e);
}
}  // namespace

void DataTableComponent::Start() {
  if (!m_DataTableManager) return;
  // These checks come before the first change to the manager, so a missing component leaves it
  // without handlers and not half wired.
  if (!GameEntry::GetComponent<BaseComponent>()) {
    Log::Error("Base component is invalid.");
    return;
  }
  if (!GameEntry::GetComponent<EventComponent>()) {
    Log::Error("Event component is invalid.");
    return;
  }
  m_DataTableManager->SetResourceManager(
      QuarnFramework::QuarnFrameworkEntry::GetModule<QuarnFramework::Resource::IResourceManager>());
  auto object = host::GameObject::Create("Data Table Helper");
  auto helper = std::dynamic_pointer_cast<DT::IDataTableHelper>(
      object->AddComponent(m_DataTableHelperTypeName));
  // Null covers both a component that could not be added and one that does not implement
  // IDataTableHelper. The object created for it is destroyed so that no empty one stays in the
  // scene.
  if (!helper) {
    Log::Error("Can not create data table helper.");
    host::Object::Destroy(object);
    return;
  }
  // The default helper needs a way back to CreateDataTable. A helper of another type gets no owner
  // from here.
  if (auto builtIn = std::dynamic_pointer_cast<DefaultDataTableHelper>(helper))
    builtIn->SetOwner(this);
  object->GetTransform()->SetParent(GetGameObject()->GetTransform());
  object->GetTransform()->SetLocalScale({1, 1, 1});
  m_DataTableManager->SetDataTableHelper(helper);

  // Each of the four handlers copies the manager's arguments into an event object of its own,
  // since e is only a reference passed for the call. The switches are read at that moment, so
  // changing one affects loads already under way.
  m_DataTableManager->AddLoadDataTableSuccess(EventHandler<DT::LoadDataTableSuccessEventArgs>(
      this, 1, [this](const auto&, const DT::LoadDataTableSuccessEventArgs& e) {
        if (!m_EnableLoadDataTableSuccessEvent) return;
        auto args = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
        // All data fields are filled after Acquire, so nothing depends on what the object held
        // before.
        args->DataTableAssetName = e.DataTableAssetName;
        args->Duration = e.Duration;
        args->UserData = e.UserData;
        FireEvent(args);
      }));
  m_DataTableManager->AddLoadDataTableFailure(EventHandler<DT::LoadDataTableFailureEventArgs>(
      this, 2, [this](const auto&, const DT::LoadDataTableFailureEventArgs& e) {
        // The warning stands before the switch, so a failed load is logged even when its event is
        // turned off.
        Log::Warning("Load data table failure, asset name '{0}', error message '{1}'.",
                     e.DataTableAssetName, e.ErrorMessage);
        if (!m_EnableLoadDataTableFailureEvent) return;
        auto args = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
        args->DataTableAssetName = e.DataTableAssetName;
        args->ErrorMessage = e.ErrorMessage;
        args->UserData = e.UserData;
        FireEvent(args);
      }));
  m_DataTableManager->AddLoadDataTableUpdate(EventHandler<DT::LoadDataTableUpdateEventArgs>(
      this, 3, [this](const auto&, const DT::LoadDataTableUpdateEventArgs& e) {
        // Leaving here, before Acquire, means that a switched-off event takes no object from the
        // pool.
        if (!m_EnableLoadDataTableUpdateEvent) return;
        auto args = ReferencePool::Acquire<LoadDataTableUpdateEventArgs>();
        args->DataTableAssetName = e.DataTableAssetName;
        args->Progress = e.Progress;
        args->UserData = e.UserData;
        FireEvent(args);
      }));
  m_DataTableManager->AddLoadDataTableDependencyAsset(
      EventHandler<DT::LoadDataTableDependencyAssetEventArgs>(
          this, 4, [this](const auto&, const DT::LoadDataTableDependencyAssetEventArgs& e) {
            if (!m_EnableLoadDataTableDependencyAssetEvent) return;
            auto args = ReferencePool::Acquire<LoadDataTableDependencyAssetEventArgs>();
            args->DataTableAssetName = e.DataTableAssetName;
            args->DependencyAssetName = e.DependencyAssetName;
            args->LoadedCount = e.LoadedCount;
            args->TotalCount = e.TotalCount;
            args->UserData = e.UserData;
            FireEvent(args);
          }));
}

void DataTableComponent::LoadDataTable(const QuarnFramework::Type* dataRowType,
                                       const std::string& dataTableName,
                                       const std::string& dataTableNameInType,
                                       const std::string& dataTableAssetName,
                                       const std::any& userData) {
  // A rejected call is only logged. The manager has not been asked yet, so no failure event
  // follows and a caller waiting for one would wait in vain.
  if (!dataRowType) {
    Log::Error("Data row type is invalid.");
    return;
  }
  if (dataTableName.empty()) {
    Log::Error("Data table name is invalid.");
    return;
  }
  // The caller's userData is wrapped because the helper needs the row type and names from the same
  // any. The handlers in Start pass on e.UserData as it comes and do not unwrap it.
  m_DataTableManager->LoadDataTable(
      dataTableAssetName,
      LoadDataTableInfo{dataRowType, dataTableName, dataTableNameInType, userData});
}

}  // namespace HostQuarnFramework::Runtime
