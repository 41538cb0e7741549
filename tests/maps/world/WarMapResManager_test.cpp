/*
 * Checks the war and practice map managers against an in-memory loader: loading and replacing
 * maps, passing queries to the map asset, and parking finished blocks for reuse. A load is
 * requested with Load, answered by loader->update(), and reported to the script through
 * LoadCallback. Parking takes a block apart, renames its pieces and hands them to pools held by
 * the managers, and it needs the live scenes registered in static pointers. Objects are destroyed
 * at the end of a frame, so tests run engine.Frame before checking that something is gone.
 */
#include "maps/world/WarMapResManager.h"
#include "maps/war/PracticeMapScene.h"
#include "maps/war/WarMapScene.h"
#include "maps/world/PracticeMapResManager.h"

#include <gtest/gtest.h>

#include "host/render/Renderer.h"
#include "host/system/LogCapture.h"
#include "maps/WorldMapMainScene.h"
#include "maps/world/WorldMapResManager.h"
#include "tests/maps/MapScriptFixture.h"
#include "tests/maps/world/MapAssetFakes.h"

namespace {

using KVL::WorldMap::PracticeMapResManager;
using KVL::WorldMap::WarMapResManager;
using kvltest::RecordingCellData;

class LogicMapTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    host::RegisterRenderTypes();
    // The log is static and may still hold entries from an earlier test.
    RecordingCellData::log.clear();
    loader = std::make_shared<kvltest::MemoryLoader>();
    // The factory hands out the fixture's own loader for any mode. It has to be set before
    // RL::start, which is when a loader gets created.
    RL::SetFactory([this](RL::Mode) { return loader; });
    RL::start(RL::Mode::RM);
    // Load takes the bare name. The manager adds this folder and extension, so the key must have
    // the full form.
    loader->Add("Assets/Res/Maps/war1.prefab", RecordingCellData::Template("war1", 1));
    loader->Add("Assets/Res/Maps/war2.prefab", RecordingCellData::Template("war2", 2));
    war = host::GameObject::Create("war")->AddComponent<WarMapResManager>();
    practice = host::GameObject::Create("practice")->AddComponent<PracticeMapResManager>();
  }
  void TearDown() override {
    // Clears the class-wide load state while the managers still exist, ahead of the base TearDown.
    WarMapResManager::RemoveCity();
    PracticeMapResManager::RemoveCity();
    WarMapScene::pBuildPackage.reset();
    PracticeMapScene::pBuildPackage.reset();
    WorldMapMainScene::pBuildPackage.reset();
    // The factory captures this and must not outlive the fixture. The start that follows gives up
    // the test's loader.
    RL::SetFactory(nullptr);
    RL::start(RL::Mode::RM);
    MapScriptFixture::TearDown();
  }
  std::shared_ptr<host::GameObject> Child(const std::shared_ptr<host::GameObject>& parent,
                                          const std::string& name) {
    auto go = host::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->TransformPtr());
    return go;
  }
  std::shared_ptr<kvltest::MemoryLoader> loader;
  std::shared_ptr<WarMapResManager> war;
  std::shared_ptr<PracticeMapResManager> practice;
};

TEST_F(LogicMapTest, LoadingAgainDropsTheLoadedMapFirstAndReportsWhenTheNewOneIsIn) {
  war->Load("war1");
  // The request is still waiting in the loader, and the flag turns true when update() delivers the
  // asset.
  EXPECT_FALSE(WarMapResManager::loadSuccess);
  loader->update();
  EXPECT_TRUE(WarMapResManager::loadSuccess);
  EXPECT_EQ(1, war->mapCellData->GetComponent<RecordingCellData>()->id);
  // Kept to prove that the first copy is destroyed. The shared pointer keeps the memory valid, so
  // IsNull is the check that sees the destruction.
  auto first = war->TransformPtr()->GetChild(0)->GetGameObject();

  war->Load("war2");
  // The flag falls as soon as the second load starts, before its asset has arrived.
  EXPECT_FALSE(WarMapResManager::loadSuccess);
  engine.Frame(0.02);
  EXPECT_TRUE(host::Object::IsNull(first));
  loader->update();
  EXPECT_TRUE(WarMapResManager::loadSuccess);
  EXPECT_FALSE(PracticeMapResManager::loadSuccess);  // class-wide, but per class
  EXPECT_EQ(
      (std::vector<std::string>{"WarMapData.LoadCallback(true)", "WarMapData.LoadCallback(true)"}),
      Calls());
  EXPECT_EQ((std::vector<std::string>{"1.InitRun", "2.InitRun"}), RecordingCellData::log);
}

