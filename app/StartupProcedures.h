// The procedure start path: splash, then the update window, then the scripts.
#pragma once

#include "core/ProcedureBase.h"

namespace KVL::Startup {

using QuarnFramework::Procedure::ProcedureOwner;

class ProcedureSplash : public QuarnFramework::Procedure::ProcedureBase {
 public:
  bool resInit = false;
  bool splashShowEnd = false;

  // The resource module's initialisation is complete.
  void OnResourceInitComplete();

 protected:
  void OnEnter(ProcedureOwner& procedureOwner) override;
  void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds,
                float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;

 private:
  void OnSplashFinished(ProcedureOwner& procedureOwner);
};

class ProcedureUpdate : public QuarnFramework::Procedure::ProcedureBase {
 public:
  ProcedureOwner* procedureOwner = nullptr;
  // The update window is done: the scripts start.
  void UpdateEnd();

 protected:
  void OnEnter(ProcedureOwner& owner) override;
};

class ProcedureLua : public QuarnFramework::Procedure::ProcedureBase {
 protected:
  void OnEnter(ProcedureOwner& procedureOwner) override;
};

// Makes the three procedures findable by their full names.
void RegisterStartupProcedures();

}  // namespace KVL::Startup
