/*
 * Runs two small procedures through the procedure manager and records their enter and leave calls
 * in a shared string list. Initialize ties the procedures to a state machine module and
 * StartProcedure enters the first one. From then on the state machine module's Update drives them,
 * and ProcedureA moves on to ProcedureB in its first update.
 */
#include "core/ProcedureManager.h"

#include <gtest/gtest.h>

#include "core/FsmManager.h"

namespace ProcedureTest {

// Points at the running test's local vector. It must be set before a procedure is entered, since
// the hooks write through it unchecked.
std::vector<std::string>* g_log;

class ProcedureB : public QuarnFramework::Procedure::ProcedureBase {
 protected:
  void OnEnter(QuarnFramework::Procedure::ProcedureOwner& owner) override {
    ProcedureBase::OnEnter(owner);
    g_log->push_back("enterB");
  }
};

class ProcedureA : public QuarnFramework::Procedure::ProcedureBase {
 protected:
  void OnEnter(QuarnFramework::Procedure::ProcedureOwner& owner) override {
    ProcedureBase::OnEnter(owner);
    g_log->push_back("enterA");
  }
  void OnUpdate(QuarnFramework::Procedure::ProcedureOwner& owner, float e, float r) override {
    ProcedureBase::OnUpdate(owner, e, r);
    ChangeState<ProcedureB>(owner);
  }
  void OnLeave(QuarnFramework::Procedure::ProcedureOwner& owner, bool isShutdown) override {
    ProcedureBase::OnLeave(owner, isShutdown);
    // The exclamation mark tells a leave caused by shutdown from one caused by a state change.
    g_log->push_back(isShutdown ? "leaveA!" : "leaveA");
  }
};

}  // namespace ProcedureTest

namespace {

using namespace QuarnFramework;
using namespace ProcedureTest;

TEST(ProcedureManager, RunsItsMachineThroughTheStateMachineModule) {
  std::vector<std::string> log;
  g_log = &log;
  auto fsmManager = std::make_shared<Fsm::FsmManager>();
  Procedure::ProcedureManager procedures;
  try {
    procedures.StartProcedure<ProcedureA>();
    FAIL();
  } catch (const QuarnFrameworkException& e) {
    EXPECT_STREQ("You must initialize procedure first.", e.what());
  }
  EXPECT_THROW(procedures.Initialize(nullptr, {}), QuarnFrameworkException);
  procedures.Initialize(fsmManager,
                        {std::make_shared<ProcedureA>(), std::make_shared<ProcedureB>()});
  procedures.StartProcedure<ProcedureA>();
  EXPECT_NE(nullptr, dynamic_cast<ProcedureA*>(procedures.CurrentProcedure()));
  procedures.Update(1, 1);  // the procedure module itself does nothing
  EXPECT_EQ((std::vector<std::string>{"enterA"}), log);
  fsmManager->Update(1, 1);
  // The whole switch, leave and then enter, is finished within the one Update.
  EXPECT_EQ((std::vector<std::string>{"enterA", "leaveA", "enterB"}), log);
  EXPECT_TRUE(procedures.HasProcedure<ProcedureB>());
  EXPECT_EQ(procedures.GetProcedure<ProcedureB>(), procedures.CurrentProcedure());
  procedures.Shutdown();
  // Shutdown also removes the machine from the module that held it.
  EXPECT_EQ(0, fsmManager->Count());
}

}  // namespace