TEST_F(LogicMapTest, OverlappingLoadsInstallOnlyTheLatestMap) {
  war->Load("war1");
  war->Load("war2");
  // Delivers both answers in request order. The one for war1 is out of date by then, so it must
  // neither install a map nor report.
  loader->update();
  engine.Frame(0.02);
  ASSERT_EQ(1, war->TransformPtr()->ChildCount());
  EXPECT_EQ(2, war->mapCellData->GetComponent<RecordingCellData>()->id);
  EXPECT_EQ(1u, Calls().size());
}

TEST_F(LogicMapTest, ABrokenMapAssetLeavesNoCopyBehind) {
  auto broken = RecordingCellData::Template("broken", 9);
  // The asset is found but says it is not ready, a different failure from a missing name. No copy
  // may stay under the manager.
  broken->GetComponent<RecordingCellData>()->ready = false;
  loader->Add("Assets/Res/Maps/broken.prefab", broken);
  war->Load("broken");
  loader->update();
  EXPECT_FALSE(WarMapResManager::loadSuccess);
  EXPECT_EQ(std::vector<std::string>{"WarMapData.LoadCallback(false)"}, Calls());
  // The first way to clean up after the failure. The second is the drop that starts the next load.
  WarMapResManager::RemoveCity();
  engine.Frame(0.02);
  EXPECT_EQ(0, war->TransformPtr()->ChildCount());

  // Through the next load's drop as well.
  war->Load("broken");
  loader->update();
  war->Load("war1");
  loader->update();
  engine.Frame(0.02);
  ASSERT_EQ(1, war->TransformPtr()->ChildCount());
  EXPECT_EQ(1, war->mapCellData->GetComponent<RecordingCellData>()->id);
}

TEST_F(LogicMapTest, MissingMapReportsFailureToItsOwnModule) {
  // The loader answers an unknown name inside the request, so the failure is reported without an
  // update().
  practice->Load("nope");
  EXPECT_FALSE(PracticeMapResManager::loadSuccess);
  EXPECT_EQ(std::vector<std::string>{"PracticeMapData.LoadCallback(false)"}, Calls());
  EXPECT_NE(nullptr, practice->CloneTemplate());
}

TEST_F(LogicMapTest, BlocksAreTakenDirectlyOnTheWarMapAndWrappedOnThePracticeMap) {
  loader->Add("Assets/Res/Maps/p.prefab", RecordingCellData::Template("p", 3));
  war->Load("war1");
  practice->Load("p");
  loader->update();
  // Loading has logged the InitRun entries, which are not part of the expected list.
  RecordingCellData::log.clear();
  // Block indexes are multiplied by the block size of 5 columns and 10 rows: 20 * 5 = 100 and 30 *
  // 10 = 300.
  war->LoadTiled(20, 30);
  // The practice map repeats after 100 columns and 200 rows, so 100 and 300 become 0 and 100.
  practice->LoadTiled(20, 30);
  war->GetRegionID(150, 250);
  // The same wrapping applies to cells: 150 becomes 50 and 250 becomes 50.
  practice->GetRegionID(150, 250);
  // The first argument does not reach the asset, which receives the text alone.
  war->SetRegionInfo(9, "1:2");
  EXPECT_EQ((std::vector<std::string>{"1.CreateTiled(100,300,5,10,2)",
                                      "3.CreateTiled(0,100,5,10,3)", "1.GetRegionID(150,250)",
                                      "3.GetRegionID(50,50)", "1.SetRegionInfo(1:2)"}),
            RecordingCellData::log);
  ClearCalls();
  war->OnLoadTiled({{1, 2}});
  practice->OnLoadTiled({});
  EXPECT_EQ((std::vector<std::string>{"UIWarMapWnd.OnLoadTiledCallBack()",
                                      "UIPracticeMapWnd.OnLoadTiledCallBack()"}),
            Calls());
}

