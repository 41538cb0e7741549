/*
 * Builds small map assets in memory, runs InitRun on them, and checks the object tree that
 * CreateTiled produces for a rectangle of cells. Its last argument picks the map kind: 2 goes
 * under WarMainMap and reports points to the script, 1 goes under MainMap and does not. Sprites,
 * ground order, parked objects and the live scene come from static tables, so the fixtures fill
 * them before a build and the tear-downs empty several of them. A second fixture covers clouds,
 * which are removed or faded out when a region is unlocked.
 */
#include <gtest/gtest.h>
#include <lua.hpp>

#include "host/content/Assets.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/render/Renderer.h"
#include "host/system/LogCapture.h"
#include "maps/SceneUseList.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/MapAssetFixture.h"
#include "maps/tile/MapBlockPools.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/PointData.h"
#include "maps/war/WarMapScene.h"
#include "script/LuaComponent.h"

namespace {

using host::GameObject;
using host::Vector3;
using KVL::WorldMap::MapBlockPools;

// Compares axis by axis with a small tolerance, and the label in a failure tells which axis is
// off.
void ExpectNear(Vector3 want, Vector3 got) {
  EXPECT_NEAR(want.x, got.x, 1e-4) << "x";
  EXPECT_NEAR(want.y, got.y, 1e-4) << "y";
  EXPECT_NEAR(want.z, got.z, 1e-4) << "z";
}

// A 10 x 4 war map with a real script state that records SetSavePoint calls.
class TilesTest : public ::testing::Test {
 protected:
  // The engine is made current before any object is created, and the script state is initialised
  // before the chunk that defines the saved list and the window table runs in it.
  void SetUp() override {
    engine.MakeCurrent();
    luaGo = GameObject::Create("Lua");
    lua = luaGo->AddComponent<HostQuarnFramework::Runtime::LuaComponent>();
    lua->InitLua();
    ASSERT_TRUE(lua->DoString(R"(saved = {}
      UIWarMapWnd = { SetSavePoint = function(id, obj) saved[#saved + 1] = id end })"));
    // Blocks are hung under the MainMapShow child of one of these roots. The order matters to the
    // tests: roots[0] is the world map's and roots[1] the war map's.
    for (const char* n : {"MainMap", "WarMainMap"}) {
      auto root = GameObject::Create(n);
      auto show = GameObject::Create("MainMapShow");
      show->GetTransform()->SetParent(root->GetTransform(), false);
      roots.push_back(root);
    }
    // One sprite serves under three names. Its 2 x 1 bounds give the anchor offset of (1, 0.5)
    // that the expected positions include.
    auto sprite = std::make_shared<host::Sprite>("Ground_00", nullptr);
    sprite->SetBoundsSize({2, 1});
    SceneUseList::pLoadSpritePic["Ground_00"] = sprite;
    SceneUseList::pLoadSpritePic["Build_01"] = sprite;
    SceneUseList::pLoadSpritePic["Castle"] = sprite;
    SceneUseList::pGroundIndex["Ground_00"] = 2;
    pools = std::make_shared<MapBlockPools>();
    // Records the points announced through the pools, so tests can count them apart from the
    // script calls. The same pools object serves both map kinds.
    pools->AddPointDataList = [this](const std::shared_ptr<PointData>& p) { added.push_back(p); };
    MapBlockPools::Set(2, pools);
    MapBlockPools::Set(1, pools);
  }
  // The sprite and ground tables are static and would carry over into the next test; the ground
  // index is emptied by a call of its own.
  void TearDown() override {
    SceneUseList::Clear();
    SceneUseList::pGroundIndex.clear();
    lua->Close();
  }

  kvltest::MapAssetFixture Fixture() {
    kvltest::MapAssetFixture f;
    f.width = 10;
    f.height = 4;
    f.sprites = {{1, "Assets/Res/Maps/Tiled/Image/G/prefab/Ground_00.prefab"},
                 {2, "Assets/Res/Maps/Tiled/Image/B/prefab/Build_01.prefab"},
                 {3, "Assets/Res/Maps/Tiled/Image/L/prefab/Castle.prefab"},
                 {4, "x/Sheet.prefab[Castle]"}};
    // A cell's index is column + row * 10, so 7 + 3 * 10 is index 37, which is also the id its
    // point gets. Hide, Region and Stop are filled with a valid tile so that a container built for
    // them by mistake would show up.
    std::vector<int32_t> ground(40, 0), build(40, 0), logic(40, 0), hide(40, 1);
    ground[3 + 1 * 10] = 1;
    ground[3 + 2 * 10] = 1;
    build[0] = 2;
    logic[7 + 3 * 10] = 3;
    logic[1] = 4;
    f.Layer("Ground", ground).Layer("Build", build).Layer("Logic", logic).Layer("Hide", hide);
    f.Layer("Region", hide).Layer("Stop", hide);
    return f;
  }

  // Reads the ids back in the order the script received them. Lua lists start at 1, and each value
  // pushed is popped again, as is the table at the end, so the stack is left as it was found.
  std::vector<int> Saved() {
    lua_State* L = lua->GetStata();
    std::vector<int> out;
    lua_getglobal(L, "saved");
    for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
      lua_rawgeti(L, -1, i);
      out.push_back(static_cast<int>(lua_tointeger(L, -1)));
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
  }

  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<GameObject> luaGo;
  std::shared_ptr<HostQuarnFramework::Runtime::LuaComponent> lua;
  std::vector<std::shared_ptr<GameObject>> roots;
  std::shared_ptr<MapBlockPools> pools;
  std::vector<std::shared_ptr<PointData>> added;
};

TEST_F(TilesTest, BlockHoldsOneContainerPerDrawnLayerWithPlacedCells) {
  auto a = Fixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  host::LogCapture log(true);
  auto block = a->CreateTiled(0, 0, 10, 4, 2);
  ASSERT_TRUE(block);
  EXPECT_EQ(roots[1]->FindChild("MainMapShow")->TransformPtr(), block->TransformPtr()->ParentPtr());
  host::Transform* bt = block->TransformPtr();
  std::vector<std::string> names;
  for (int i = 0; i < bt->ChildCount(); ++i) names.push_back(bt->GetChild(i)->GetName());
  // The map's layer order, not the names' order.
  EXPECT_EQ((std::vector<std::string>{"Ground", "Build", "Logic"}), names);

  auto ground = block->FindChild("Ground");
  ASSERT_EQ(2, ground->TransformPtr()->ChildCount());
  auto g1 = ground->TransformPtr()->GetChild(0);
  auto g2 = ground->TransformPtr()->GetChild(1);
  EXPECT_EQ("Ground_00", g1->GetName());
  // (7, -0.5) and (6, -1), then the anchor offset of a 2 x 1 sprite.
  ExpectNear({8, 0, 0}, g1->GetLocalPosition());
  ExpectNear({7, -0.5f, 0}, g2->GetLocalPosition());
  auto sr = g1->GetGameObject()->GetComponent<host::SpriteRenderer>();
  EXPECT_EQ("Ground", sr->sortingLayerName);
  // The order within the layer is the value stored for this sprite in pGroundIndex.
  EXPECT_EQ(2, sr->sortingOrder);

  auto build = block->FindChild("Build")->TransformPtr()->GetChild(0);
  ExpectNear({2, 1, 0}, build->GetLocalPosition());  // the doubled sprite size
  // Build cells are treated differently from Ground cells: they are doubled in size and turned by
  // 45 degrees.
  ExpectNear({2, 2, 2}, build->GetLocalScale());
  EXPECT_NEAR(45, host::Quaternion::Angle(build->GetLocalRotation(), host::Quaternion::Identity()),
              1e-3);
}

TEST_F(TilesTest, LogicCellsBecomeAnnouncedPoints) {
  auto a = Fixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  // The colour entry is stored before the block is built, because building the point is what reads
  // it and sets SetColorNo.
  a->mPointColorDataDic[37] = 5;
  host::LogCapture log(true);
  auto block = a->CreateTiled(0, 0, 10, 4, 2);
  auto logic = block->FindChild("Logic")->GetTransform();
  ASSERT_EQ(2, logic->ChildCount());
  // A point is named by its id, then column and row: cell 37 of a map 10 wide is column 7, row 3.
  auto point = logic->Find("37: 7_3");
  ASSERT_TRUE(point);
  auto data = point->GetGameObject()->GetComponent<PointData>();
  EXPECT_EQ(37, data->id);
  EXPECT_TRUE(data->SetColorNo);
  EXPECT_EQ(data, a->mPointDataDic.at(37));
  EXPECT_EQ("Castle", a->mPointPicKeyDataDic.at(37));
  // Both logic cells reach the script, in ascending index order, and both are announced to the
  // pools as well.
  EXPECT_EQ((std::vector<int>{1, 37}), Saved());
  EXPECT_EQ(2u, added.size());
  // The sprite named inside a template gives no picture key.
  EXPECT_EQ(0u, a->mPointPicKeyDataDic.count(1));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "地形不允许"));
  auto pic = point->Find("Castle");
  ASSERT_TRUE(pic);
  EXPECT_EQ("Logic", pic->GetGameObject()->GetComponent<host::SpriteRenderer>()->sortingLayerName);
  ExpectNear({0, 0, 0}, pic->GetLocalPosition());  // (-1, -0.5) then half of (2, 1)
}

TEST_F(TilesTest, PointsJoinTheLiveWarScenesTableAgainAfterTheirBlockIsParked) {
  MapBlockPools::Set(2, nullptr);  // the client's path: no pools but the live scene's
  auto scene = GameObject::Create("WarMapScene")->AddComponent<WarMapScene>();
  WarMapScene::pBuildPackage = scene;
  auto a = Fixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  auto block = a->CreateTiled(0, 0, 10, 4, 2);
  auto point = block->FindChild("Logic")->GetTransform()->Find("37: 7_3")->GetGameObject();
  // With no pools set for map kind 2, the points go into the live scene's table, keyed by their
  // game object.
  EXPECT_EQ(2u, scene->PointDataDic.size());
  ASSERT_EQ(1u, scene->PointDataDic.count(point));
  EXPECT_EQ(point->GetComponent<PointData>(), scene->PointDataDic.at(point));

  scene->PointDataDic.erase(point);  // as parking the block does
  EXPECT_EQ(0u, scene->PointDataDic.count(point));
  // A second build must register the point again. If it relied on the entry made the first time, a
  // block that had been parked and brought back would have points missing from the table.
  auto again = a->CreateTiled(0, 0, 10, 4, 2);
  auto rebuilt = again->FindChild("Logic")->GetTransform()->Find("37: 7_3")->GetGameObject();
  EXPECT_EQ(1u, scene->PointDataDic.count(rebuilt));
  WarMapScene::pBuildPackage.reset();
}

TEST_F(TilesTest, BirthPointsTurnGreen) {
  auto f = Fixture();
  f.pictures = {{"Castle", 4, 2}};
  auto a = f.Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  // A point becomes a birth point when its picture has the wanted type and a listed level. Castle
  // is type 4, level 2, which matches type 4 and levels {1, 2}. The settings come before
  // CreateTiled, which applies them.
  a->IsSetBirth = true;
  a->BirthType = 4;
  a->BirthLevelList = {1, 2};
  a->CreateTiled(0, 0, 10, 4, 2);
  ASSERT_EQ(1u, a->BirthListDic.count(37));
  EXPECT_TRUE(a->BirthListDic.at(37)->SetColorGreen);
}

TEST_F(TilesTest, ParkedObjectsAreReusedFirstInFirstOut) {
  auto a = Fixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  auto parked = GameObject::Create("save");
  auto second = GameObject::Create("save2");
  // Two parked blocks are offered and one is needed, so the front one is taken and the other
  // stays. The single parked cell is used up too, while the remaining cells of the block are newly
  // made.
  pools->pSaveTargetPointData = {parked, second};
  auto cell = GameObject::Create("cell");
  cell->AddComponent<host::SpriteRenderer>();
  pools->SaveListObj(cell);
  auto block = a->CreateTiled(0, 0, 10, 4, 2);
  EXPECT_EQ(parked, block);
  EXPECT_EQ((std::vector<std::shared_ptr<GameObject>>{second}), pools->pSaveTargetPointData);
  EXPECT_EQ(0u, pools->CellCount());
  EXPECT_EQ("Ground_00", cell->GetName());  // the first layer of the map's order takes it
}

TEST_F(TilesTest, RecycledPointsKeepOnePicture) {
  auto a = Fixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  auto block = a->CreateTiled(0, 0, 10, 4, 2);
  auto point = block->FindChild("Logic")->GetTransform()->Find("37: 7_3")->GetGameObject();
  // A point holds its picture as a child object. Reusing the point must also reuse that child, or
  // the count would grow each time the point went through the pool.
  int children = point->TransformPtr()->ChildCount();
  pools->pSavePointData = {point};
  auto again = a->CreateTiled(0, 0, 10, 4, 2);
  EXPECT_EQ(children, point->TransformPtr()->ChildCount());
}

TEST_F(TilesTest, CellsOutsideTheMapAreSkipped) {
  auto a = Fixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  host::LogCapture log(true);
  // The block asks for columns 5 to 14 and rows 2 to 11 of a 10 x 4 map, so 5 x 2 = 10 cells lie
  // inside and 90 outside. Those 90 give a single warning for the block, not one per cell.
  auto block = a->CreateTiled(5, 2, 10, 10, 2);
  // Only (7, 3) of the Logic layer lies inside; the rest of the block is outside the map.
  EXPECT_EQ(1, block->FindChild("Logic")->TransformPtr()->ChildCount());
  EXPECT_EQ(1u, log.Count(host::LogType::Warning, "reaches outside"));
}

TEST_F(TilesTest, WorldMapLogicCellsWarnAndTellNoScript) {
  auto a = Fixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  host::LogCapture log(true);
  a->CreateTiled(0, 0, 10, 4, 1);
  EXPECT_EQ(roots[0]->FindChild("MainMapShow")->TransformPtr()->ChildCount(), 1);
  // One warning for each of the two logic cells. The block itself is still built under the world
  // map's root, but neither the script nor the pools hear of its points.
  EXPECT_EQ(2u, log.Count(host::LogType::Warning, "Error!!! map = 1"));
  EXPECT_TRUE(Saved().empty());
  EXPECT_TRUE(added.empty());
}

class CloudTest : public ::testing::Test {
 protected:
  // The cloud is looked up by region number, so its object is named 12 and sits below AreaList.
  // The tests connect AreaList and the static scene pointer themselves, which lets one of them run
  // without a loaded map. The cell data is used bare, without InitRun.
  void SetUp() override {
    engine.MakeCurrent();
    host::RegisterRenderTypes();
    scene = GameObject::Create("WorldMapMainScene")->AddComponent<WorldMapMainScene>();
    area = GameObject::Create("AreaList");
    cloud = GameObject::Create("12");
    cloud->AddComponent<host::SpriteRenderer>();
    cloud->GetTransform()->SetParent(area->GetTransform(), false);
    cell = std::make_shared<MapCellData>();
  }
  void TearDown() override { WorldMapMainScene::pBuildPackage.reset(); }
  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  host::Engine engine{clock};
  std::shared_ptr<WorldMapMainScene> scene;
  std::shared_ptr<GameObject> area, cloud;
  std::shared_ptr<MapCellData> cell;
};

// The region is recorded even though no cloud can be found yet, so the unlock is not lost when it
// arrives ahead of the map.
TEST_F(CloudTest, UnlockBeforeTheMapIsLoadedStillCountsTheRegion) {
  host::LogCapture log(true);
  cell->DoNowUnLock(12);
  EXPECT_EQ(12, cell->RegionHaveLock.at(12));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "地图尚未加载完成 无法解锁12"));
}

TEST_F(CloudTest, SetRegionHaveLockRemovesTheCloudAtOnce) {
  scene->AreaList = area;
  WorldMapMainScene::pBuildPackage = scene;
  cell->SetRegionHaveLock("12");
  // The cloud is checked after a frame has run, giving the destruction time to take effect.
  engine.Frame(0.02);
  EXPECT_TRUE(host::Object::IsNull(cloud));
  EXPECT_EQ(12, cell->RegionHaveLock.at(12));
  host::LogCapture log(true);
  // Text that is not a number counts as region 0: it is stored under key 0 and a warning is
  // logged.
  cell->SetRegionHaveLock("twelve");
  EXPECT_EQ(0, cell->RegionHaveLock.at(0));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "region 0"));
}

