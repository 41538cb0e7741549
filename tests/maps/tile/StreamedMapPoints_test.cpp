// The war and practice maps as content makes them: the manager takes the tile-map asset from
// its load answer, the window makes the live scene, and blocks streamed in, parked and streamed
// in again keep their logic points in the scene's point table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "host/content/Assets.h"
#include "host/object/Instantiate.h"
#include "host/object/Transform.h"
#include "host/scene/SceneBuilder.h"
#include "maps/SceneUseList.h"
#include "maps/tile/MapAssetFixture.h"
#include "maps/tile/MapBlockPools.h"
#include "maps/tile/RigFixture.h"
#include "maps/war/PracticeMapWnd.h"
#include "maps/war/WarMapWnd.h"
#include "maps/world/PracticeMapResManager.h"
#include "maps/world/WarMapResManager.h"

namespace {

using host::GameObject;
using KVL::WorldMap::LogicMapResManager;

std::shared_ptr<GameObject> FromTemplate(const std::string& json) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(json, "map", error);
  EXPECT_TRUE(desc) << error;
  if (!desc) return nullptr;
  auto tmpl = host::SceneBuilder::BuildTemplate(*desc, "map", error);
  EXPECT_TRUE(tmpl) << error;
  return tmpl;
}

// A 10 x 10 tile map with two logic points in the first block.
std::shared_ptr<GameObject> MapAsset() {
  kvltest::MapAssetFixture f;
  f.width = 10;
  f.height = 10;
  f.sprites = {{3, "Assets/Res/Maps/Tiled/Image/L/prefab/Castle.prefab"}};
  std::vector<int32_t> logic(100, 0), none(100, 0);
  logic[1 + 2 * 10] = 3;
  logic[3 + 4 * 10] = 3;
  f.Layer("Ground", none).Layer("Logic", logic);
  return FromTemplate(f.Json());
}

// The points of the block now in the live scene's table.
template <class Table>
size_t InTable(const Table& t, const std::shared_ptr<GameObject>& block) {
  size_t n = 0;
  for (const auto& [obj, point] : t)
    if (obj && obj->TransformPtr()->ParentPtr() &&
        obj->TransformPtr()->ParentPtr()->ParentPtr() == block->TransformPtr())
      ++n;
  return n;
}

// A running engine with a script state and its bridge.
class StreamedMapPointsTest : public kvltest::RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    auto sprite = std::make_shared<host::Sprite>("Castle", nullptr);
    sprite->SetBoundsSize({2, 1});
    SceneUseList::pLoadSpritePic["Castle"] = sprite;
    KVL::WorldMap::MapBlockPools::Set(2, nullptr);
    KVL::WorldMap::MapBlockPools::Set(3, nullptr);
  }
  void TearDown() override {
    WarMapScene::pBuildPackage.reset();
    PracticeMapScene::pBuildPackage.reset();
    SceneUseList::Clear();
    RigFixture::TearDown();
  }
};

template <class Man, class Wnd>
void StreamInParkAndStreamAgain(const char* managerType, const char* showRoot) {
  auto holder =
      host::Instantiate(FromTemplate(std::string(R"({"name": "Map", "components": [{"type": ")") +
                                     managerType + R"("}], "children": [{"name": ")" + showRoot +
                                     R"(", "children": [{"name": "MainMapShow"}]}]})"));
  ASSERT_TRUE(holder);
  // The show root stands as a root of the scene, as the map expects it.
  auto show = holder->FindChild(showRoot);
  ASSERT_TRUE(show);
  show->TransformPtr()->SetParent(nullptr, false);
  auto man = holder->GetComponent<Man>();
  ASSERT_TRUE(man) << managerType;
  man->LoadAssetSuccessCallbackX(MapAsset(), "Map1", 0);
  ASSERT_TRUE(man->mapCellData) << managerType;
  auto scene = holder->AddComponent<Wnd>()->DoInit(man);
  ASSERT_TRUE(scene) << managerType;
  auto table = [&scene]() -> const auto& {
    return scene->PointDataDic;
  };

  auto block = man->LoadTiled(0, 0);
  ASSERT_TRUE(block) << managerType;
  EXPECT_EQ(2u, InTable(table(), block)) << managerType;
  man->CloseAndSaveMapObj(block);  // the rig parks the block when it leaves the window
  EXPECT_EQ(0u, InTable(table(), block)) << managerType;
  auto again = man->LoadTiled(0, 0);  // and streams it in again from the parked objects
  ASSERT_TRUE(again) << managerType;
  EXPECT_EQ(2u, InTable(table(), again)) << managerType;
  EXPECT_EQ(2u, table().size()) << managerType;
}

TEST_F(StreamedMapPointsTest, WarMapPointsStayInTheScenesTableAcrossStreaming) {
  StreamInParkAndStreamAgain<KVL::WorldMap::WarMapResManager, WarMapWnd>(
      "KVL.WorldMap.WarMapResManager", "WarMainMap");
}

TEST_F(StreamedMapPointsTest, PracticeMapPointsStayInTheScenesTableAcrossStreaming) {
  StreamInParkAndStreamAgain<KVL::WorldMap::PracticeMapResManager, PracticeMapWnd>(
      "KVL.WorldMap.PracticeMapResManager", "PracticeMainMap");
}

}  // namespace