TEST_F(LogicMapTest, QueriesBeforeAnyLoadWarnInsteadOfFailing) {
  host::LogCapture log(true);
  EXPECT_EQ(nullptr, war->LoadTiled(0, 0));
  EXPECT_EQ(0, practice->GetRegionID(1, 1));
  EXPECT_EQ(0, war->GetmapWidth());
  war->SetRegionInfo(1, "x");
  // Four queries lead to three warnings, so one of them returns its default without this message.
  EXPECT_EQ(3u, log.Count(host::LogType::Warning, "no map loaded"));
}

// A block with a "Logic" layer of one cell and a "Ground" layer that stays as it is.
struct Block {
  // Handles to the pieces of a block, kept so the test can follow each one after it has been
  // renamed and moved.
  std::shared_ptr<host::GameObject> root, ground, logic, cell, point, fort, longFort, tree, road,
      roadCell;
};

TEST_F(LogicMapTest, ParkingAWarBlockDestroysFortPartsAndPoolsSpritesInTheWorldPool) {
  // Parking puts point cells under the war scene and sprites into the world map's pool, so both
  // scenes must be live and know their managers.
  auto warScene = host::GameObject::Create("WarMapScene")->AddComponent<WarMapScene>();
  warScene->PWarMapResManager = war;
  WarMapScene::pBuildPackage = warScene;
  auto world = host::GameObject::Create("WorldMapMainScene")->AddComponent<WorldMapMainScene>();
  world->PWorldMapResManager =
      host::GameObject::Create("res")->AddComponent<KVL::WorldMap::WorldMapResManager>();
  WorldMapMainScene::pBuildPackage = world;

  Block b;
  b.root = host::GameObject::Create("1_1");
  b.road = Child(b.root, "LogicRoad");
  b.roadCell = Child(b.road, "r");
  b.ground = Child(b.root, "Ground");
  auto groundChild = Child(b.ground, "g");
  b.logic = Child(b.root, "Logic");
  b.cell = Child(b.logic, "c");
  b.point = Child(b.cell, "Point");
  // Parking has to empty the "Point" object, though the object itself stays.
  Child(b.point, "p1");
  b.fort = Child(b.cell, "Fort_");
  // Only the bare name "Fort_" marks a part to be destroyed. With text after it the object counts
  // as a sprite and goes to the pool.
  b.longFort = Child(b.cell, "Fort_x");
  war->CloseAndSaveMapObj(b.root);
  // Lets the pending destruction of the fort part take effect.
  engine.Frame(0.02);

  EXPECT_TRUE(host::Object::IsNull(b.fort));
  EXPECT_EQ(0, b.point->TransformPtr()->ChildCount());
  auto& pool = world->PWorldMapResManager->pSaveMapDataList;
  EXPECT_EQ(2u, pool.size());
  EXPECT_EQ(1u, pool.count(b.longFort));
  EXPECT_EQ(1u, pool.count(b.roadCell));
  EXPECT_EQ("save", b.longFort->GetName());
  // The entry is in the world manager's pool, but the object hangs under the war manager.
  EXPECT_EQ(war->GetTransform(), b.longFort->GetTransform()->GetParent());
  EXPECT_EQ("saveLogic", b.cell->GetName());
  EXPECT_EQ(warScene->GetTransform(), b.cell->GetTransform()->GetParent());
  // Parked cells are moved to a fixed place away from the map, whose cells have positive x and
  // negative z in the scene tests.
  EXPECT_EQ(host::Vector3(-102, 200, 0), b.cell->GetTransform()->GetPosition());
  EXPECT_EQ(std::vector<std::shared_ptr<host::GameObject>>{b.cell}, war->pSavePointData);
  EXPECT_EQ("saveLogicOther", b.logic->GetName());
  // The logic layer comes before the road although the road was added to the block first. The
  // Ground layer is absent from the pool.
  EXPECT_EQ((std::vector<std::shared_ptr<host::GameObject>>{b.logic, b.road}),
            war->pSaveObjectData);
  EXPECT_EQ("Ground", b.ground->GetName());  // not a logic layer: untouched
  EXPECT_EQ(b.ground->GetTransform(), groundChild->GetTransform()->GetParent());
  EXPECT_EQ("save", b.root->GetName());
  // The emptied root goes to a pool of its own, separate from the layers and the point cells.
  EXPECT_EQ(std::vector<std::shared_ptr<host::GameObject>>{b.root}, war->pSaveTargetPointData);
}

