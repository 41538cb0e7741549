// The state-machine module's interface.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Fsm.h"

namespace QuarnFramework::Fsm {

// Declares creating, finding and destroying machines by owner type and name. The templates turn
// the C++ type into a Type and forward to the virtual calls, so an implementation handles only
// FsmBase. An empty name is valid and denotes the owner type's unnamed machine.
class IFsmManager {
 public:
  using InterfaceType = IFsmManager;
  virtual ~IFsmManager() = default;

  virtual int Count() const = 0;
  virtual bool HasFsm(const Type& ownerType, const std::string& name) const = 0;
  virtual std::shared_ptr<FsmBase> GetFsm(const Type& ownerType, const std::string& name) const = 0;
  virtual std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const = 0;
  // Keeps a created machine; a second machine of the same owner type and name raises
  // "Already exist FSM '{0}'.".
  virtual void AddFsm(std::shared_ptr<FsmBase> fsm) = 0;
  virtual bool DestroyFsm(const Type& ownerType, const std::string& name) = 0;

  template <class T>
  std::shared_ptr<IFsm<T>> CreateFsm(std::string name, T* owner,
                                     std::vector<std::shared_ptr<FsmState<T>>> states) {
    // Checked ahead of AddFsm's own test so that no state's OnInit runs for a machine that would
    // then be refused.
    if (HasFsm(Type::Of<T>(), name))
      throw QuarnFrameworkException(Utility::Text::Format(
          "Already exist FSM '{0}'.", Utility::Text::GetFullName(&Type::Of<T>(), name)));
    auto fsm = Fsm<T>::Create(std::move(name), owner, std::move(states));
    AddFsm(fsm);
    return fsm;
  }
  template <class T>
  std::shared_ptr<IFsm<T>> CreateFsm(T* owner, std::vector<std::shared_ptr<FsmState<T>>> states) {
    return CreateFsm<T>(std::string(), owner, std::move(states));
  }
  template <class T>
  bool HasFsm(const std::string& name = {}) const {
    return HasFsm(Type::Of<T>(), name);
  }
  template <class T>
  std::shared_ptr<IFsm<T>> GetFsm(const std::string& name = {}) const {
    // FsmBase and IFsm<T> are unrelated bases of Fsm<T>, so only a dynamic cast can cross between
    // them. A machine that was not found stays null.
    return std::dynamic_pointer_cast<IFsm<T>>(GetFsm(Type::Of<T>(), name));
  }
  template <class T>
  bool DestroyFsm(const std::string& name = {}) {
    return DestroyFsm(Type::Of<T>(), name);
  }
};

}  // namespace QuarnFramework::Fsm
