/*
 * Covers the manager that loads the world map as a 4 by 4 set of assets, routes block and region
 * queries to the asset concerned, and pools sprites and layers of closed blocks. The fixture swaps
 * in a memory loader that holds requests until its update() is called, so tests decide when
 * answers arrive, while engine frames drive the sending. Each fake asset writes the calls it
 * receives to one shared static log, which SetUp clears. The pool tests need no loaded map and
 * work on hand-made objects.
 */
#include "maps/world/WorldMapResManager.h"

#include <gtest/gtest.h>

#include "host/render/Renderer.h"
#include "host/system/LogCapture.h"
#include "tests/maps/MapScriptFixture.h"
#include "tests/maps/world/MapAssetFakes.h"

namespace {

using KVL::WorldMap::WorldMapResManager;
using kvltest::RecordingCellData;

class WorldMapResManagerTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    host::RegisterRenderTypes();
    RecordingCellData::log.clear();
    loader = std::make_shared<kvltest::MemoryLoader>();
    // The factory has to be in place before start, which the manager's later requests depend on
    // for reaching this loader.
    RL::SetFactory([this](RL::Mode) { return loader; });
    RL::start(RL::Mode::RM);
    // Assets are numbered along the rows: row 3, column 2 is number 14, and the log lines begin
    // with that number.
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        loader->Add(fmt::format("assets/res/maps/{}_{}.prefab", r, c),
                    RecordingCellData::Template("asset", c + 4 * r));
    manager = host::GameObject::Create("res")->AddComponent<WorldMapResManager>();
  }
  void TearDown() override {
    // The factory lambda captures this fixture, so it must be removed before the fixture is
    // destroyed.
    RL::SetFactory(nullptr);
    RL::start(RL::Mode::RM);
    MapScriptFixture::TearDown();
  }
  // Frames until all 16 requests went out and were answered, then the 0.1 s completion wait.
  void LoadAll() {
    manager->Load();
    for (int i = 0; i < 16; ++i) {
      engine.Frame(0.02);
      loader->update();
    }
    // Six frames of 0.02 make 0.12 seconds, just past the wait.
    for (int i = 0; i < 6; ++i) engine.Frame(0.02);
  }
  int LoadCallbacks(bool ok) {
    int n = 0;
    for (const auto& c : Calls())
      n += c == std::string("WorldMapData.LoadCallback(") + (ok ? "true" : "false") + ")";
    return n;
  }
  std::shared_ptr<kvltest::MemoryLoader> loader;
  std::shared_ptr<WorldMapResManager> manager;
};

TEST_F(WorldMapResManagerTest, SixteenRequestsGoOutOnePerFrameRowByRowThenTheLoadIsReported) {
  const int64_t start = engine.GetFrameCount();
  manager->Load();
  // Load only starts the sequence; the first request waits for a frame.
  EXPECT_TRUE(loader->requests.empty());
  for (int i = 0; i < 16; ++i) engine.Frame(0.02);
  ASSERT_EQ(16u, loader->requests.size());
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(fmt::format("Assets/Res/Maps/{}_{}.prefab", i / 4, i % 4), loader->requests[i].name);
    EXPECT_EQ(i, loader->requests[i].ud);
    EXPECT_EQ(loader->requests[0].frame + i, loader->requests[i].frame);
  }
  EXPECT_LE(start, loader->requests[0].frame);
  // One update answers all sixteen requests, yet success is not set until the completion wait has
  // passed as well.
  loader->update();
  EXPECT_EQ(16u, manager->LoadedCount());
  EXPECT_FALSE(manager->loadSuccess);
  for (int i = 0; i < 6; ++i) engine.Frame(0.02);
  EXPECT_TRUE(manager->loadSuccess);
  EXPECT_EQ(1, LoadCallbacks(true));
  EXPECT_EQ(16, std::count_if(RecordingCellData::log.begin(), RecordingCellData::log.end(),
                              [](const std::string& s) { return s.ends_with(".InitRun"); }));

  manager->Load();  // already loaded: reported in the same call, nothing requested
  EXPECT_EQ(2, LoadCallbacks(true));
  engine.Frame(0.02);
  EXPECT_EQ(16u, loader->requests.size());
}

