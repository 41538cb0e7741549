// The world map scene, its armies and their path corners as scripts drive them.
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

// Runs scripts against a world map scene and one army, and reads the results back through the same
// C++ objects. SetUp adds both components directly and gives the scene no manager, so the scene is
// not the live one until a script assigns it to pBuildPackage. The tests cover army keys, vectors
// that are copied, corner records that are shared, and containers that are the scene's own.
class WorldMapSceneWrapsTest : public kvltest::BoundLua<> {
 protected:
  void SetUp() override {
    m_go = host::GameObject::Create("WorldMap");
    m_scene = m_go->AddComponent<WorldMapMainScene>();
    m_npc = host::GameObject::Create("Army")->AddComponent<WorldMapNPC>();
    host::lua::Arg<std::shared_ptr<WorldMapMainScene>>::Push(L(), m_scene);
    lua_setglobal(L(), "scene");
    host::lua::Arg<std::shared_ptr<WorldMapNPC>>::Push(L(), m_npc);
    lua_setglobal(L(), "npc");
  }
  // Both members are class-wide and are written by scripts in these tests, so they go back to
  // their empty values here.
  void TearDown() override {
    WorldMapMainScene::pBuildPackage.reset();
    WorldMapMainScene::NowChoose = 0;
  }
  std::shared_ptr<host::GameObject> m_go;
  std::shared_ptr<WorldMapMainScene> m_scene;
  std::shared_ptr<WorldMapNPC> m_npc;
};

TEST_F(WorldMapSceneWrapsTest, ArmyKeysAreSixtyFourBit) {
  // A key is the player id times 16 plus the rank id: 3 * 16 + 2 = 50. The largest unsigned 32-bit
  // id gives 4294967295 * 16 = 68719476720, and rank 3 brings it to 68719476723, well past 32
  // bits.
  Results({
      {"return WorldMapMainScene.GetKey(3, 2)", "50"},
      {"return WorldMapMainScene.GetKey(4294967295, 0)", "68719476720"},
      {"npc.PlayerId = 4294967295 npc.PlayerRanksId = 3 return npc.RanksKey", "68719476723"},
  });
  Errors({{"WorldMapMainScene.GetKey(3)", "no overload for method takes '1' arguments"}});
}

TEST_F(WorldMapSceneWrapsTest, TheLiveSceneIsAClassWideReference) {
  // Nil is accepted even when no scene is set. Once assigned, the scene reads back as the same Lua
  // value that was stored.
  Results({
      {"return WorldMapMainScene.pBuildPackage", "nil"},
      {"WorldMapMainScene.pBuildPackage = nil return WorldMapMainScene.pBuildPackage", "nil"},
      {"WorldMapMainScene.pBuildPackage = scene "
       "return rawequal(WorldMapMainScene.pBuildPackage, scene)",
       "true"},
      {"WorldMapMainScene.NowChoose = 50 return WorldMapMainScene.NowChoose", "50"},
  });
  EXPECT_EQ(WorldMapMainScene::pBuildPackage.lock(), m_scene);
  EXPECT_EQ(WorldMapMainScene::NowChoose, 50);
}

TEST_F(WorldMapSceneWrapsTest, ScriptsDriveTheScene) {
  // The vector v is a copy, so mFlyVector3 stays at 0, while min_xy changes because a whole vector
  // is assigned. PWorldMapResManager is nil because this scene was never given a manager.
  Results({
      {"scene:AddFindWayList(vec3.New(1, 0, 2)) scene:ClearFindWayList() "
       "scene.lastClickItemName = 'city_7' scene.CamChoose = 33 "
       "return scene.lastClickItemName, scene.CamChoose",
       "city_7,33"},
      {"local v = scene.mFlyVector3 v.x = 9 return scene.mFlyVector3.x", "0"},
      {"scene.min_xy = vec2.New(1, 2) return scene.min_xy.y", "2"},
      {"return scene:IsBuildModel(1, 2)", "false"},
      {"return scene.PWorldMapResManager", "nil"},
  });
  EXPECT_EQ(m_scene->lastClickItemName, "city_7");
  EXPECT_EQ(m_scene->min_xy.y, 2);
  // The scene counts as #1 in the colon calls, which puts 'yes' at #4 and the table at #2.
  // SetCloseList is called with a dot, so true is its one argument.
  Errors({
      {"scene:SetCanRun(1, 2, 'yes')",
       "bad argument #4 to 'WorldMapMainScene.SetCanRun' (boolean expected, got string)"},
      {"scene:RemoveNPC({})",
       "bad argument #2 to 'WorldMapMainScene.RemoveNPC' (long expected, got table)"},
      {"WorldMapMainScene.SetCloseList(true)", "no overload for method takes '1' arguments"},
  });
}

