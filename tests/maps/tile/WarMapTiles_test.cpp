// The war map as content makes it, with tile layers: its manager takes a tile-map asset from its
// load answer, the war window makes the live scene, and its cells come from the world map's
// sprite pool only while the world map lives; its rig streams only the blocks the map holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/content/Assets.h"
#include "host/object/Instantiate.h"
#include "host/object/Transform.h"
#include "host/render/Renderer.h"
#include "host/scene/SceneBuilder.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"
#include "maps/SceneUseList.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "maps/tile/MapAssetFixture.h"
#include "maps/tile/MapBlockPools.h"
#include "maps/tile/RigFixture.h"
#include "maps/war/WarMapScene.h"
#include "maps/war/WarMapWnd.h"
#include "maps/world/WarMapResManager.h"
#include "maps/world/WorldMapResManager.h"

namespace {

using host::GameObject;
using KVL::WorldMap::WarMapResManager;
using KVL::WorldMap::WorldMapResManager;

std::shared_ptr<GameObject> WarTilesTemplate(const std::string& json) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(json, "map", error);
  EXPECT_TRUE(desc) << error;
  if (!desc) return nullptr;
  auto tmpl = host::SceneBuilder::BuildTemplate(*desc, "map", error);
  EXPECT_TRUE(tmpl) << error;
  return tmpl;
}

// A war map of cols x rows cells whose ground covers every cell.
std::shared_ptr<GameObject> WarAsset(int cols, int rows) {
  kvltest::MapAssetFixture f;
  f.width = cols;
  f.height = rows;
  f.sprites = {{1, "Assets/Res/Maps/Tiles/Ground_00.png[Ground_00]"}};
  f.Layer("LogicGround", std::vector<int32_t>(static_cast<size_t>(cols * rows), 1));
  return WarTilesTemplate(f.Json());
}

// Drawn cells of a block: children of its layers that show a sprite.
size_t DrawnCells(const std::shared_ptr<GameObject>& block) {
  size_t n = 0;
  host::Transform* root = block->TransformPtr();
  for (int i = 0; i < root->ChildCount(); ++i) {
    host::Transform* layer = root->GetChild(i).get();
    for (int j = 0; j < layer->ChildCount(); ++j) {
      auto sr = layer->GetChild(j)->GetGameObject()->GetComponent<host::SpriteRenderer>();
      if (sr && sr->sprite) ++n;
    }
  }
  return n;
}

class WarMapTilesTest : public kvltest::RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    host::Screen::SetResolution(1920, 1080);
    auto sprite = std::make_shared<host::Sprite>("Ground_00", nullptr);
    sprite->SetBoundsSize({2, 1});
    SceneUseList::pLoadSpritePic["Ground_00"] = sprite;
    KVL::WorldMap::MapBlockPools::Set(1, nullptr);
    KVL::WorldMap::MapBlockPools::Set(2, nullptr);
  }
  void TearDown() override {
    WarMapScene::pBuildPackage.reset();
    WorldMapMainScene::pBuildPackage.reset();
    WarMapResManager::loadSuccess = false;
    SceneUseList::Clear();
    RigFixture::TearDown();
  }

  // The live world map scene with its manager, its sprite pool holding `parked` cells.
  void OpenWorld(int parked) {
    world = host::Instantiate(WarTilesTemplate(
        R"({"name": "World", "components": [{"type": "WorldMapMainScene"},
            {"type": "KVL.WorldMap.WorldMapResManager"}]})"));
    ASSERT_TRUE(world);
    worldScene = world->GetComponent<WorldMapMainScene>();
    worldMan = world->GetComponent<WorldMapResManager>();
    ASSERT_TRUE(worldScene && worldMan);
    worldScene->PWorldMapResManager = worldMan;
    WorldMapMainScene::pBuildPackage = worldScene;
    for (int i = 0; i < parked; ++i) {
      auto cell = GameObject::Create("cell");
      cell->AddComponent<host::SpriteRenderer>();
      worldCells.push_back(cell);
      worldMan->AddpSaveMapData(cell);
    }
  }

  // The war map opened from its template and a tile-map asset of cols x rows cells.
  void OpenWar(int cols, int rows) {
    holder = host::Instantiate(WarTilesTemplate(
        R"({"name": "Map", "components": [{"type": "KVL.WorldMap.WarMapResManager"}],
            "children": [{"name": "WarMainMap", "children": [{"name": "MainMapShow"}]}]})"));
    ASSERT_TRUE(holder);
    show = holder->FindChild("WarMainMap");
    ASSERT_TRUE(show);
    show->TransformPtr()->SetParent(nullptr, false);  // a root of the scene, as the map expects
    man = holder->GetComponent<WarMapResManager>();
    ASSERT_TRUE(man);
    man->LoadAssetSuccessCallbackX(WarAsset(cols, rows), "War1", 0);
    ASSERT_TRUE(man->mapCellData);
    scene = holder->AddComponent<WarMapWnd>()->DoInit(man);
    ASSERT_TRUE(scene);
  }

  std::shared_ptr<GameObject> world, holder, show;
  std::shared_ptr<WorldMapMainScene> worldScene;
  std::shared_ptr<WorldMapResManager> worldMan;
  std::vector<std::shared_ptr<GameObject>> worldCells;
  std::shared_ptr<WarMapResManager> man;
  std::shared_ptr<WarMapScene> scene;
};

