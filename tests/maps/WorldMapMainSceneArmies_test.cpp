/*
 * Covers the life of armies on the world map: building, rebuilding, moving, reporting and removing
 * them. An army is filed under a key made from uid and team, and the same key links its object,
 * its list of timed path corners and its entry in the list of own armies. The tests build armies
 * through the scene, advance frames or set the server time, then compare positions, these tables
 * and the recorded script calls. Map points are given as (x, y), while the world uses (x, 0, -y).
 */
#include <gtest/gtest.h>

#include "host/system/LogCapture.h"
#include "maps/WorldMapMainScene.h"
#include "tests/maps/WorldSceneFixture.h"

namespace {

using host::Vector3;

TEST(WorldMapKey, KeyIsUidTimesSixteenPlusTeamIn64Bits) {
  // 1 * 16 + 2 = 18. The largest case is (2^32 - 1) * 16 + 15 = 2^36 - 1, which would overflow
  // 32-bit arithmetic. A team of -1 is simply added: 16 - 1 = 15.
  EXPECT_EQ(18, WorldMapMainScene::GetKey(1, 2));
  EXPECT_EQ((int64_t{1} << 36) - 1, WorldMapMainScene::GetKey(UINT32_MAX, 15));
  EXPECT_EQ(15, WorldMapMainScene::GetKey(1, -1));
}

class SceneArmiesTest : public kvltest::WorldSceneFixture {
 protected:
  // An own army standing at map point (x, y).
  std::shared_ptr<WorldMapNPC> BuildArrived(bool self, uint32_t uid, int32_t team, float x,
                                            float y) {
    // Start and target are the same point and both march times are 0, so the army counts as
    // arrived; the last argument is the server time, 100.
    scene->BuildNPC(7, self, uid, team, x, y, 0, x, y, 0, 100);
    return scene->Army(WorldMapMainScene::GetKey(uid, team));
  }
};

TEST_F(SceneArmiesTest, ArrivedForeignArmyStandsNearItsTargetWithACornerListedTwiceUntilPruned) {
  auto npc = BuildArrived(false, 5, 1, 300, 200);
  ASSERT_NE(nullptr, npc);
  const Vector3 p = npc->TransformPtr()->GetPosition();
  EXPECT_NEAR(300, p.x, 0.5);
  EXPECT_NEAR(-200, p.z, 0.5);
  // The object name carries the key: 5 * 16 + 1 = 81.
  EXPECT_EQ("玩家81", npc->GetGameObject()->GetName());
  EXPECT_EQ(7, npc->LoadModelId);
  EXPECT_FALSE(npc->GetGameObject()->FindChild("MapMods")->ActiveSelf());
  auto list = scene->ScornersDataDic.at(81);
  ASSERT_EQ(2u, list->size());
  EXPECT_EQ((*list)[0].scorners, (*list)[1].scorners);
  EXPECT_EQ(std::vector<std::string>{"UI.WorldMapWnd.CloneNPC(obj,5,1)"},
            CallsTo("UI.WorldMapWnd.CloneNPC"));
  // The first frame prunes the passed duplicate. The scene changes the shared list in place, so
  // the pointer taken before sees the new size.
  Frames(1);
  EXPECT_EQ(1u, list->size());
  EXPECT_TRUE(scene->SelfPlayerList.empty());
}

TEST_F(SceneArmiesTest, OwnArmiesReportOnlyAfterMovingMoreThanSevenAndTheEndFollowsOneSecondLater) {
  auto npc = BuildArrived(true, 1, 2, 100, 100);
  Frames(3);
  EXPECT_TRUE(CallsTo("Module_WorldMapProxy.").empty());
  // The timer stays at its limit of 5 instead of starting over, so a report goes out in the first
  // frame after the army has moved far enough.
  EXPECT_EQ(5, scene->ReportTimer());  // due, tried every frame
  // Exactly 7 from the start at (100, -100), which is not yet more than 7.
  npc->TransformPtr()->SetPosition({107, 0, -100});
  Frames(1);
  EXPECT_TRUE(CallsTo("Module_WorldMapProxy.").empty());
  // Now sqrt(7.5^2 + 0.5^2) is about 7.52, so the report goes out. Its coordinates are rounded
  // with ties to even: 107.5 becomes 108 and 100.5 becomes 100.
  npc->TransformPtr()->SetPosition({107.5f, 0, -100.5f});
  Frames(1);  // the arrival time reads as the server time: the start-time refresh set it
  EXPECT_EQ(
      (std::vector<std::string>{"Module_WorldMapProxy.ReqMoveSelfVecStart()",
                                "Module_WorldMapProxy.ReqMoveSelfVecDo(2,108,100,100,100,100)"}),
      CallsTo("Module_WorldMapProxy."));
  // Nine frames of 0.1 come to 0.9 seconds, just short of the one-second wait.
  Frames(9);
  EXPECT_TRUE(CallsTo("Module_WorldMapProxy.ReqMoveSelfVecEnd").empty());
  // A new request within the second restarts the wait.
  Module_WorldMapProxy::ReqMoveSelfVecEnd();
  Frames(9);
  EXPECT_TRUE(CallsTo("Module_WorldMapProxy.ReqMoveSelfVecEnd").empty());
  Frames(1);
  EXPECT_EQ(1u, CallsTo("Module_WorldMapProxy.ReqMoveSelfVecEnd()").size());
  EXPECT_EQ(0, WorldMapMainScene::Do_ReqMoveSelfVecEndSign);
  // Sending the report has reset the timer.
  EXPECT_EQ(0, scene->ReportTimer() >= 5);
}

TEST_F(SceneArmiesTest, RebuildingAKeyDestroysTheReplacedArmyAndRemoveLeavesOneOwnEntry) {
  auto first = BuildArrived(true, 1, 2, 100, 100);
  // The marker is a separate object, so it is held here to check that it goes away along with the
  // army.
  auto firstMarker = first->obj;
  auto second = BuildArrived(true, 1, 2, 120, 100);
  // The replaced objects are checked after a frame, when destruction has taken effect.
  Frames(1);
  EXPECT_TRUE(host::Object::IsNull(first->GetGameObject()));
  EXPECT_TRUE(host::Object::IsNull(firstMarker));
  // Both builds append key 18, and the rebuild does not drop the older entry. RemoveNPC later
  // takes out one of the two.
  EXPECT_EQ(2u, scene->SelfPlayerList.size());
  auto head = host::GameObject::Create("head");
  scene->PlayerUIList[18] = head;
  scene->RemoveNPC(18);
  Frames(1);
  EXPECT_EQ(std::vector<int64_t>{18}, scene->SelfPlayerList);
  EXPECT_TRUE(host::Object::IsNull(second->GetGameObject()));
  EXPECT_TRUE(host::Object::IsNull(head));
  EXPECT_FALSE(scene->IsBuildModel(1, 2));
  // For a key without an army the position falls back to the origin and the transform to the
  // scene's own, so callers get a usable value and not null.
  EXPECT_EQ(Vector3(0, 0, 0), scene->GetSelfVec3(1, 2));
  EXPECT_EQ(scene->GetTransform(), scene->GetSelfTransform(18));
}

TEST_F(SceneArmiesTest, ModelsAreReplacedUnderModAndANullModelChangesNothing) {
  auto npc = BuildArrived(true, 1, 2, 100, 100);
  auto mod = npc->GetGameObject()->FindChild("Mod");
  auto oldModel = Child(mod, "old");
  auto model = host::GameObject::Create("troop");
  scene->UpDataMoldel(1, 2, model);
  // The old model is gone without a frame in between, so it cannot be drawn together with the new
  // one.
  EXPECT_TRUE(host::Object::IsNull(oldModel));
  EXPECT_EQ(mod->GetTransform(), model->GetTransform()->GetParent());
  EXPECT_NEAR(45, model->GetTransform()->GetLocalEulerAngles().x, 1e-3);
  host::LogCapture log(true);
  scene->UpDataMoldelS(1, 2, nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Error!!! cobj == nil uid = 1  teamid = 2"));
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(
        0,
        npc->GetGameObject()->FindChild("Mod" + std::to_string(i))->TransformPtr()->ChildCount());
  // One model ends up under three parents. An object has a single parent, so each slot must
  // receive its own copy.
  scene->UpDataMoldelS(1, 2, model);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(
        1,
        npc->GetGameObject()->FindChild("Mod" + std::to_string(i))->TransformPtr()->ChildCount());
  // No army has the key 9 * 16 + 9 = 153, so the call just logs that number.
  scene->UpDataMoldel(9, 9, model);
  EXPECT_TRUE(log.Contains(host::LogType::Log, "Error!! 不存在的key153"));
}

TEST_F(SceneArmiesTest, StartTimeRefreshAndCornerPruningKeepCornerZeroAsTheLastPassed) {
  BuildArrived(true, 1, 2, 100, 100);
  auto list = std::make_shared<WorldMapNPC::CornerList>(WorldMapNPC::CornerList{
      {{100, 0, -100}, 90}, {{101, 0, -100}, 104}, {{102, 0, -100}, 106}, {{103, 0, -100}, 108}});
  scene->ScornersDataDic[18] = list;
  // Corners timed 90, 104 and 106 have passed at 107. The last of them stays as corner zero, the
  // start of the current leg, and 108 remains as the next one.
  scene->SeverTime = 107;
  Frames(1);
  ASSERT_EQ(2u, list->size());
  EXPECT_DOUBLE_EQ(106, (*list)[0].time);
  // A lone corner has no later one to travel to, so its time is moved up to the server time, from
  // 90 to 107.
  scene->ScornersDataDic[18] =
      std::make_shared<WorldMapNPC::CornerList>(WorldMapNPC::CornerList{{{100, 0, -100}, 90}});
  Frames(1);
  EXPECT_DOUBLE_EQ(107, scene->ScornersDataDic[18]->front().time);
}

TEST_F(SceneArmiesTest, ScriptPathsAreHandedOverInReverseAndTheBigMapSeesTheDestination) {
  auto npc = BuildArrived(true, 1, 2, 100, 100);
  // Points are added with the destination first. The handover reverses them, so the army walks
  // 100, 120, 130.
  scene->AddFindWayList({130, 0, -100});
  scene->AddFindWayList({120, 0, -100});
  scene->AddFindWayList({100, 0, -100});
  scene->SeverTime = 100;
  scene->DoStartFindOver(1, 2);
  ASSERT_EQ(3u, npc->scorners->size());
  EXPECT_EQ(Vector3(130, 0, -100), npc->scorners->back().scorners);
  // The way is 30 long at speed 2, which takes 15 seconds: 100 + 15 = 115.
  EXPECT_DOUBLE_EQ(115, npc->scorners->back().time);
  ClearCalls();
  scene->UpdataScornersDataDic();
  EXPECT_EQ(std::vector<std::string>{"UI.BigMapWnd.UpdataScornersData(18,obj,obj)"},
            CallsTo("UI.BigMapWnd"));
  // Clearing keeps one corner, the destination, so the entry does not become empty.
  scene->ClearScornersDataDic(18);
  EXPECT_EQ(1u, scene->ScornersDataDic[18]->size());
  EXPECT_EQ(Vector3(130, 0, -100), scene->ScornersDataDic[18]->front().scorners);
}

TEST_F(SceneArmiesTest, StoppingAnArmyMakesTheSceneTableHoldItsOwnList) {
  auto npc = BuildArrived(true, 1, 2, 100, 100);
  // This call takes world x and z, so the second value is already negative, unlike the map y given
  // to BuildNPC.
  scene->SetNPCVec3(1, 2, 150, -150);
  EXPECT_EQ(Vector3(150, 0, -150), rig->GetTransform()->GetPosition());
  EXPECT_EQ(Vector3(150, 0, -150), npc->TransformPtr()->GetPosition());
  // Pointer equality matters here: army and table share one list, so a change made through either
  // is seen by both.
  EXPECT_EQ(npc->scorners, scene->ScornersDataDic[18]);
  scene->ClearData();
  EXPECT_TRUE(scene->PlayerList.empty() && scene->ScornersDataDic.empty() &&
              scene->SelfPlayerList.empty());
  // ClearData empties the tables but leaves the army objects alive and keeps the entry in
  // selfSaveVec.
  EXPECT_FALSE(host::Object::IsNull(npc->GetGameObject()));
  EXPECT_EQ(1u, scene->selfSaveVec.count(18));
}

TEST_F(SceneArmiesTest, MarchUnderWayIsRestoredWhereTheServerTimePutsIt) {
  // Started at 100 from (100, 100) toward (120, 100) at speed 2; the server time is 105.
  scene->BuildNPC(1, true, 1, 2, 100, 100, 100, 120, 100, 110, 105);
  auto npc = scene->Army(18);
  ASSERT_NE(nullptr, npc);
  // Five seconds at speed 2 put the army 10 past its start, at x = 110. The remaining 10 take 5
  // seconds more, so the last corner is timed 105 + 5 = 110.
  EXPECT_NEAR(110, npc->TransformPtr()->GetPosition().x, 1e-3);
  ASSERT_EQ(2u, npc->scorners->size());
  EXPECT_DOUBLE_EQ(110, npc->scorners->back().time);
  EXPECT_EQ(1u, CallsTo("Module.WorldMapProxy.FindWay").size());  // re-planned from there
  Frames(3);
  EXPECT_TRUE(npc->agent->GetEnabled());  // the build's warp found the mesh

  host::LogCapture log(true);
  // No army has this key, so a warning is logged, yet the server time from the call is still taken
  // over.
  scene->InitNPCData(true, 9, 9, 1, 1, 0, 1, 1, 0, 200);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "没有找到该队伍! key = 153"));
  EXPECT_DOUBLE_EQ(200, scene->SeverTime);
}

}  // namespace
