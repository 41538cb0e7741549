// Battle window: waiting for the scene, speed, extra data, floating texts, plates and cards.
#include "battle/scene/UIBattleWnd.h"

#include <gtest/gtest.h>

#include "battle/scene/BattleTestScene.h"
#include "host/object/Time.h"

namespace {

// Adds a saved battle with one hero on each side, at positions 1 and 4, and a window that has not
// been initialised. Tests that need the window tied to the scene call InitData themselves.
class UIBattleWndTest : public battletest::BattleTestScene {
 protected:
  void SetUp() override {
    // The base must run first, because MakeWindow hangs nodes under root.
    BattleTestScene::SetUp();
    auto gi = std::make_shared<battle::report::groundinfo>();
    gi->atk = host::lua::Array<std::shared_ptr<battle::report::heroinfo>>::Of({Hero(1, 10, 500)});
    gi->def = host::lua::Array<std::shared_ptr<battle::report::heroinfo>>::Of({Hero(4, 14, 600)});
    gi->masterpoint0 = 33;
    InterCmdCtrl::mBattleSaveGroundinfo = gi;
    window = MakeWindow();
  }
  void TearDown() override {
    // The time scale, ground info and extra data are global, so they are put back before the base
    // teardown; a scale left at 2 would speed up every later timed test.
    host::Time::SetTimeScale(1);
    InterCmdCtrl::mBattleSaveGroundinfo = std::make_shared<battle::report::groundinfo>();
    InterCmdCtrl::mBattleExtraDate = std::make_shared<InterCmdCtrl::ExtraMap>();
    BattleTestScene::TearDown();
  }
  std::shared_ptr<UIBattleWnd> window;
};

// While the scene object is inactive the window keeps waiting, with VisitBattlebool true and
// nothing sent to the scripts. One frame after activation it has linked itself to the scene and
// made both script calls once.
TEST_F(UIBattleWndTest, EntryWaitsForTheSceneObjectAndTellsScriptsInTheSameFrame) {
  root->SetActive(false);
  window->InitData(nullptr);
  EXPECT_TRUE(window->VisitBattlebool);
  Run(0.1);
  EXPECT_EQ(CountCalls("MainBattle.InitData"), 0u);
  root->SetActive(true);
  engine->Frame(0.02);
  EXPECT_FALSE(window->VisitBattlebool);
  EXPECT_EQ(CountCalls("MainBattle.InitData"), 1u);
  EXPECT_EQ(CountCalls("UIBattleWnd.StartSetAuto"), 1u);
  EXPECT_EQ(scene->mUIBattleWnd.lock(), window);
}

TEST_F(UIBattleWndTest, SpeedCaptionExtraDataAndEnergy) {
  window->SettimeScale(2);
  EXPECT_FLOAT_EQ(window->GetTimeScale(), 2);
  // GetNowSpeedFloat is the inverse of the speed: 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(UIBattleWndShared::GetNowSpeedFloat(), 0.5f);
  window->SettimeScale(-3);  // refused by the engine; the speed stays what the engine runs
  EXPECT_FLOAT_EQ(UIBattleWndShared::NowSpeed, 2);
  window->SetSpeed(3);
  EXPECT_EQ(window->GetGameObject()->FindChild("BtnSpeed/Text")->GetComponent<host::Text>()->text,
            "3x");
  // -1 stands for a key with no entry, both before adding and after clearing.
  EXPECT_EQ(window->GetExtraDate(7), -1);
  window->AddExtraDate(7, 70);
  EXPECT_EQ(window->GetExtraDate(7), 70);
  window->ClearExtraDate();
  EXPECT_EQ(window->GetExtraDate(7), -1);
  // The energy is masterpoint0 of the ground info stored in SetUp.
  EXPECT_EQ(window->GetEnergy(), 33);
  EXPECT_FALSE(window->SetAuto(true));  // no simulator runs
  window->ReSave();
  EXPECT_TRUE(BattleSceneSys::isRePlayer);
  window->ReBattle();
  EXPECT_FALSE(BattleSceneSys::isRePlayer);
}

// Timeline: the first text rises at once and is gone by 1.1 s, the second starts at 1.5 s and is
// seen at 1.6 s, and by 2.7 s it has ended too. TextSoldierIng is true only while a text rises.
TEST_F(UIBattleWndTest, TextsOnOneTroopStartApartAndTheTroopRestsBetween) {
  window->InitData(nullptr);
  auto role = AddTroop(1, 500);
  window->ShowText(1, "-5", 0);
  window->ShowText(1, "-7", 0);
  EXPECT_TRUE(role->TextSoldierIng);
  ASSERT_EQ(window->mUIlist.size(), 1u);
  EXPECT_EQ(CountCalls("UIBattleWnd.ShowFlyText|"), 1u);
  Run(1.1);  // the first text has risen; the second waits out its 1.5 s spacing
  EXPECT_FALSE(role->TextSoldierIng);
  EXPECT_TRUE(window->mUIlist.empty());
  Run(0.5);
  EXPECT_TRUE(role->TextSoldierIng);
  EXPECT_EQ(window->mUIlist.size(), 1u);
  Run(1.1);
  EXPECT_FALSE(role->TextSoldierIng);
}

// The old text starts at 0 s and is cleared at 0.5 s, when the new one starts. At 1.1 s the old
// rise would have ended, and its ending must not remove the new entry or reset the other troop's
// flag.
TEST_F(UIBattleWndTest, ClearingDuringARiseDoesNotTakeALaterText) {
  window->InitData(nullptr);
  auto a = AddTroop(1, 500);
  auto b = AddTroop(4, 500);
  window->ShowText(1, "old", 0);
  Run(0.5);
  window->ClearData();
  window->ShowText(4, "new", 0);
  Run(0.6);  // the old text's rise ends now
  EXPECT_EQ(window->mUIlist.size(), 1u);
  EXPECT_TRUE(b->TextSoldierIng);
  (void)a;
}

TEST_F(UIBattleWndTest, TextForAnEmptyPositionIsAnError) {
  window->InitData(nullptr);
  // No troop stands at 5, so no carrier may be created.
  window->ShowText(5, "x", 0);
  Run(0.1);
  EXPECT_TRUE(window->mObjlist.empty());
}

// CloneNPCBack copies the script's template, gives the copy its position as id and caption, and
// stores it in PlayerUIList. A second call for the same position stores a new copy.
TEST_F(UIBattleWndTest, PlateFromTheScriptTemplateReplacesTheEntry) {
  window->InitData(nullptr);
  auto templ = host::GameObject::Create("plate");
  Node("HPSlider", templ)->AddComponent<host::Slider>();
  Node("HPSliderH", templ)->AddComponent<host::Slider>();
  Node("Text", templ)->AddComponent<host::Text>();
  templ->AddComponent<UIBattleHPWnd>();
  window->CloneNPCBack(4, templ);
  auto first = scene->PlayerUIList[4];
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->playerid, 4);
  EXPECT_EQ(first->GetGameObject()->FindChild("Text")->GetComponent<host::Text>()->text, "4");
  EXPECT_NE(first->mHPSlider, nullptr);
  window->CloneNPCBack(4, templ);
  EXPECT_NE(scene->PlayerUIList[4], first);
  // The replaced plate leaves the list but is not destroyed by the replacement.
  EXPECT_FALSE(host::Object::IsNull(first));
}

TEST_F(UIBattleWndTest, ResultCardsForEveryStatisticWithAHero) {
  auto over = std::make_shared<battle::report::over>();
  auto stat = [](int id, int troops) {
    auto s = std::make_shared<battle::report::over::info>();
    s->id = id;
    s->troops = troops;
    s->hurttroops = 1;
    s->maxtroops = 900;
    return s;
  };
  // Position 1 matches a hero in the ground info and 3 matches none, so just one card is expected.
  over->statistics =
      host::lua::Array<std::shared_ptr<battle::report::over::info>>::Of({stat(1, 400), stat(3, 0)});
  InterCmdCtrl::mBattleOverDate = over;
  // Drops earlier records, because the whole list is compared below.
  ClearCalls();
  window->SetResultUIData();
  // The arguments start with position 1, hero id 10, troops 400, hurt 1 and maximum 900, joining
  // the statistic with the saved hero at that position.
  EXPECT_EQ(Calls(),
            std::vector<std::string>{"UIBattleWnd.SetResultCardData|1|10|400|1|900|2|0|0|0|0"});
}

}  // namespace
