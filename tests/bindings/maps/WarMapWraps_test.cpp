// The war and practice map parts as scripts drive them: the practice window making its scene,
// the class-wide live scenes and the managers' class-wide members.
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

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
  Results({
      {"return PracticeMapScene.pBuildPackage, WarMapScene.pBuildPackage", "nil,nil"},
      {"made = wnd:DoInit(man) return rawequal(made, PracticeMapScene.pBuildPackage), "
       "rawequal(made.PPracticeMapResManager, man)",
       "true,true"},
      {"return wnd:DoInit(nil)", "nil"},
  });
  auto scene = PracticeMapScene::pBuildPackage.lock();
  ASSERT_TRUE(scene);
  host::Object::DestroyImmediate(scene);
  scene.reset();
  Results({{"return PracticeMapScene.pBuildPackage", "nil"}});
}

TEST_F(WarMapWrapsTest, ClassWideMembersCountOnlyTheirOwnArguments) {
  Results({
      {"KVL.WorldMap.PracticeMapResManager.RemoveCity() return 1", "1"},
      {"KVL.WorldMap.WarMapResManager.loadSuccess = true "
       "return KVL.WorldMap.WarMapResManager.loadSuccess, man.GetmapWidth",
       "true,0"},
  });
  EXPECT_TRUE(KVL::WorldMap::WarMapResManager::loadSuccess);
  KVL::WorldMap::WarMapResManager::loadSuccess = false;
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
  Errors({
      {"scene:AddPointDataList(nil)", "no overload for method takes '2' arguments"},
      {"scene:BuildNPC(1, nil, nil, 'red')",
       "bad argument #5 to 'WarMapScene.BuildNPC' (number expected, got string)"},
      {"KVL.WorldMap.WarMapResManager.RemoveCity(1)", "no overload for method takes '1' arguments"},
  });
}

}  // namespace
