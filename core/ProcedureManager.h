// The procedure module: holds the procedure machine, which the state-machine module drives.
#pragma once

#include "core/IProcedureManager.h"
#include "core/QuarnFrameworkModule.h"

namespace QuarnFramework::Procedure {

// Declares the module that owns the procedures' machine and exposes it by procedure type, with its
// own per-frame update left empty.
class ProcedureManager final : public QuarnFrameworkModule, public IProcedureManager {
 public:
  // Below the default of 0, so this module comes after default-priority modules in the update
  // order and, as shutdown runs backwards, is shut down before them.
  int Priority() const override { return -10; }
  void Update(float, float) override {}
  void Shutdown() override;

  void Initialize(std::shared_ptr<Fsm::IFsmManager> fsmManager,
                  std::vector<std::shared_ptr<ProcedureBase>> procedures) override;
  void StartProcedure(const Type& procedureType) override;
  bool HasProcedure(const Type& procedureType) const override;
  ProcedureBase* GetProcedure(const Type& procedureType) const override;
  ProcedureBase* CurrentProcedure() const override;
  float CurrentProcedureTime() const override;
  using IProcedureManager::GetProcedure;
  using IProcedureManager::HasProcedure;
  using IProcedureManager::StartProcedure;

 private:
  // Returns a reference to the member itself, so it must not be kept across Shutdown, which resets
  // that pointer.
  const std::shared_ptr<Fsm::IFsm<IProcedureManager>>& RequireFsm() const;

  std::shared_ptr<Fsm::IFsmManager> m_FsmManager;
  std::shared_ptr<Fsm::IFsm<IProcedureManager>> m_ProcedureFsm;
};

}  // namespace QuarnFramework::Procedure