TEST_F(CloudTest, DoNowUnLockFadesForTwoSecondsThenDestroys) {
  scene->AreaList = area;
  WorldMapMainScene::pBuildPackage = scene;
  auto shared = std::make_shared<host::Material>("Cloud");
  cloud->GetComponent<host::SpriteRenderer>()->sharedMaterial = shared;
  cell->DoNowUnLock(12);
  auto sr = cloud->GetComponent<host::SpriteRenderer>();
  // The fade works on a material of the cloud's own. Fading the shared one would make other
  // sprites using it transparent too, hence the check at the end that its alpha is still 1.
  EXPECT_NE(shared, sr->sharedMaterial);
  for (int i = 0; i < 10; ++i) engine.Frame(0.1);
  EXPECT_FALSE(host::Object::IsNull(cloud));
  // Ten frames of 0.1 s are half of the two seconds, so alpha is near 0.5. One frame changes it by
  // 0.05, and the tolerance allows for being one frame off. Twelve more frames reach 2.2 s, past
  // the end.
  EXPECT_NEAR(0.5f, sr->sharedMaterial->color.a, 0.06f);
  for (int i = 0; i < 12; ++i) engine.Frame(0.1);
  EXPECT_TRUE(host::Object::IsNull(cloud));
  EXPECT_EQ(1, shared->color.a);
}

}  // namespace
