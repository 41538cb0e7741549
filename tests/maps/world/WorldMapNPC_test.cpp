/*
 * Checks how armies move on the world map, from plain arithmetic up to whole marches. The first
 * tests call static helpers that stamp corner times, interpolate positions, round numbers and
 * split names, with no scene at all. The fixture tests then build armies in a scene, script the
 * answer of FindWay, run frames and compare the recorded script calls as exact text. Calls pile up
 * until they are cleared, so a count covers what happened since the last ClearCalls.
 */
#include "maps/world/WorldMapNPC.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/system/LogCapture.h"
#include "maps/world/WorldMapResManager.h"
#include "tests/maps/WorldSceneFixture.h"

namespace {

using host::Vector3;
using Corners = WorldMapNPC::CornerList;

TEST(WorldMapNPCMath, CornerTimesAddLegLengthOverSpeed) {
  // The legs are 5 and 6 long, so at speed 2 they take 2.5 and 3 seconds after the start time 100,
  // and the whole way is 11.
  auto list = WorldMapNPC::StampTimes({{0, 0, 0}, {3, 0, 4}, {3, 0, 10}}, 100, 2);
  ASSERT_EQ(3u, list->size());
  EXPECT_DOUBLE_EQ(100, (*list)[0].time);
  EXPECT_DOUBLE_EQ(102.5, (*list)[1].time);
  EXPECT_DOUBLE_EQ(105.5, (*list)[2].time);
  EXPECT_FLOAT_EQ(11, WorldMapNPC::GetAllWay(list.get()));
  EXPECT_EQ(0, WorldMapNPC::GetAllWay(nullptr));
}

TEST(WorldMapNPCMath, PositionOnALegFollowsServerTimeAndDegenerateLegsGiveTheirEnd) {
  // Ten units in ten seconds: time 104 gives x = 4, while times before 100 or after 110 are held
  // at the nearer corner.
  const Corners leg{{{0, 0, 0}, 100}, {{10, 0, 0}, 110}};
  struct Row {
    double t;
    float x;
  };
  for (Row r : {Row{90, 0}, Row{100, 0}, Row{104, 4}, Row{110, 10}, Row{200, 10}})
    EXPECT_FLOAT_EQ(r.x, WorldMapNPC::GetNowVec3(leg, 1, r.t).x) << r.t;
  // The index names the corner that ends the leg. Corner 0 has no leg before it, so that corner
  // itself is returned with a warning.
  host::LogCapture log(true);
  EXPECT_EQ(Vector3(0, 0, 0), WorldMapNPC::GetNowVec3(leg, 0, 105));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "已经抵达终点."));
  // A leg without duration would divide by zero when the passed share of time is worked out; this
  // one and the leg without length must both give their end corner and no NaN.
  const Corners sameTime{{{0, 0, 0}, 100}, {{10, 0, 0}, 100}};
  const Corners samePlace{{{5, 0, 0}, 100}, {{5, 0, 0}, 110}};
  for (const Corners* c : {&sameTime, &samePlace}) {
    Vector3 p = WorldMapNPC::GetNowVec3(*c, 1, 105);
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_EQ((*c)[1].scorners, p);
  }
}

TEST(WorldMapNPCMath, ReportRoundingGoesHalfToEven) {
  struct Row {
    double v;
    int decimals;
    double r;
  };
  // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. 0.125 and 0.375 are exact in
  // binary, so at two decimals they are real ties too, between 12 and 13 and between 37 and 38
  // hundredths.
  for (Row r : {Row{2.5, 0, 2}, Row{3.5, 0, 4}, Row{-2.5, 0, -2}, Row{-0.5, 0, 0},
                Row{3.4999, 0, 3}, Row{0.125, 2, 0.12}, Row{0.375, 2, 0.38}})
    EXPECT_DOUBLE_EQ(r.r, WorldMapNPC::RoundEven(r.v, r.decimals)) << r.v;
}

TEST(WorldMapNPCMath, NameIdsAreDecimalPartsAndBadOnesReadAsZero) {
  struct Row {
    const char* name;
    size_t part;
    int32_t id;
  };
  // Part 0 is the word before the first underscore. A missing part, trailing letters and a number
  // too large for int32_t all read as 0, whereas a minus sign is accepted.
  for (Row r : {Row{"Monster_12_5", 1, 12}, Row{"Monster_12_5", 2, 5}, Row{"Monster_12", 2, 0},
                Row{"City_33", 1, 33}, Row{"Card", 1, 0}, Row{"City_12a", 1, 0},
                Row{"Res_99999999999", 1, 0}, Row{"Res_-4", 1, -4}})
    EXPECT_EQ(r.id, WorldMapNPC::NamePart(r.name, r.part)) << r.name << " " << r.part;
}

