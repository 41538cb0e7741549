// The war and practice map parts as scripts drive them: the practice window making its scene,
// the class-wide live scenes and the managers' class-wide members.
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

// Drives the practice map and, through a second fixture, the war map from Lua. SetUp supplies just
// a window and a manager, so each test decides when wnd:DoInit(man) makes the scene. From then on
// the scene is reachable both as the returned value and through the class-wide pBuildPackage, and
// the later rows build on it in order. TearDown clears those class-wide pointers so that no scene
// carries over.
class WarMapWrapsTest : public kvltest::BoundLua<> {
 protected:
  void SetUp() override {
    m_go = host::GameObject::Create("PracticeMap");
    m_wnd = m_go->AddComponent<PracticeMapWnd>();
    m_man = m_go->AddComponent<KVL::WorldMap::PracticeMapResManager>();
    host::lua::Arg<std::shared_ptr<PracticeMapWnd>>::Push(L(), m_wnd);
    lua_setglobal(L(), "wnd");
    host::lua::Arg<std::shared_ptr<KVL::WorldMap::PracticeMapResManager>>::Push(L(), m_man);
    lua_setglobal(L(), "man");
  }
  void TearDown() override {
    PracticeMapScene::pBuildPackage.reset();
    WarMapScene::pBuildPackage.reset();
  }
  std::shared_ptr<host::GameObject> m_go;
  std::shared_ptr<PracticeMapWnd> m_wnd;
  std::shared_ptr<KVL::WorldMap::PracticeMapResManager> m_man;
};

TEST_F(WarMapWrapsTest, TheLiveSceneFollowsDoInitAndItsObject) {
  // The rows depend on their order: the first must run before any scene exists. The last returns
  // nil for a nil manager, yet leaves the scene made just before it as the live one, as the lock
  // below confirms.
  Results({
      {"return PracticeMapScene.pBuildPackage, WarMapScene.pBuildPackage", "nil,nil"},
      {"made = wnd:DoInit(man) return rawequal(made, PracticeMapScene.pBuildPackage), "
       "rawequal(made.PPracticeMapResManager, man)",
       "true,true"},
      {"return wnd:DoInit(nil)", "nil"},
  });
  auto scene = PracticeMapScene::pBuildPackage.lock();
  ASSERT_TRUE(scene);
  // The Lua global made still refers to the scene after this, and so the nil read below shows that
  // a destroyed scene is no longer offered as the live one, whoever still holds it.
  host::Object::DestroyImmediate(scene);
  scene.reset();
  Results({{"return PracticeMapScene.pBuildPackage", "nil"}});
}

TEST_F(WarMapWrapsTest, ScriptsBuildAndClearThePracticeMapsUnits) {
  auto unit = host::GameObject::Create("unit");
  host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), unit);
  lua_setglobal(L(), "unit");
  // A Transform, not an object, because PracticeGrid takes that type in a later row.
  host::lua::Arg<std::shared_ptr<host::Transform>>::Push(L(), unit->GetTransform());
  lua_setglobal(L(), "grid");
  // Two entries are built and key 4 is removed again, so the checks below can tell a removal by
  // key from one that clears the whole map.
  Run(R"(
    scene = wnd:DoInit(man)
    scene:BuildNPC(5, unit, unit, 2)
    scene:BuildSynchro(3, vec3.New(1, 2, 3), unit)
    scene:BuildSynchro(4, vec3.New(4, 5, 6), unit)
    scene:RemoveSynchro(4)
  )");
  auto scene = PracticeMapScene::pBuildPackage.lock();
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->NPCListDic.at(5), unit);
  ASSERT_EQ(scene->SynchroListDic.size(), 1u);
  EXPECT_EQ(scene->SynchroListDic.at(3).y, 2);
  // GetMinXY takes Lua tables as number lists and returns a table indexed from 1. The smallest of
  // {5, 1} is 1 on both axes, and the leading zeros do not lower it. ClearData comes last because
  // it empties the maps that were checked above.
  Results({
      {"local r = scene:GetMinXY(0, 0, {5, 1}, {5, 1}) return r[1], r[2]", "1,1"},
      {"scene:SetBirthLevelList(nil) scene:SetBirthType(2) scene:SetIsSetBirth(true) "
       "return scene:GetPointData(1)",
       "nil"},
      {"PracticeMapScene.AddPointDataList(unit) PracticeMapScene.RemovePointDataList(unit) "
       "return 1",
       "1"},
      {"scene.PracticeGrid = grid return rawequal(scene.PracticeGrid, grid)", "true"},
      {"scene:ClearData() return type(scene.mapWidth), type(scene.mapHeight)", "number,number"},
  });
  EXPECT_TRUE(scene->NPCListDic.empty());
  EXPECT_TRUE(scene->SynchroListDic.empty());
  EXPECT_NE(Error("scene.MousePosition = vec3.New(0, 0, 0)").find("is read-only"),
            std::string::npos)
      << "computed on every read, never written";
  // AddPointDataList belongs to the class, so the colon adds the scene as an extra argument and
  // makes the count 2. In BuildSynchro the scene is #1 and the key #2, which puts the bad position
  // at #3.
  Errors({
      {"scene:AddPointDataList(unit)", "no overload for method takes '2' arguments"},
      {"scene:BuildSynchro(1, 2, unit)",
       "bad argument #3 to 'PracticeMapScene.BuildSynchro' (vec3 expected, got number)"},
  });
  host::Object::DestroyImmediate(unit);
}

