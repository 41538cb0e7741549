// The owner-independent face of a finite-state machine, as the state-machine module keeps it.
#pragma once

#include <string>

#include "core/Type.h"
#include "core/UtilityText.h"

namespace QuarnFramework::Fsm {

class FsmBase {
 public:
  explicit FsmBase(std::string name) : m_Name(std::move(name)) {}
  virtual ~FsmBase() = default;

  const std::string& Name() const { return m_Name; }
  // The owner type's full name, with ".name" when the machine has one.
  std::string FullName() const { return Utility::Text::GetFullName(&OwnerType(), m_Name); }

  virtual const Type& OwnerType() const = 0;
  virtual int FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  virtual std::string CurrentStateName() const = 0;
  virtual float CurrentStateTime() const = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

 private:
  std::string m_Name;
};

}  // namespace QuarnFramework::Fsm