class WorldMapNPCTest : public kvltest::WorldSceneFixture {
 protected:
  // An army at (x, -y) that has arrived, as the server places it.
  std::shared_ptr<WorldMapNPC> Build(bool self, uint32_t uid, int32_t team, float x, float y) {
    scene->BuildNPC(1, self, uid, team, x, y, 0, x, y, 0, 100);
    auto npc = scene->Army(WorldMapMainScene::GetKey(uid, team));
    // Arrived armies carry no jitter for own armies; foreign ones are put back exactly.
    npc->TransformPtr()->SetPosition({x, 0, -y});
    Frames(2);
    // Drops the calls made while the army was being set up, so that tests count only their own.
    ClearCalls();
    return npc;
  }
};

TEST_F(WorldMapNPCTest, MarchRequestsWithinTheArrivalRadiusEndAtOnce) {
  auto npc = Build(true, 1, 2, 100, 100);
  Answer("Module.WorldMapProxy.FindWay", "true");
  // 0.15 away counts as arrived and returns before the path query; 0.16 away already asks for a
  // path.
  npc->StartPathfinding({100.15f, 0, -100});
  EXPECT_TRUE(CallsTo("Module.WorldMapProxy.FindWay").empty());
  npc->StartPathfinding({100.16f, 0, -100});
  EXPECT_EQ(1u, CallsTo("Module.WorldMapProxy.FindWay").size());
}

TEST_F(WorldMapNPCTest, FirstMarchSendsABatchAndANearbyNewTargetOnlyAnUpdate) {
  auto npc = Build(true, 1, 2, 100, 100);
  Answer("Module.WorldMapProxy.FindWay", "true");
  scene->SeverTime = 1000;
  // 10.126 units at speed 2 take 5.063 seconds after server time 1000. The destination is sent
  // rounded to 110.13, but the time comes from the unrounded length.
  npc->StartPathfinding({110.126f, 0, -100});
  EXPECT_EQ((std::vector<std::string>{"Module_WorldMapProxy.ReqMoveSelfVecStart()",
                                      "Module_WorldMapProxy.ReqMoveSelfVecDo(2,100,100,110.13,100,"
                                      "1005.0629997253)"}),
            CallsTo("Module_WorldMapProxy."));
  EXPECT_EQ(1, WorldMapMainScene::Do_ReqMoveSelfVecEndSign);
  EXPECT_TRUE(npc->isEndSign);
  ASSERT_EQ(2u, scene->ScornersDataDic.at(npc->RanksKey())->size());
  for (const char* c : {"UI.BigMapWnd.DoUpdataScornersData()", "UI.WorldMapWnd.OnClickMapPoint(2)",
                        "UI.WorldMapWnd.InitDataCardSignRanks(2,1)"})
    EXPECT_EQ(1u, CallsTo(c).size()) << c;
  ClearCalls();
  // Within 2 of the reported destination: the reported one stands, in whole units.
  npc->StartPathfinding({111.5f, 0, -100.5f});
  EXPECT_EQ((std::vector<std::string>{
                "Module_WorldMapProxy.UpdataMoveSelfVec(2,100,100,110,100,1005.7554321289)"}),
            CallsTo("Module_WorldMapProxy."));
}

TEST_F(WorldMapNPCTest, ArmyWalksItsCornersAndReportsArrivalAtTwoDecimals) {
  auto npc = Build(true, 1, 2, 100, 100);
  Answer("Module.WorldMapProxy.FindWay", "true");
  npc->StartPathfinding({104, 0, -100});
  // The departure batch is dropped here, so the single ReqMoveSelfVecDo found later is the arrival
  // report, with equal start and end and time 0.
  ClearCalls();
  Frames(30);
  EXPECT_FALSE(npc->isEndSign);
  EXPECT_EQ(1u, npc->scorners->size());
  auto arrival = CallsTo("Module_WorldMapProxy.ReqMoveSelfVecDo");
  ASSERT_EQ(1u, arrival.size());
  EXPECT_EQ("Module_WorldMapProxy.ReqMoveSelfVecDo(2,104,100,104,100,0)", arrival[0]);
  EXPECT_EQ(1u, CallsTo("UI.WorldMapWnd.InitDataCardSignRanks(2,0)").size());
}