TEST_F(WarMapWrapsTest, ClassWideMembersCountOnlyTheirOwnArguments) {
  // GetmapWidth is read as a property, without a call, and is 0 here. loadSuccess is written
  // through the class name, since it belongs to the class and not to an object.
  Results({
      {"KVL.WorldMap.PracticeMapResManager.RemoveCity() return 1", "1"},
      {"KVL.WorldMap.WarMapResManager.loadSuccess = true "
       "return KVL.WorldMap.WarMapResManager.loadSuccess, man.GetmapWidth",
       "true,0"},
  });
  EXPECT_TRUE(KVL::WorldMap::WarMapResManager::loadSuccess);
  // Put back by hand, because a class-wide flag is not reset along with the fixture's objects.
  KVL::WorldMap::WarMapResManager::loadSuccess = false;
  // A plain number is refused where the load status enum is expected, even though enums are
  // numbers underneath.
  Errors({
      {"man:RemoveCity()", "no overload for method takes '1' arguments"},
      {"man:GetRegionID('a', 1)",
       "bad argument #2 to 'KVL.WorldMap.PracticeMapResManager.GetRegionID' (number expected, got "
       "string)"},
      {"man:LoadAssetFailureCallback('a', 1, 'e', nil)",
       "bad argument #3 to 'KVL.WorldMap.PracticeMapResManager.LoadAssetFailureCallback' "
       "(QuarnFramework.Resource.LoadResourceStatus expected, got number)"},
  });
}

}  // namespace

namespace {

// The war map's counterpart of the fixture above. The window is not kept as a member because the
// tests reach it through the Lua global.
class WarMapSceneWrapsTest : public kvltest::BoundLua<> {
 protected:
  void SetUp() override {
    m_go = host::GameObject::Create("WarMap");
    auto wnd = m_go->AddComponent<WarMapWnd>();
    m_man = m_go->AddComponent<KVL::WorldMap::WarMapResManager>();
    host::lua::Arg<std::shared_ptr<WarMapWnd>>::Push(L(), wnd);
    lua_setglobal(L(), "wnd");
    host::lua::Arg<std::shared_ptr<KVL::WorldMap::WarMapResManager>>::Push(L(), m_man);
    lua_setglobal(L(), "man");
  }
  void TearDown() override { WarMapScene::pBuildPackage.reset(); }
  std::shared_ptr<host::GameObject> m_go;
  std::shared_ptr<KVL::WorldMap::WarMapResManager> m_man;
};

TEST_F(WarMapSceneWrapsTest, ScriptsBuildAndDriveTheWarMap) {
  // Changing v.x leaves the scene's mFlyVector3 at 0, since reading a vector gives a copy. The
  // scene global set in the second row is used by the rows after it and by the error rows below.
  Results({
      {"return WarMapScene.pBuildPackage", "nil"},
      {"scene = wnd:DoInit(man) return rawequal(scene, WarMapScene.pBuildPackage), "
       "rawequal(scene.PWarMapResManager, man)",
       "true,true"},
      {"local v = scene.mFlyVector3 v.x = 7 return scene.mFlyVector3.x", "0"},
      {"scene.line = 20 scene.columns = 30 return scene.line, scene.columns", "20,30"},
      {"local r = scene:GetMinXY(0, 0, {5, 1}, {5, 1}) return r[1], r[2]", "1,1"},
      {"return scene:GetPointXYToId(2, 3) == scene:GetPointXYToId(2, 3)", "true"},
  });
  // An explicit nil still counts as an argument, so the first call has 2. In BuildNPC the two nil
  // objects pass the type check, and the error falls on 'red', the fifth argument counting the
  // scene.
  Errors({
      {"scene:AddPointDataList(nil)", "no overload for method takes '2' arguments"},
      {"scene:BuildNPC(1, nil, nil, 'red')",
       "bad argument #5 to 'WarMapScene.BuildNPC' (number expected, got string)"},
      {"KVL.WorldMap.WarMapResManager.RemoveCity(1)", "no overload for method takes '1' arguments"},
  });
}

}  // namespace
