// The state-machine module.
#include "core/FsmManager.h"

namespace QuarnFramework::Fsm {

// Keeps the machines alive and drives them, storing each under its full name of owner type plus
// optional name. AddFsm puts a machine in, Update advances those not destroyed in order of full
// name, and DestroyFsm or Shutdown ends them.
void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  // A machine may be destroyed by another's state during this loop: walk a snapshot.
  auto machines = GetAllFsms();
  // The snapshot also holds machines that an earlier one destroyed in this same pass; the check
  // skips them.
  for (const auto& fsm : machines)
    if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
}

void FsmManager::Shutdown() {
  for (auto& [name, fsm] : m_Fsms) fsm->Shutdown();
  m_Fsms.clear();
}

bool FsmManager::HasFsm(const Type& ownerType, const std::string& name) const {
  return m_Fsms.count(Utility::Text::GetFullName(&ownerType, name)) > 0;
}

std::shared_ptr<FsmBase> FsmManager::GetFsm(const Type& ownerType, const std::string& name) const {
  auto it = m_Fsms.find(Utility::Text::GetFullName(&ownerType, name));
  return it == m_Fsms.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<FsmBase>> FsmManager::GetAllFsms() const {
  std::vector<std::shared_ptr<FsmBase>> all;
  all.reserve(m_Fsms.size());
  for (const auto& [name, fsm] : m_Fsms) all.push_back(fsm);
  return all;
}

void FsmManager::AddFsm(std::shared_ptr<FsmBase> fsm) {
  if (!fsm) throw QuarnFrameworkException("FSM is invalid.");
  // Read before the pointer is moved into the map below.
  std::string fullName = fsm->FullName();
  if (m_Fsms.count(fullName))
    throw QuarnFrameworkException(Utility::Text::Format("Already exist FSM '{0}'.", fullName));
  m_Fsms.emplace(std::move(fullName), std::move(fsm));
}

bool FsmManager::DestroyFsm(const Type& ownerType, const std::string& name) {
  auto it = m_Fsms.find(Utility::Text::GetFullName(&ownerType, name));
  if (it == m_Fsms.end()) return false;
  auto fsm = it->second;
  // Removed before Shutdown, so the state hooks that run there no longer find the machine and its
  // name is free again. The local pointer keeps it alive until they finish.
  m_Fsms.erase(it);
  fsm->Shutdown();
  return true;
}

}  // namespace QuarnFramework::Fsm