TEST_F(WorldMapResManagerTest, BlocksAndRegionQueriesPickTheAssetHoldingTheCell) {
  LoadAll();
  RecordingCellData::log.clear();
  // A block is 5 cells wide and 10 high, and an asset covers 100 by 200 cells. Block (20, 20)
  // starts at cell (100, 200), which is cell (0, 0) of asset 5; block (19, 19) starts at (95,
  // 190), still in asset 0.
  EXPECT_NE(nullptr, manager->LoadTiled(20, 20));
  EXPECT_NE(nullptr, manager->LoadTiled(19, 19));
  EXPECT_NE(nullptr, manager->LoadTiled(79, 79));
  // 250 / 100 is column 2 and 650 / 200 is row 3, both with remainder 50, so asset 14 is asked for
  // its cell (50, 50).
  EXPECT_EQ(7, manager->GetRegionID(250, 650));
  // Region calls count assets from 1, so ids 1 and 16 reach assets 0 and 15.
  manager->SetRegionInfo(1, "1:5");
  manager->SetRegionHaveLock(16, "3");
  EXPECT_EQ((std::vector<std::string>{"5.CreateTiled(0,0,5,10,1)", "0.CreateTiled(95,190,5,10,1)",
                                      "15.CreateTiled(95,190,5,10,1)", "14.GetRegionID(50,50)",
                                      "0.SetRegionInfo(1:5)", "15.SetRegionHaveLock(3)"}),
            RecordingCellData::log);
}

TEST_F(WorldMapResManagerTest, RequestsOutsideTheLoadedMapAreRefusedWithAWarning) {
  host::LogCapture log(true);
  EXPECT_EQ(nullptr, manager->LoadTiled(0, 0));  // nothing loaded yet
  LoadAll();
  RecordingCellData::log.clear();
  // Four assets of 20 blocks each make 0 to 79 the valid range on both axes. INT32_MAX times the
  // block width would overflow, so it too has to be refused, not wrapped into range.
  for (auto [x, y] : {std::pair{80, 0}, {0, 80}, {-1, 0}, {0, -1}, {INT32_MAX, 0}})
    EXPECT_EQ(nullptr, manager->LoadTiled(x, y)) << x << "," << y;
  EXPECT_EQ(0, manager->GetRegionID(400, 0));
  EXPECT_EQ(0, manager->GetRegionID(-1, 5));
  // Ids 0 and 17 lie just outside 1 to 16; neither may reach an asset.
  manager->SetRegionInfo(0, "x");
  manager->SetRegionHaveLock(17, "x");
  EXPECT_TRUE(RecordingCellData::log.empty());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "SetRegionInfo: no map asset with id 0"));
}

TEST_F(WorldMapResManagerTest, MissingAssetReportsFailure) {
  // One missing asset of sixteen is enough to fail the whole load, which is reported once.
  loader->assets.erase("assets/res/maps/1_2.prefab");
  LoadAll();
  EXPECT_FALSE(manager->loadSuccess);
  EXPECT_EQ(1, LoadCallbacks(false));
  EXPECT_EQ(0, LoadCallbacks(true));
}

TEST_F(WorldMapResManagerTest, SecondLoadWhileLoadingReplacesTheFirstWithoutLeaksOrRepeatReports) {
  manager->Load();
  // Five requests go out, but without a loader update they stay unanswered.
  for (int i = 0; i < 5; ++i) engine.Frame(0.02);
  manager->Load();  // the first loop's unanswered requests are now stale
  for (int i = 0; i < 20; ++i) {
    engine.Frame(0.02);
    loader->update();
  }
  // Runs beyond the completion wait so that a second report would have time to show up.
  for (int i = 0; i < 10; ++i) engine.Frame(0.02);
  EXPECT_EQ(5u + 16u, loader->requests.size());
  EXPECT_TRUE(manager->loadSuccess);
  EXPECT_EQ(1, LoadCallbacks(true));
  // The sixteen assets and the sprite template are the manager's only children.
  EXPECT_EQ(17, manager->TransformPtr()->ChildCount());
}

