/*
 * Checks when the procedure component enters its first procedure and what happens when that
 * procedure is not among the available ones. Two procedure types are registered by name, and the
 * component gets those names as settings before its first frame. The starting procedure writes
 * down the frame number at which it is entered, so the tests can tell both when and how often that
 * happened.
 */
#include "core/runtime/ProcedureComponent.h"

#include "FrameworkFixture.h"
#include "core/UtilityAssembly.h"
#include "host/object/Time.h"

namespace ProcedureComponentTest {

// The test does not create the procedures itself, so the fixture's list reaches them through this
// global. It is null outside a test.
std::vector<int64_t>* g_enteredAt = nullptr;

class ProcedureStart : public QuarnFramework::Procedure::ProcedureBase {
 protected:
  void OnEnter(QuarnFramework::Procedure::ProcedureOwner& owner) override {
    ProcedureBase::OnEnter(owner);
    if (g_enteredAt) g_enteredAt->push_back(host::Time::FrameCount());
  }
};
class ProcedureOther : public QuarnFramework::Procedure::ProcedureBase {};

}  // namespace ProcedureComponentTest

namespace {

using namespace HostQuarnFramework::Runtime;
using namespace ProcedureComponentTest;

class ProcedureComponentFixture : public kvltest::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    g_enteredAt = &enteredAt;
    // Makes the type known by name. The settings below write that name with dots in place of the
    // C++ double colons.
    QuarnFramework::Utility::Assembly::Register<ProcedureStart,
                                                QuarnFramework::Procedure::ProcedureBase>();
    QuarnFramework::Utility::Assembly::Register<ProcedureOther,
                                                QuarnFramework::Procedure::ProcedureBase>();
    Add<BaseComponent>();
    Add<FsmComponent>();
  }
  void TearDown() override {
    g_enteredAt = nullptr;
    FrameworkFixture::TearDown();
  }
  std::vector<int64_t> enteredAt;
};

TEST_F(ProcedureComponentFixture, TheEntranceStartsAfterTheEndOfTheFirstFrame) {
  auto procedures = framework->AddComponent<ProcedureComponent>();
  procedures->m_AvailableProcedureTypeNames = {"ProcedureComponentTest.ProcedureOther",
                                               "ProcedureComponentTest.ProcedureStart"};
  // The settings are filled in after the component is added but before a frame runs, as it reads
  // them when it starts.
  procedures->m_EntranceProcedureTypeName = "ProcedureComponentTest.ProcedureStart";
  Frames(1);
  ASSERT_EQ(1u, enteredAt.size());
  EXPECT_EQ(1, enteredAt[0]);  // at the end of the component's first frame, not inside it
  EXPECT_NE(nullptr, dynamic_cast<ProcedureStart*>(procedures->CurrentProcedure()));
  Frames(2);
  // Two more frames leave the count at one, so the entrance is entered once and not again on each
  // update.
  EXPECT_EQ(1u, enteredAt.size());
}

TEST_F(ProcedureComponentFixture, ConfigurationErrorsAreLoggedAndStartNothing) {
  auto procedures = framework->AddComponent<ProcedureComponent>();
  procedures->m_AvailableProcedureTypeNames = {"ProcedureComponentTest.ProcedureOther"};
  // The type is registered, but it is missing from the available names above, and that alone is
  // the error.
  procedures->m_EntranceProcedureTypeName = "ProcedureComponentTest.ProcedureStart";
  Frames(2);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Entrance procedure is invalid."));
  EXPECT_TRUE(enteredAt.empty());
}

}  // namespace
