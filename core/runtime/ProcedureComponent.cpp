// Start of the procedure machine from the configured type names.
#include "core/runtime/ProcedureComponent.h"

#include "host/object/TypeRegistry.h"

#include "core/UtilityAssembly.h"
#include "host/object/Routine.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::Procedure::ProcedureBase;

// Turns the configured type names into procedure instances and hands them to the procedure module.
// Awake fetches that module, and Start launches a routine that checks the whole list before
// touching it, so one bad name leaves the module uninitialized.
void ProcedureComponent::DeclareFields(host::FieldBuilder<ProcedureComponent>& f) {
  f.Field("m_AvailableProcedureTypeNames", &ProcedureComponent::m_AvailableProcedureTypeNames)
      .Field("m_EntranceProcedureTypeName", &ProcedureComponent::m_EntranceProcedureTypeName);
}

void ProcedureComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Procedure manager is invalid.");
}

void ProcedureComponent::Start() {
  StartRoutine(StartProcedures());
}

host::Routine ProcedureComponent::StartProcedures() {
  std::vector<std::shared_ptr<ProcedureBase>> procedures;
  const QuarnFramework::Type* entrance = nullptr;
  for (const auto& name : m_AvailableProcedureTypeNames) {
    const QuarnFramework::Type* type = QuarnFramework::Utility::Assembly::GetType(name);
    if (type == nullptr) {
      QuarnFramework::Log::Error("Can not find procedure type '{0}'.", name);
      co_return;
    }
    auto procedure = type->CreateInstance<ProcedureBase>();
    if (!procedure) {
      QuarnFramework::Log::Error("Can not create procedure instance '{0}'.", name);
      co_return;
    }
    // The entrance has to be one of the listed names: with the list A, B and the entrance C
    // nothing matches, and the routine stops at the null check below.
    if (name == m_EntranceProcedureTypeName) entrance = type;
    procedures.push_back(std::move(procedure));
  }
  if (entrance == nullptr) {
    QuarnFramework::Log::Error("Entrance procedure is invalid.");
    co_return;
  }
  Module()->Initialize(
      QuarnFramework::QuarnFrameworkEntry::GetModule<QuarnFramework::Fsm::IFsmManager>(),
      std::move(procedures));
  // Initialization is complete before this wait, and the entrance procedure starts only once the
  // frame has ended, not inside Start.
  co_await host::EndOfFrame{};
  Module()->StartProcedure(*entrance);
}

}  // namespace HostQuarnFramework::Runtime
