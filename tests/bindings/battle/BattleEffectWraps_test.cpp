// Scripts reach the clip set, the frame player, the counting label and the report window.
#include <gtest/gtest.h>

#include "bindings/battle/BattleSceneScriptTypes.h"
#include "host/object/Engine.h"
#include "tests/bindings/battle/BattleLua.h"

namespace {

// Runs short scripts against components attached to one game object and compares what the script
// sees with the state of the C++ objects. SetUp extends the bound battle state, makes an engine
// current, creates the object and publishes three of its components as script globals. Tests that
// need a further component create it and publish it through Global. Both sides hold the same
// object, so a write made by one is checked from the other.
class BattleEffectLua : public bbt::BattleLua {
 protected:
  void SetUp() override {
    bbt::BattleLua::SetUp();
    m_engine = std::make_unique<host::Engine>(std::make_shared<host::ManualClock>());
    m_engine->MakeCurrent();
    m_unit = host::GameObject::Create("unit");
    label = m_unit->AddComponent<LabelEff>();
    frames = m_unit->AddComponent<HostUIImageAnimation>();
    report = m_unit->AddComponent<UIReportWnd>();
    Global("label", label);
    Global("frames", frames);
    Global("report", report);
  }
  template <class T>
  void Global(const char* name, const std::shared_ptr<T>& v) {
    // Push leaves the value on top of the stack and lua_setglobal pops it, so the stack ends
    // level.
    host::lua::Push(L(), v);
    lua_setglobal(L(), name);
  }

  // Declared first and therefore destroyed last, after the objects created while it was current.
  std::unique_ptr<host::Engine> m_engine;
  std::shared_ptr<host::GameObject> m_unit;
  std::shared_ptr<LabelEff> label;
  std::shared_ptr<HostUIImageAnimation> frames;
  std::shared_ptr<UIReportWnd> report;
};

}  // namespace

TEST_F(BattleEffectLua, TheLabelsOwnTextPropertyIsReached) {
  Run("label.text = '120'");
  EXPECT_EQ(label->nextstr, "120");
}

TEST_F(BattleEffectLua, TheFrameCountIsReadOnly) {
  // FrameCount is derived from this list, so two entries give the 2 read below; the 5 is the FPS
  // before any script sets it.
  frames->SpriteFrames = {std::make_shared<host::Object>("a"), std::make_shared<host::Object>("b")};
  Results({
      {"return frames.FrameCount, frames.FPS", "2,5"},
      {"frames.FPS = 12; frames.Loop = true; return frames.FPS, frames.Loop", "12,true"},
  });
  EXPECT_TRUE(frames->Loop);
  Error("frames.FrameCount = 9");
  // The refused assignment leaves the count at the length of the list.
  EXPECT_EQ(frames->FrameCount(), 2);
}

TEST_F(BattleEffectLua, ThePlayFormsOfTheClipSetAreCounted) {
  auto seq = host::GameObject::Create("seq")->AddComponent<SpriteSequence>();
  Global("seq", seq);
  // A clip name alone matches no form of Play, so the binding raises instead of filling in the
  // rest.
  EXPECT_EQ(Error("seq:Play('Idle')"), "invalid arguments to method: SpriteSequence.Play");
  Results(
      {{"seq.Idlerate = 8; seq.T_ActName = 'Run'; return seq.Idlerate, seq.T_ActName", "8,Run"}});
  EXPECT_EQ(seq->Idlerate, 8);
}

TEST_F(BattleEffectLua, TheReportWindowHoldsAReportRecord) {
  Results({
      {"report.mBattleAllReportData = InterCmdCtrl.BattleAllReportData.New(); "
       "report.mBattleAllReportData.Reportid = 5; return "
       "tostring(report.mBattleAllReportData.Reportid)",
       "5"},
  });
  ASSERT_TRUE(report->mBattleAllReportData);
  EXPECT_EQ(report->mBattleAllReportData->Reportid, 5);
}

TEST_F(BattleEffectLua, TheReportListTakesItsLoadingTipStateAsANumber) {
  auto list = m_unit->AddComponent<UIReportListWnd>();
  Global("list", list);
  Run("list:SetLoadingTipStatus(2); list.maxnum = 30; list:InitData(4)");
  // The plain 2 passed by the script arrives as the enumerator WaitLoad.
  EXPECT_EQ(list->GetLoadingTipStatus(), UIReportListWnd::LoadingTipStatus::WaitLoad);
  EXPECT_EQ(list->maxnum, 30);
  EXPECT_EQ(Eval("return list.mLoopListView, list.IsOnDraging"), "nil,true");
}

TEST_F(BattleEffectLua, TheEndCallbackIsAnEvent) {
  auto seq = host::GameObject::Create("seq")->AddComponent<SpriteSequence>();
  Global("seq", seq);
  // A plain assignment would drop the handlers already there, so the binding accepts only a value
  // built from the event with + or -.
  EXPECT_EQ(Error("seq.mCallBack = function() end"),
            "The event 'SpriteSequence.mCallBack' can only appear on the left hand side of += or "
            "-= when used outside of the type 'SpriteSequence'");
  int fromCpp = 0;
  seq->mCallBack = [&] { ++fromCpp; };
  // The function is kept in a global because the later subtraction has to name the same function
  // to find it. Adding it keeps the C++ handler, so one call raises both counters to 1.
  Run("ended = 0; fn = function() ended = ended + 1 end; seq.mCallBack = seq.mCallBack + fn");
  seq->mCallBack();
  EXPECT_EQ(Eval("return ended"), "1");
  EXPECT_EQ(fromCpp, 1);
  Run("seq.mCallBack = seq.mCallBack - fn");
  seq->mCallBack();
  // After the removal only the C++ handler runs: ended stays at 1 while fromCpp reaches 2.
  EXPECT_EQ(Eval("return ended"), "1");
  EXPECT_EQ(fromCpp, 2);
  // Starting from an empty event, adding and then removing the sole handler must give back an
  // empty callback, not one that holds an empty list.
  seq->mCallBack = nullptr;
  Run("seq.mCallBack = seq.mCallBack + fn; seq.mCallBack = seq.mCallBack - fn");
  EXPECT_FALSE(seq->mCallBack);
}
