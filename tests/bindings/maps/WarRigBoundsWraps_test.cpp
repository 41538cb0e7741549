// The war rig's streaming window ends where the live scene's rows and columns end, as a script
// sets them on the scene the war window made.
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/render/Camera.h"
#include "host/system/Screen.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "maps/tile/MapBlockSource.h"
#include "maps/war/WarMapScene.h"
#include "maps/war/WarMapWnd.h"
#include "maps/world/WarMapResManager.h"
#include "tests/support/BoundLua.h"

namespace {

// Counts the blocks a war rig loads around a position while a script changes the live scene's line
// and columns. The counting source stands in for the rig's own through sourceOverride and gives
// out a new object for any block asked for. StepTo moves the rig, runs a frame and updates it, and
// the test then compares the count with the expected window size. The scene has to exist first, so
// the test starts with DoInit.
struct CountingSource : KVL::WorldMap::MapBlockSource {
  size_t built = 0;
  // Holds on to the blocks so that they live as long as the source, whatever the rig does with
  // them.
  std::vector<std::shared_ptr<host::GameObject>> keep;
  std::shared_ptr<host::GameObject> LoadTiled(int32_t, int32_t) override {
    ++built;
    keep.push_back(host::GameObject::Create("block"));
    return keep.back();
  }
  void CloseAndSaveMapObj(const std::shared_ptr<host::GameObject>&) override {}
  void OnLoadTiled(const std::vector<host::Vector2Int>&) override {}
};

class WarRigBoundsWrapsTest : public kvltest::BoundLua<> {
 protected:
  void SetUp() override {
    engine.MakeCurrent();
    host::Screen::SetResolution(1920, 1080);
    holder = host::GameObject::Create("WarMap");
    auto wnd = holder->AddComponent<WarMapWnd>();
    auto man = holder->AddComponent<KVL::WorldMap::WarMapResManager>();
    host::lua::Arg<std::shared_ptr<WarMapWnd>>::Push(L(), wnd);
    lua_setglobal(L(), "wnd");
    host::lua::Arg<std::shared_ptr<KVL::WorldMap::WarMapResManager>>::Push(L(), man);
    lua_setglobal(L(), "man");
    rigGo = host::GameObject::Create("CameraWarPath");
    cam = host::GameObject::Create("Cam")->AddComponent<host::Camera>();
    // The camera and the block source are set before the rig is attached, so both are in place
    // when it joins its object.
    rig = std::make_shared<KVL::WorldMap::DynamicBuildWarMap>();
    rig->m_cam = cam;
    rig->sourceOverride = &source;
    rigGo->AttachComponent(rig);
  }
  void TearDown() override { WarMapScene::pBuildPackage.reset(); }
  // Into block (x, y) of 10 x 5 world units.
  void StepTo(int x, int y) {
    // Lands 4 of 10 and 2 of 5 units inside the block, clear of its edges; block (4, 4) gives x =
    // 44, z = -22. Rows run towards negative z.
    rig->GetTransform()->SetPosition({x * 10.0f + 4, 0, -(y * 5.0f + 2)});
    clock->Advance(0.1);
    engine.Frame(0.1);
    rig->DoUpdate();
  }

  // Declared ahead of the engine, because members are built in declaration order and the engine
  // takes the clock when constructed.
  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  host::Engine engine{clock};
  std::shared_ptr<host::GameObject> holder, rigGo;
  std::shared_ptr<host::Camera> cam;
  std::shared_ptr<KVL::WorldMap::DynamicBuildWarMap> rig;
  CountingSource source;
};

TEST_F(WarRigBoundsWrapsTest, TheScenesRowsAndColumnsFromAScriptLimitTheWindow) {
  Results({{"scene = wnd:DoInit(man) return rawequal(scene, WarMapScene.pBuildPackage)", "true"}});
  // Around block (4, 4) the window covers 3 to 5 on both axes, 9 blocks in all. A limit of 5
  // leaves 3 and 4, giving 2 x 3 = 6, or 2 x 2 = 4 with both axes limited. A limit of 4 leaves
  // just 3, giving 1 x 3 = 3.
  struct Row {
    const char* set;
    size_t built;
  } rows[] = {{"scene.line, scene.columns = 100, 100", 9},
              {"scene.line, scene.columns = 5, 100", 6},
              {"scene.line, scene.columns = 5, 5", 4},
              {"scene.line, scene.columns = 4, 100", 3}};
  for (const Row& r : rows) {
    Run(r.set);
    StepTo(20, 20);  // a far block first, so the next step rebuilds the window
    rig->ClearWarMapPoint();
    // Zeroed after the far step, so the count covers the step to (4, 4) alone.
    source.built = 0;
    StepTo(4, 4);
    EXPECT_EQ(r.built, source.built) << r.set;
  }
}

}  // namespace
