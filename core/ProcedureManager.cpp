// The procedure module.
#include "core/ProcedureManager.h"

namespace QuarnFramework::Procedure {

// Wraps one state machine whose states are the procedures and whose owner is this manager.
// Initialize must come first: every query and the start go through RequireFsm, which throws until
// the machine exists and again after shutdown.
void ProcedureManager::Shutdown() {
  if (m_FsmManager && m_ProcedureFsm) {
    // The machine belongs to the FSM manager, so it is destroyed there before both pointers are
    // let go.
    m_FsmManager->DestroyFsm<IProcedureManager>();
  }
  m_ProcedureFsm.reset();
  m_FsmManager.reset();
}

void ProcedureManager::Initialize(std::shared_ptr<Fsm::IFsmManager> fsmManager,
                                  std::vector<std::shared_ptr<ProcedureBase>> procedures) {
  if (!fsmManager) throw QuarnFrameworkException("FSM manager is invalid.");
  std::vector<std::shared_ptr<Fsm::FsmState<IProcedureManager>>> states(procedures.begin(),
                                                                        procedures.end());
  // Both members are assigned only after creation succeeds, so an exception from CreateFsm leaves
  // them as they were.
  m_ProcedureFsm = fsmManager->CreateFsm<IProcedureManager>(this, std::move(states));
  m_FsmManager = std::move(fsmManager);
}

const std::shared_ptr<Fsm::IFsm<IProcedureManager>>& ProcedureManager::RequireFsm() const {
  if (!m_ProcedureFsm) throw QuarnFrameworkException("You must initialize procedure first.");
  return m_ProcedureFsm;
}

void ProcedureManager::StartProcedure(const Type& procedureType) {
  RequireFsm()->Start(procedureType);
}
bool ProcedureManager::HasProcedure(const Type& procedureType) const {
  return RequireFsm()->HasState(procedureType);
}
ProcedureBase* ProcedureManager::GetProcedure(const Type& procedureType) const {
  // The downcast holds because Initialize accepts only ProcedureBase objects as states; a null
  // result stays null.
  return static_cast<ProcedureBase*>(RequireFsm()->GetState(procedureType));
}
ProcedureBase* ProcedureManager::CurrentProcedure() const {
  return static_cast<ProcedureBase*>(RequireFsm()->CurrentState());
}
float ProcedureManager::CurrentProcedureTime() const {
  return RequireFsm()->CurrentStateTime();
}

}  // namespace QuarnFramework::Procedure