TEST_F(LogicMapTest, ParkingAPracticeBlockShrinksFortPartsAndUsesItsOwnPool) {
  auto scene = host::GameObject::Create("PracticeMapScene")->AddComponent<PracticeMapScene>();
  scene->PPracticeMapResManager = practice;
  PracticeMapScene::pBuildPackage = scene;
  auto root = host::GameObject::Create("b");
  auto logic = Child(root, "Logic");
  auto cell = Child(logic, "c");
  auto fort = Child(cell, "Fort_");
  auto other = Child(cell, "Battle_1");
  practice->CloseAndSaveMapObj(root);
  engine.Frame(0.02);
  EXPECT_FALSE(host::Object::IsNull(fort));
  // The practice map keeps the fort part and hides it with a zero scale, where the war map
  // destroys it.
  EXPECT_EQ(host::Vector3(0, 0, 0), fort->GetTransform()->GetLocalScale());
  // Sprites go into the practice manager's own pool, so no world map scene is needed here.
  EXPECT_EQ(1u, practice->pSaveMapDataList.count(other));
  EXPECT_EQ(host::Vector3(-100, 100, 0), other->GetTransform()->GetPosition());
}

TEST_F(LogicMapTest, ParkingWithoutTheScenesItNeedsWarnsAndLeavesObjectsInPlace) {
  host::LogCapture log(true);
  auto root = host::GameObject::Create("b");
  auto road = Child(root, "LogicRoad");
  auto cell = Child(road, "r");
  // No practice scene is registered, so the sprite keeps both its name and its parent.
  practice->CloseAndSaveMapObj(root);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "PracticeMapScene == null"));
  EXPECT_EQ("r", cell->GetName());
  EXPECT_EQ(road->GetTransform(), cell->GetTransform()->GetParent());

  // A live war scene but no world map to pool into.
  auto warScene = host::GameObject::Create("WarMapScene")->AddComponent<WarMapScene>();
  WarMapScene::pBuildPackage = warScene;
  auto root2 = host::GameObject::Create("b2");
  auto cell2 = Child(Child(root2, "LogicSea"), "s");
  // The war scene alone is not enough, since the sprite's pool belongs to the world map. The
  // sprite must keep its name.
  war->CloseAndSaveMapObj(root2);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "WorldMapMainScene == null"));
  EXPECT_EQ("s", cell2->GetName());
}

TEST_F(LogicMapTest, WarSpritesAreDestroyedWhenTheWorldPoolIsFull) {
  auto warScene = host::GameObject::Create("WarMapScene")->AddComponent<WarMapScene>();
  WarMapScene::pBuildPackage = warScene;
  auto world = host::GameObject::Create("WorldMapMainScene")->AddComponent<WorldMapMainScene>();
  auto res = host::GameObject::Create("res")->AddComponent<KVL::WorldMap::WorldMapResManager>();
  world->PWorldMapResManager = res;
  WorldMapMainScene::pBuildPackage = world;
  auto holder = host::GameObject::Create("h");
  // Fills the pool to its limit of 2000 with distinct objects.
  for (int i = 0; i < 2000; ++i) res->AddpSaveMapData(Child(holder, "x"));
  auto root = host::GameObject::Create("b");
  auto cell = Child(Child(root, "LogicUp"), "u");
  war->CloseAndSaveMapObj(root);
  engine.Frame(0.02);
  // With no room left, the sprite is destroyed instead of being pooled, and the pool keeps its
  // size.
  EXPECT_TRUE(host::Object::IsNull(cell));
  EXPECT_EQ(2000u, res->pSaveMapDataList.size());
}

}  // namespace
