/*
 * Checks the life cycle of state machines made by the manager. Recording states write each
 * callback to a shared log, so a test can compare the exact order of init, enter, update, leave
 * and destroy. State A asks for B during its own update, which drives the one transition tested.
 * The second test checks the error texts for misuse and the data kept by name.
 */
#include "core/Fsm.h"

#include <gtest/gtest.h>

#include "core/FsmManager.h"

namespace FsmTest {

struct Owner {};
using Log = std::vector<std::string>;

using Machine = QuarnFramework::Fsm::IFsm<Owner>;

struct Recording : QuarnFramework::Fsm::FsmState<Owner> {
  Log* log;
  std::string tag;
  Recording(Log* l, std::string t) : log(l), tag(std::move(t)) {}
  void OnInit(Machine&) override { log->push_back("init" + tag); }
  void OnEnter(Machine&) override { log->push_back("enter" + tag); }
  void OnUpdate(Machine&, float, float) override { log->push_back("update" + tag); }
  void OnLeave(Machine&, bool isShutdown) override {
    // The "!" marks a leave caused by shutdown, not by a change of state.
    log->push_back("leave" + tag + (isShutdown ? "!" : ""));
  }
  void OnDestroy(Machine& fsm) override {
    log->push_back("destroy" + tag);
    FsmState::OnDestroy(fsm);
  }
};
struct B : Recording {
  explicit B(Log* l) : Recording(l, "B") {}
};
struct C : Recording {
  explicit C(Log* l) : Recording(l, "C") {}
};
struct A : Recording {
  explicit A(Log* l) : Recording(l, "A") {}
  void OnUpdate(Machine& fsm, float e, float r) override {
    Recording::OnUpdate(fsm, e, r);
    // Runs after the update is logged, so the log shows the change as part of that update.
    ChangeState<B>(fsm);
  }
};

}  // namespace FsmTest

namespace fsm_test_local {
namespace {

using namespace QuarnFramework;
using namespace FsmTest;

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const QuarnFrameworkException& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(Fsm, ChangingStateLeavesBeforeEnteringInTheSameUpdate) {
  Log log;
  Owner owner;
  Fsm::FsmManager manager;
  auto fsm =
      manager.CreateFsm<Owner>("m", &owner, {std::make_shared<A>(&log), std::make_shared<B>(&log)});
  EXPECT_EQ((Log{"initA", "initB"}), log);
  fsm->Start<A>();
  log.clear();
  // B is entered but not updated in this call, and its time starts at 0 rather than at the 0.25
  // seconds just passed. The next Update adds the full 0.5.
  manager.Update(0.25f, 0.25f);
  EXPECT_EQ((Log{"updateA", "leaveA", "enterB"}), log);
  EXPECT_EQ(0.0f, fsm->CurrentStateTime());
  manager.Update(0.5f, 0.5f);
  EXPECT_EQ(0.5f, fsm->CurrentStateTime());
  ASSERT_EQ(fsm, manager.GetFsm<Owner>("m"));
  EXPECT_EQ("FsmTest.B", dynamic_cast<Fsm::FsmBase&>(*fsm).CurrentStateName());
  log.clear();
  // Only the current state, B, is left, with the shutdown flag set; then both states are
  // destroyed, including A, which is not active.
  EXPECT_TRUE(manager.DestroyFsm<Owner>("m"));
  EXPECT_EQ((Log{"leaveB!", "destroyA", "destroyB"}), log);
  EXPECT_FALSE(manager.DestroyFsm<Owner>("m"));
}

TEST(Fsm, MisuseTexts) {
  Log log;
  Owner owner;
  Fsm::FsmManager manager;
  EXPECT_EQ("FSM owner is invalid.",
            ErrorOf([&] { manager.CreateFsm<Owner>("x", nullptr, {std::make_shared<A>(&log)}); }));
  EXPECT_EQ("FSM states is invalid.", ErrorOf([&] { manager.CreateFsm<Owner>("x", &owner, {}); }));
  // The comparison is exact, so the 173 spaces before the full stop are part of the expected
  // message.
  EXPECT_EQ(
      "FSM 'FsmTest.Owner.x' state 'FsmTest.A' is already exist" + std::string(173, ' ') + ".",
      ErrorOf([&] {
        manager.CreateFsm<Owner>("x", &owner,
                                 {std::make_shared<A>(&log), std::make_shared<A>(&log)});
      }));
  // The failed attempts above must leave nothing behind: this is the only machine when Count is
  // read below.
  auto fsm = manager.CreateFsm<Owner>(&owner, {std::make_shared<A>(&log)});
  EXPECT_EQ("Already exist FSM 'FsmTest.Owner'.",
            ErrorOf([&] { manager.CreateFsm<Owner>(&owner, {std::make_shared<B>(&log)}); }));
  // C was not among the states given at creation, so the machine cannot start in it.
  EXPECT_EQ("FSM 'FsmTest.Owner' can not start state 'FsmTest.C' which is not exist.",
            ErrorOf([&] { fsm->Start<C>(); }));
  fsm->Start<A>();
  EXPECT_EQ("FSM is running, can not start again.", ErrorOf([&] { fsm->Start<A>(); }));
  EXPECT_EQ(1, manager.Count());
  EXPECT_EQ("Data name is invalid.", ErrorOf([&] { fsm->SetData("", 1); }));
  fsm->SetData("hp", 7);
  EXPECT_EQ(7, fsm->GetData<int>("hp"));
  EXPECT_TRUE(fsm->RemoveData("hp"));
  EXPECT_FALSE(fsm->HasData("hp"));
}

}  // namespace
}  // namespace fsm_test_local
