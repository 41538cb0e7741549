// The state-machine module: the machines by owner type and name, each updated every frame.
#pragma once

#include <map>

#include "core/IFsmManager.h"
#include "core/QuarnFrameworkModule.h"

namespace QuarnFramework::Fsm {

// Stores machines of different owner types side by side as FsmBase, and implements the untyped
// calls to which the templates of IFsmManager forward. The using lines keep those templates
// visible beside the overrides.
class FsmManager final : public QuarnFrameworkModule, public IFsmManager {
 public:
  int Priority() const override { return 60; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  int Count() const override { return static_cast<int>(m_Fsms.size()); }
  bool HasFsm(const Type& ownerType, const std::string& name) const override;
  std::shared_ptr<FsmBase> GetFsm(const Type& ownerType, const std::string& name) const override;
  std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const override;
  void AddFsm(std::shared_ptr<FsmBase> fsm) override;
  bool DestroyFsm(const Type& ownerType, const std::string& name) override;
  using IFsmManager::DestroyFsm;
  using IFsmManager::GetFsm;
  using IFsmManager::HasFsm;

 private:
  // Keyed by FsmBase::FullName, so one owner type can have several machines if their names differ.
  // Callers may share ownership.
  std::map<std::string, std::shared_ptr<FsmBase>> m_Fsms;
};

}  // namespace QuarnFramework::Fsm