TEST_F(WorldMapNPCTest, ZeroSpeedRefusesTheMarchInsteadOfSendingEndlessTimes) {
  auto npc = Build(true, 1, 2, 100, 100);
  // Corner times divide by speed, so a speed of zero would give an infinite arrival time.
  npc->agent->speed = 0;
  Answer("Module.WorldMapProxy.FindWay", "true");
  host::LogCapture log(true);
  npc->StartPathfinding({110, 0, -100});
  EXPECT_TRUE(CallsTo("Module_WorldMapProxy.ReqMoveSelfVecDo").empty());
  EXPECT_FALSE(npc->isEndSign);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "speed does not allow a march"));
}

TEST_F(WorldMapNPCTest, RestoreDropsPassedCornersAndPlacesTheArmyOnTheCurrentLeg) {
  auto npc = Build(false, 1, 2, 100, 100);
  auto list = std::make_shared<Corners>();
  // Corners lie at x = 100, 102 and so on to 110, each stamped with a time equal to its x.
  for (int k = 0; k <= 5; ++k) list->push_back({{100.0f + 2 * k, 0, -100}, 100.0 + 2 * k});
  scene->SeverTime = 109;
  scene->ScornersDataDic[npc->RanksKey()] = list;
  npc->ReSetOverPoint(list);
  // At time 109 the army is halfway between the corners of 108 and 110. The list passed in is
  // trimmed in place and keeps one corner before that leg, leaving 106, 108 and 110.
  ASSERT_EQ(3u, list->size());
  EXPECT_DOUBLE_EQ(106, (*list)[0].time);
  EXPECT_FLOAT_EQ(109, npc->TransformPtr()->GetPosition().x);
}

TEST_F(WorldMapNPCTest, ForeignServerArmyLeavingTheViewIsHandedToScriptsOwnArmiesNever) {
  auto other = Build(false, 1, 2, 100, 100);
  auto own = Build(true, 3, 1, 100, 100);
  for (auto npc : {other, own}) npc->ReStartFind(npc->TransformPtr()->GetPosition());
  rig->GetTransform()->SetLocalPosition({108, 0, -100});  // 8 away: still in view
  Frames(1);
  EXPECT_TRUE(CallsTo("UI.WorldMapWnd.RemoveOtherNPC").empty());
  // Just beyond 8 the foreign army is reported once, even over two frames, and the own army at the
  // same spot is not.
  rig->GetTransform()->SetLocalPosition({108.01f, 0, -100});
  Frames(2);
  EXPECT_EQ(std::vector<std::string>{"UI.WorldMapWnd.RemoveOtherNPC(18)"},
            CallsTo("UI.WorldMapWnd.RemoveOtherNPC"));
}

TEST_F(WorldMapNPCTest, ArrivalCarriesOutThePendingOrderOnlyForTheChosenOwnArmy) {
  auto chosen = Build(true, 1, 2, 100, 100);
  auto other = Build(true, 1, 3, 200, 100);
  scene->PWorldMapResManager =
      host::GameObject::Create("res")->AddComponent<KVL::WorldMap::WorldMapResManager>();
  Answer("Module.WorldMapProxy.FindWay", "true");
  struct Row {
    int sign;
    const char* call;
  };
  float x = 100;
  for (Row r :
       {Row{3, "UI.ResourcPointDetailsWnd.OnOpenWnd(2,4,3)"},
        Row{4, "UI.WorldMapWnd.OnClickCity(2,4)"}, Row{2, "UI.ExploreCardPackageWnd.OnClick(4)"},
        Row{1, "WorldMapData.OnClickMonster(2,4,0)"}, Row{5, "UI.WorldMapWnd.DoLockZone(4)"}}) {
    WorldMapMainScene::NowChoose = chosen->RanksKey();
    x += 10;
    scene->SetLastClickItem(x, 200, r.sign, 4);
    ClearCalls();
    // Marching to its own position makes this army arrive at once. It is not the chosen one, so
    // the order must stay pending.
    other->StartPathfinding(other->TransformPtr()->GetPosition());  // another army arriving
    EXPECT_TRUE(CallsTo(r.call).empty()) << r.call;
    EXPECT_FALSE(scene->lastClickItemName.empty());
    // Once the chosen army has arrived, the order runs exactly once and its name is cleared, which
    // leaves the next row a fresh start.
    Frames(60);
    EXPECT_EQ(1u, CallsTo(r.call).size()) << r.call;
    EXPECT_EQ(1u, CallsTo("UI.NewHandWnd.RunHasRun()").size()) << r.call;
    EXPECT_TRUE(scene->lastClickItemName.empty());
  }
}

}  // namespace
