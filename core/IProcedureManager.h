// The procedure module's interface.
#pragma once

#include <memory>
#include <vector>

#include "core/IFsmManager.h"
#include "core/ProcedureBase.h"

namespace QuarnFramework::Procedure {

// Declares a module that is given a state-machine module and its procedures through Initialize,
// and then starts and looks up procedures by type. The templates only forward to the virtual
// calls.
class IProcedureManager {
 public:
  using InterfaceType = IProcedureManager;
  virtual ~IProcedureManager() = default;

  virtual void Initialize(std::shared_ptr<Fsm::IFsmManager> fsmManager,
                          std::vector<std::shared_ptr<ProcedureBase>> procedures) = 0;
  virtual void StartProcedure(const Type& procedureType) = 0;
  virtual bool HasProcedure(const Type& procedureType) const = 0;
  virtual ProcedureBase* GetProcedure(const Type& procedureType) const = 0;
  virtual ProcedureBase* CurrentProcedure() const = 0;
  virtual float CurrentProcedureTime() const = 0;

  template <class T>
  void StartProcedure() {
    StartProcedure(Type::Of<T>());
  }
  template <class T>
  bool HasProcedure() const {
    return HasProcedure(Type::Of<T>());
  }
  template <class T>
  T* GetProcedure() const {
    // The cast is unchecked, so T must be the class under which the procedure was found; null
    // stays null.
    return static_cast<T*>(GetProcedure(Type::Of<T>()));
  }
};

}  // namespace QuarnFramework::Procedure
