// A procedure: one top-level phase of the game, a state of the procedure machine.
#pragma once

#include "core/Fsm.h"

namespace QuarnFramework::Procedure {

// Defines the base class for procedures as states of a machine owned by the procedure manager. The
// forward declaration is enough to name that machine's type.
class IProcedureManager;
using ProcedureOwner = Fsm::IFsm<IProcedureManager>;

// The hooks are protected, since the machine calls them through FsmState. Each one only forwards
// to the base, so a procedure overrides just those it needs.
class ProcedureBase : public Fsm::FsmState<IProcedureManager> {
 protected:
  void OnInit(ProcedureOwner& procedureOwner) override { FsmState::OnInit(procedureOwner); }
  void OnEnter(ProcedureOwner& procedureOwner) override { FsmState::OnEnter(procedureOwner); }
  void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds,
                float realElapseSeconds) override {
    FsmState::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  }
  void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override {
    FsmState::OnLeave(procedureOwner, isShutdown);
  }
  void OnDestroy(ProcedureOwner& procedureOwner) override { FsmState::OnDestroy(procedureOwner); }
};

}  // namespace QuarnFramework::Procedure