TEST_F(WarMapTilesTest, CellsComeFromTheWorldPoolOnlyWhileTheWorldMapLives) {
  struct Row {
    const char* what;
    bool destroyWorld, destroyManagerOnly;
    size_t takenFromWorld;
  } rows[] = {{"world map live", false, false, 50},
              {"world map destroyed", true, false, 0},
              {"world manager destroyed", false, true, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    worldCells.clear();
    OpenWorld(60);
    if (r.destroyWorld) host::Object::DestroyImmediate(world);
    if (r.destroyManagerOnly) host::Object::DestroyImmediate(worldMan);
    engine.Frame(0.02);
    OpenWar(10, 20);
    host::LogCapture log(true);
    auto block = man->LoadTiled(0, 0);
    ASSERT_TRUE(block);
    EXPECT_EQ(50u, DrawnCells(block));
    EXPECT_EQ(60u - r.takenFromWorld, worldMan->pSaveMapDataList.size());
    EXPECT_EQ(0u, log.Count(host::LogType::Warning)) << log.Entries().front().text;
    host::Object::DestroyImmediate(holder);
    host::Object::DestroyImmediate(show);
    if (!r.destroyWorld) host::Object::DestroyImmediate(world);
    engine.Frame(0.02);
  }
}

TEST_F(WarMapTilesTest, TheRigStreamsOnlyTheBlocksTheMapHolds) {
  struct Row {
    int cols, rows;  // cells of the map: blocks are 5 x 10 cells
    int line;        // the scene's block columns
    int x, y;        // the rig's block
    size_t built;
  } rows[] = {
      {10, 20, 100, 1, 1, 4},  // the last block of a 2 x 2 map
      {10, 20, 100, 0, 0, 4},  // the first
      {20, 20, 100, 1, 0, 6},  // a 4 x 2 map, off its corner
      {20, 20, 100, 3, 1, 4},
      {20, 20, 2, 1, 0, 4},    // the scene's bounds narrower than the map still hold
      {12, 20, 100, 2, 1, 4},  // a last column of blocks only part full still counts
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.cols) + " x " + std::to_string(r.rows) + " at " +
                 std::to_string(r.x) + "," + std::to_string(r.y));
    OpenWorld(0);
    OpenWar(r.cols, r.rows);
    scene->line = r.line;
    auto rigGo = GameObject::Create("CameraWarPath");
    auto rig = std::make_shared<KVL::WorldMap::DynamicBuildWarMap>();
    rig->m_cam = host::GameObject::Create("Cam")->AddComponent<host::Camera>();
    rigGo->AttachComponent(rig);
    rig->GetTransform()->SetPosition(
        {static_cast<float>(r.x) * 10 + 4, 0, -(static_cast<float>(r.y) * 5 + 2)});
    host::LogCapture log(true);
    rig->DoUpdate();
    EXPECT_EQ(r.built, rig->mWorldMapDic.size());
    for (auto& [key, block] : rig->mWorldMapDic) {
      EXPECT_LT(key % 1000 * 5, r.cols) << key;
      EXPECT_LT(key / 1000 * 10, r.rows) << key;
    }
    // Only a block the map fills only in part reaches past its edge.
    const bool whole = r.cols % 5 == 0 && r.rows % 10 == 0;
    EXPECT_EQ(whole, log.Count(host::LogType::Warning, "reaches outside") == 0);
    for (auto& go : {holder, show, world, rigGo, rig->m_cam->GetGameObject()})
      host::Object::DestroyImmediate(go);
    engine.Frame(0.02);
  }
}

}  // namespace
