// The procedure service: creates the configured procedures and starts the entrance one.
#pragma once

#include <string>
#include <vector>

#include "core/ProcedureManager.h"
#include "core/runtime/ModuleComponents.h"

namespace HostQuarnFramework::Runtime {

// Holds the configured procedure names and exposes the current procedure of the module fetched in
// Awake.
class ProcedureComponent : public ModuleComponent<QuarnFramework::Procedure::IProcedureManager> {
  HOST_CLASS(ProcedureComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.ProcedureComponent")

 public:
  // Needs a fetched module, so it is valid only after Awake has succeeded.
  QuarnFramework::Procedure::ProcedureBase* CurrentProcedure() const {
    return Module()->CurrentProcedure();
  }

  // List order is the order in which the instances reach the module.
  std::vector<std::string> m_AvailableProcedureTypeNames;
  // Compared as exact text with the entries above.
  std::string m_EntranceProcedureTypeName;

  static void DeclareFields(host::FieldBuilder<ProcedureComponent>& f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  host::Routine StartProcedures();
};

}  // namespace HostQuarnFramework::Runtime