TEST_F(WorldMapResManagerTest, ClickAndBlockReportsReachScripts) {
  manager->OnClickMonster(2, 30, 4);
  manager->OnClickPreciousAlone(9);
  manager->OnLoadTiled({{3, 4}, {5, 6}});
  auto calls = Calls();
  ASSERT_EQ(3u, calls.size());
  EXPECT_EQ("WorldMapData.OnClickMonster(2,30,4)", calls[0]);
  EXPECT_EQ("WorldMapData.OnClickPreciousAlone(9)", calls[1]);
  // The third call carries a Lua table, so it is flattened to a string in Lua: the length first,
  // then each point in order.
  ASSERT_TRUE(lua->DoString(R"(local l = calls[3][2]
    seen = #l .. ":" .. l[1].x .. "," .. l[1].y .. ";" .. l[2].x .. "," .. l[2].y)"));
  lua_getglobal(lua->GetStata(), "seen");
  EXPECT_STREQ("2:3,4;5,6", lua_tostring(lua->GetStata(), -1));
  lua_pop(lua->GetStata(), 1);
}

class SpritePoolTest : public WorldMapResManagerTest {
 protected:
  std::shared_ptr<host::GameObject> Child(const std::shared_ptr<host::GameObject>& parent,
                                          const std::string& name) {
    auto go = host::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->TransformPtr());
    go->AddComponent<host::SpriteRenderer>()->sprite = std::make_shared<host::Object>("s");
    return go;
  }
};

TEST_F(SpritePoolTest, ParkedSpritesAreClearedMovedAwayAndCappedAtTwoThousand) {
  auto layer = host::GameObject::Create("Ground");
  std::shared_ptr<host::GameObject> last;
  // One more than the cap: the last object is destroyed instead of parked, which shows only after
  // a frame because destruction is deferred.
  for (int i = 0; i < 2001; ++i) {
    last = Child(layer, "p");
    manager->AddpSaveMapData(last);
  }
  EXPECT_EQ(2000u, manager->pSaveMapDataList.size());
  EXPECT_EQ(2000u, manager->pSaveMapData[layer->GetTransform()].size());
  engine.Frame(0.02);
  EXPECT_TRUE(host::Object::IsNull(last));
  // Parked objects are grouped under the transform of the parent they had when they were handed
  // in.
  auto first = manager->pSaveMapData[layer->GetTransform()].front();
  EXPECT_EQ(nullptr, first->GetComponent<host::SpriteRenderer>()->sprite);
  EXPECT_EQ(host::Vector3(-100, 100, 0), first->GetTransform()->GetPosition());
}

TEST_F(SpritePoolTest, TakingPrefersTheSameParentThenAnyParkedObjectThenANewOne) {
  manager->Load();  // makes the sprite template
  auto a = host::GameObject::Create("A");
  auto b = host::GameObject::Create("B");
  auto pa = Child(a, "pa");
  auto dead = Child(b, "dead");
  auto pb = Child(b, "pb");
  manager->AddpSaveMapData(dead);
  manager->AddpSaveMapData(pb);
  manager->AddpSaveMapData(pa);
  // The destroyed object is still listed in the pool, so taking must check each entry before
  // returning it.
  host::Object::DestroyImmediate(dead);
  EXPECT_EQ(pa, manager->GetListObj(a->GetTransform()));
  // No sprite of parent A is left, so one parked under B is taken and moved to A. The dead entry
  // is dropped along the way, which leaves the pool empty.
  auto taken = manager->GetListObj(a->GetTransform());  // skips the destroyed one
  EXPECT_EQ(pb, taken);
  EXPECT_EQ(a->GetTransform(), taken->GetTransform()->GetParent());
  EXPECT_TRUE(manager->pSaveMapDataList.empty());
  // With nothing parked, a new object is made from the sprite template that Load created.
  auto fresh = manager->GetListObj(b->GetTransform());
  ASSERT_NE(nullptr, fresh);
  EXPECT_NE(nullptr, fresh->GetComponent<host::SpriteRenderer>());
  EXPECT_EQ(b->GetTransform(), fresh->GetTransform()->GetParent());
}

TEST_F(SpritePoolTest, ClosingABlockParksLayersAndSpritesAndDropsTheRest) {
  auto block = host::GameObject::Create("3_4");
  auto logic = Child(block, "Logic");
  auto road = Child(block, "Road");
  auto ground = Child(block, "Ground");
  // A child already named "save" is left as it is and not parked again, whereas the tree is parked
  // and renamed; the monster is destroyed.
  auto kept = Child(ground, "save");
  auto monster = Child(ground, "Monster_5");
  auto tree = Child(ground, "tree");
  manager->CloseAndSaveMapObj(block);
  EXPECT_EQ("save", kept->GetName());
  EXPECT_EQ("save", tree->GetName());
  EXPECT_EQ(1u, manager->pSaveMapDataList.count(tree));
  EXPECT_EQ(0u, manager->pSaveMapDataList.count(kept));
  // Placed while the block still stood at the origin; the block moves after its layers.
  EXPECT_EQ(host::Vector3(-102, 200, 0), ground->GetTransform()->GetLocalPosition());
  EXPECT_EQ(host::Vector3(-101, 200, 0), road->GetTransform()->GetLocalPosition());
  // Ground, the last child, comes before Road, so the layers are handled from last to first. Their
  // x positions, -102 and -101, also match child indexes 2 and 1.
  EXPECT_EQ((std::vector<std::shared_ptr<host::GameObject>>{ground, road}),
            manager->pSaveObjectData);
  EXPECT_EQ(std::vector<std::shared_ptr<host::GameObject>>{block}, manager->pSaveTargetPointData);
  EXPECT_EQ("save", block->GetName());
  EXPECT_EQ(host::Vector3(-100, 100, 0), block->GetTransform()->GetPosition());
  engine.Frame(0.02);
  EXPECT_TRUE(host::Object::IsNull(monster));
  EXPECT_TRUE(host::Object::IsNull(logic));
  EXPECT_FALSE(host::Object::IsNull(tree));

  host::LogCapture log(true);
  // A null block is tolerated and noted as a plain log entry, not a warning.
  manager->CloseAndSaveMapObj(nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Log, "obj == null"));
}

}  // namespace