TEST_F(WorldMapSceneWrapsTest, CornersAreSharedRecords) {
  // Here c and d name one record, so the time and position written through d read back through c.
  // This differs from the vectors above, which are copied when read.
  Results({
      {"local c = WorldMapNPC.ScornersData.New() return c.scorners.x, c.scorners.y, "
       "c.scorners.z, c.time",
       "0,0,0,0"},
      {"local c = WorldMapNPC.ScornersData.New() local d = c d.time = 5.5 "
       "d.scorners = vec3.New(1, 2, 3) return c.time, c.scorners.z",
       "5.5,3"},
  });
  Errors({{"WorldMapNPC.ScornersData.New(1)",
           "invalid arguments to ctor method: WorldMapNPC.ScornersData.New"}});
}

TEST_F(WorldMapSceneWrapsTest, ArmyVariables) {
  Results({
      {"npc.CanRun = false npc.IsSelf = true npc.LoadModelId = 12 "
       "return npc.CanRun, npc.IsSelf, npc.LoadModelId, npc.m_cam",
       "false,true,12,nil"},
  });
  EXPECT_FALSE(m_npc->CanRun);
  EXPECT_EQ(m_npc->LoadModelId, 12);
  // An assignment reports the army as #1 and the new value as #2.
  Errors({{"npc.PlayerId = 'x'",
           "bad argument #2 to 'WorldMapNPC.PlayerId' (number expected, got string)"}});
}

}  // namespace

namespace {

TEST_F(WorldMapSceneWrapsTest, ArmyListsAndMapsAreTheScenesOwn) {
  auto city = host::GameObject::Create("City");
  host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), city);
  lua_setglobal(L(), "city");
  // Lists are indexed from one, so the key added second is at [2], whereas maps are indexed by
  // their own key. int64.new builds the large key from its decimal text, and the value must arrive
  // in C++ unchanged.
  Results({
      {"scene.SelfPlayerList:Add(7) scene.SelfPlayerList:Add(int64.new('68719476723')) "
       "return scene.SelfPlayerList.Count, scene.SelfPlayerList[2]",
       "2,68719476723"},
      {"scene.PlayerList[5] = city scene.CloseList:Add(city) "
       "return scene.PlayerList[5] == city, scene.PlayerList:ContainsKey(6), scene.CloseList.Count",
       "true,false,1"},
      {"scene.selfSaveVec:set_Item(5, vec3.New(1, 2, 3)) return scene.selfSaveVec[5].y", "2"},
  });
  EXPECT_EQ(m_scene->SelfPlayerList, (std::vector<int64_t>{7, 68719476723}));
  // Checked before the lookup below, because operator[] would add an empty entry for a missing
  // key.
  ASSERT_EQ(m_scene->PlayerList.count(5), 1u);
  EXPECT_EQ(m_scene->PlayerList[5], city);
  ASSERT_EQ(m_scene->CloseList.size(), 1u);
  EXPECT_FLOAT_EQ(m_scene->selfSaveVec[5].z, 3);
  // In an indexed assignment the map is #1, the key #2 and the value #3.
  Errors({{"scene.PlayerList[6] = 'city'",
           "bad argument #3 to 'HostStd.Collections.Generic.Map_long_HostEngine_GameObject.Item' "
           "(HostEngine.GameObject expected, got string)"}});
  // Still the one entry for key 5: neither ContainsKey(6) nor the refused assignment added key 6.
  EXPECT_EQ(m_scene->PlayerList.size(), 1u);
}

TEST_F(WorldMapSceneWrapsTest, TheMapBuildRoutineComesUnstarted) {
  // Calling WillBuildMap just hands the routine to the script; isStarted is false because nothing
  // has begun to run it.
  Results({{"local r = scene:WillBuildMap() return tostring(r), r.isStarted",
            "HostEngine.Routine,false"}});
}

}  // namespace
