// The report window's lookups, result cards and the bottom offset of long texts.
#include "battle/UIReportWnd.h"

#include <gtest/gtest.h>

#include "host/object/GameObject.h"
#include "host/system/LogCapture.h"
#include "tests/battle/BattleFixture.h"

using battletest::DriverTest;

namespace {

// Checks the report window against a battle that has been replayed into the driver and saved.
// SaveBattle pushes the encoded messages, lets InterCmdCtrl read them, adds properties to one hero
// and stores the result under id 40. InitData then selects a saved report, and the window's
// getters and card calls answer from it. Script calls are collected as strings in calls.
class ReportWndTest : public DriverTest {
 protected:
  // A finished battle saved under id 40, with two statistics entries of which one has no hero.
  void SaveBattle() {
    Push(1, SetUpBytes());
    battle::report::over o;
    o.result = 0;
    auto s = std::make_shared<battle::report::over::info>();
    s->id = 1;
    s->phurt = 5;
    s->maxtroops = 9;
    auto ghost = std::make_shared<battle::report::over::info>();
    ghost->id = 9;
    o.statistics = host::lua::Array<std::shared_ptr<battle::report::over::info>>::Of({s, ghost});
    Push(3, battletest::Encode(o));
    Push(9, ExtraBytes(3, 33));
    InterCmdCtrl::mGetGroundinfo(Input(), false);
    InterCmdCtrl::ActionList queue;
    InterCmdCtrl::mGetNextAction(queue);
    auto p = std::make_shared<battle::report::prop>();
    p->id = 21;
    p->val = 0.5f;
    // The properties are put on the hero before SaveReport, so that they belong to the report
    // stored under 40.
    auto hero1 = InterCmdCtrl::GetGroundinfoOneData(1, InterCmdCtrl::mBattleSaveGroundinfo);
    hero1->armprops = host::lua::Array<std::shared_ptr<battle::report::prop>>::Of({p});
    // The same property is listed twice on purpose: the window must write one line per entry and
    // not merge equal ones.
    hero1->raceprops = host::lua::Array<std::shared_ptr<battle::report::prop>>::Of({p, p});
    InterCmdCtrl::SaveReport(40);
    // Drops the calls made while the battle was prepared, so tests see only what the window does.
    calls.clear();
  }
  UIReportWnd wnd;
};

}  // namespace

TEST_F(ReportWndTest, UnknownIdShowsNothing) {
  host::LogCapture log(true);
  // Nothing is saved under 12, so the window logs the id and holds no report, and its lookups
  // return 0.
  wnd.InitData(12);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "id Error = 12"));
  EXPECT_FALSE(wnd.mBattleAllReportData);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(wnd.GetHeroId(0), 0);
  EXPECT_EQ(wnd.Getmonster(0), 0);
}

TEST_F(ReportWndTest, ResultAndExtrasAnswerForTheShownReport) {
  EXPECT_EQ(wnd.GetTlement(), 0);  // the empty result record of a fresh driver
  SaveBattle();
  // With no result record at all the answer is 2, which differs from the 0 of an empty record.
  InterCmdCtrl::mBattleOverDate = nullptr;
  EXPECT_EQ(wnd.GetTlement(), 2);
  // Loading the saved report brings its own result back, so the answer is 0 again.
  wnd.InitData(40);
  EXPECT_EQ(calls.front(), "UIReportWnd.BattleTextClear()");
  EXPECT_EQ(wnd.GetTlement(), 0);
  EXPECT_EQ(wnd.GetExtraDate(3), 33);
  // A key that is absent gives -1, unlike the id lookups, which give 0.
  EXPECT_EQ(wnd.GetExtraDate(4), -1);
  EXPECT_EQ(wnd.GetHeroId(4), 14);
  EXPECT_EQ(wnd.Getmonsterposid(13), 3);
  EXPECT_EQ(wnd.Getmonster(3), 2);
  EXPECT_EQ(wnd.Getmonster(1), 1);
  EXPECT_EQ(wnd.Getmonsterposid(999), 0);
}

TEST_F(ReportWndTest, ResultCardsAndPropertyLinesSkipEntriesWithoutAHero) {
  SaveBattle();
  wnd.InitData(40);
  // Removes the BattleTextClear call that InitData makes.
  calls.clear();
  wnd.SetResultUIData();
  wnd.SetAddarmAndrace();
  // The 5 and the 9 are phurt and maxtroops from the statistics. The entry with id 9 matches no
  // hero and yields no card.
  EXPECT_EQ(calls,
            (std::vector<std::string>{
                "UIReportWnd.SetResultCardData(1, 11, 5, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0)",
                "UIReportWnd.Addarmprops(1, 0, 21, 11, 0.5)",
                "UIReportWnd.Addraceprops(1, 0, 21, 11, 0.5)",
                "UIReportWnd.Addraceprops(1, 0, 21, 11, 0.5)"}));
}

TEST(ReportWndLayout, LongTextsMoveTheBottomOffset) {
  auto go = host::GameObject::CreateIn("text", nullptr);
  auto rect = go->AddComponent<host::RectTransform>();
  ASSERT_TRUE(rect);
  rect->SetOffsetMin({3.0f, 2.0f});
  UIReportWnd wnd;
  wnd.DoLong(14, rect);
  EXPECT_EQ(rect->GetOffsetMin().y, 2.0f);
  // A length of 14 leaves the offset alone, while 20 lowers the bottom by 8, from 2 to -6. The x
  // offset must survive, so it starts at a value other than 0.
  wnd.DoLong(20, rect);
  EXPECT_EQ(rect->GetOffsetMin().y, -6.0f);
  EXPECT_EQ(rect->GetOffsetMin().x, 3.0f);
}
