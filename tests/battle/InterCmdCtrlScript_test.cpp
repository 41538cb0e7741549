// The driver's calls reach real script functions, with the queued action as an object scripts can
// hold.
#include <gtest/gtest.h>

#include "battle/InterCmdCtrl.h"
#include "host/battlelib/WireWriter.h"
#include "tests/battle/BattleFixture.h"
#include "tests/script/ScriptFixture.h"

namespace {

// Joins a real script state with the fake simulator. Unlike the driver fixture it leaves the
// driver's script caller alone, so calls arrive in actual Lua functions.
class DriverScriptTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    kvltest::ScriptFixture::SetUp();
    battletest::InstallScripted();
    InterCmdCtrl::IsAtk = true;
  }
  void TearDown() override {
    // The battle must be closed before the fake functions and the script state go away.
    if (InterCmdCtrl::Handle() != 0) InterCmdCtrl::mClear();
    host::battlelib::NativeModule::Restore("battle");
    kvltest::ScriptFixture::TearDown();
  }
};

}  // namespace

TEST_F(DriverScriptTest, AttackCallsTheBattleScriptsInOrder) {
  InitBundleState();
  ASSERT_TRUE(lua->DoString(R"lua(
    MainBattle = {
      Addwatchid = function(round, attack, change, action) record('watch', round, type(action)) end,
      Savechange = function(attack, change, action) record('save', type(change)) end,
    }
    UIBattleWnd = { SetNextSkill = function() record('skill') end }
  )lua"));
  using host::battlelib::WireWriter;
  // Built field by field instead of through the record classes, so the driver decodes bytes that
  // those classes did not write.
  auto hero = WireWriter().Int(1, 0).Int(2, 10).Float(3, 100).Bytes();
  auto change = WireWriter().Int(1, 1).Int(3, 3).Int(5, 114).Float(6, 40).Bytes();
  auto& events = battletest::Sim().events;
  events.emplace_back(1, WireWriter().Int(2, 3).Array(3, {hero}).Bytes());
  events.emplace_back(8, WireWriter().Int(1, 2).Bytes());
  // The commander pause calls SetNextSkill, which is why the skill entry comes first in the
  // record.
  events.emplace_back(5, std::vector<uint8_t>{});
  events.emplace_back(2, WireWriter().Int(1, 0).Int(2, 0).Array(3, {change}).Bytes());
  ASSERT_TRUE(InterCmdCtrl::mGetGroundinfo(InterCmdCtrl::Bytes::Of({1}), false));
  InterCmdCtrl::ActionList queue;
  ASSERT_TRUE(InterCmdCtrl::mGetNextAction(queue));
  // The watch call carries the 2 from the round event, and both scripts receive the objects as
  // userdata, not as tables.
  EXPECT_EQ(kvltest::Recorded(),
            (std::vector<std::string>{"skill", "watch 2 userdata", "save userdata"}));
  // An empty stack shows that the calls left no function, argument or result behind.
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
}
