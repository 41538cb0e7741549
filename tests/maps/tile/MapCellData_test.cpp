/*
 * Checks how a map asset's stored lists become lookup tables, and how region numbers are then
 * attached to cells. Each asset is built from JSON and stays unusable until InitRun has decoded
 * it; a refused asset still exists as an object but is not ready. TrySetRegionInfo then links
 * region numbers to tilesets by name, and GetRegionID goes from cell to tile index to region. The
 * closing test confirms that the war map loader does not report success for a refused asset.
 */
#include "maps/tile/MapCellData.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/render/Renderer.h"
#include "host/system/LogCapture.h"
#include "maps/tile/MapAssetFixture.h"
#include "maps/tile/PointData.h"
#include "maps/world/WarMapResManager.h"

namespace {

using kvltest::MapAssetFixture;

TEST(MapCellData, InitRunDecodesLayersSpritesAndPictures) {
  MapAssetFixture f;
  f.sprites = {{5, "Assets/Res/Maps/Tiled/Image/Ground/prefab/Ground_00.prefab"},
               {7, "x/Build.prefab[Build_01_3]"}};
  // A repeated picture name is allowed and the later entry wins, so Castle ends as type 4, level
  // 5. Repeated layers and tile indexes are refused instead.
  f.pictures = {{"Castle", 2, 3}, {"Castle", 4, 5}};
  // Cells keep their low 16 bits, read as signed: 65536 becomes 0, 0x80000005 becomes 5 and
  // 0x1FFFF becomes -1.
  f.Layer("Ground", {0, 5, 65536, static_cast<int32_t>(0x80000005u), 7, 0x1FFFF});
  auto a = f.Build();
  ASSERT_TRUE(a.cell);
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  EXPECT_EQ((std::vector<int16_t>{0, 5, 0, 5, 7, -1}), a->layerDataDic.at("Ground"));
  EXPECT_EQ("Ground_00", a->spriteNameDic.at(5));
  EXPECT_EQ("Build_01_3", *a->GetSpriteNameByIdx(7));
  EXPECT_EQ(4, a->mPointPicDataDic.at("Castle").type);
  EXPECT_EQ(5, a->mPointPicDataDic.at("Castle").level);
  ASSERT_TRUE(a->clonepoint);
  EXPECT_TRUE(a->clonepoint->GetComponent<PointData>());
  EXPECT_TRUE(a->clonepoint->FindChild("Point"));
  EXPECT_TRUE(a->cloneSpriteRenderer->GetComponent<host::SpriteRenderer>());
  EXPECT_EQ(a.root->TransformPtr(), a->clone->GetTransform()->ParentPtr());
}

// Each fault is found by InitRun rather than by the build, leaves the data not ready and logs
// exactly one error.
TEST(MapCellData, BrokenAssetsAreRefused) {
  struct Row {
    const char* what;
    MapAssetFixture f;
  };
  std::vector<Row> rows;
  {
    MapAssetFixture f;
    f.Layer("Ground", {1, 2, 3, 4, 5});  // one cell short
    rows.push_back({"short layer", f});
  }
  {
    MapAssetFixture f;
    f.Layer("Ground", {1, 2, 3, 4, 5, 6}).Layer("Ground", {1, 2, 3, 4, 5, 6});
    rows.push_back({"repeated layer", f});
  }
  {
    MapAssetFixture f;
    f.sprites = {{5, "a[b]"}, {5, "c[d]"}};
    rows.push_back({"repeated tile", f});
  }
  {
    MapAssetFixture f;
    // 8192 x 8192 is 67,108,864 cells. There is no layer in this asset, so the size alone has to
    // be refused.
    f.width = 1 << 13;
    f.height = 1 << 13;
    rows.push_back({"huge size", f});
  }
  {
    MapAssetFixture f;
    f.width = -3;
    rows.push_back({"negative size", f});
  }
  for (auto& r : rows) {
    host::LogCapture log(true);
    auto a = r.f.Build();
    ASSERT_TRUE(a.cell) << r.what;
    a->InitRun();
    EXPECT_FALSE(a->IsReady()) << r.what;
    EXPECT_EQ(1u, log.Count(host::LogType::Error)) << r.what;
  }
}

TEST(MapCellData, UnevenPairedListsPairUpToTheShorter) {
  MapAssetFixture f;
  auto a = f.Build();
  // The lists are changed after the build because the fixture writes keys and values in pairs and
  // cannot produce uneven ones.
  a->spriteDicKeys = {1, 2};
  a->spriteDicPaths = {"a[one]"};
  host::LogCapture log(true);
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  EXPECT_EQ(1u, a->spriteNameDic.size());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "differ in length"));
}

// Bracketed text wins over the path, with closing brackets dropped, so a[b]c] gives bc; a bracket
// at the very start does not count. Otherwise the known folder part and the ending are cut out and
// text in front of them stays. The row ending in Xprefab shows that the character before prefab
// need not be a dot.
TEST(MapCellData, SpriteNamesFollowTheSourceRules) {
  const std::pair<const char*, const char*> rows[] = {
      {"Assets/Res/Maps/Tiled/Image/Ground/prefab/Ground_00.prefab", "Ground_00"},
      {"Assets\\Res\\Maps\\Tiled\\Image\\Ground\\prefab\\Ground_00.prefab", "Ground_00"},
      {"root/Assets/Res/Maps/Tiled/Image/Ground/prefab/Ground_00Xprefab", "root/Ground_00"},
      {"path[Build_01_3]", "Build_01_3"},
      {"[x]", "[x]"},
      {"a[b]c]", "bc"},
      {"plain", "plain"},
  };
  for (auto& [src, name] : rows) EXPECT_EQ(name, MapCellData::SpriteNameOf(src)) << src;
}

TEST(MapCellData, UnknownTileIndexWarns) {
  MapAssetFixture f;
  auto a = f.Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  host::LogCapture log(true);
  EXPECT_FALSE(a->GetSpriteNameByIdx(9));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "不存在的idx9"));
}

// The Region layer reads 101, 201, 301 in row 0 and 0, 999, 101 in row 1. R130 has first index 0,
// and 999 belongs to no tileset; both are there for the edge cases.
MapAssetFixture RegionFixture() {
  MapAssetFixture f;
  f.tilesets = {{"Ground.tsx", 1},
                {"Region/R001.tsx", 101},
                {"Region/R012.tsx", 201},
                {"Region/R130.tsx", 0},
                {"Region/R0005.tsx", 301}};
  f.Layer(MapCellData::REGION_KEY, {101, 201, 301, 0, 999, 101});
  return f;
}

TEST(MapCellData, RegionInfoFillsBothTables) {
  auto a = RegionFixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  // The number decides how many zeros are put in front, but the raw text is what follows them: 5
  // is below 10 and gets two zeros, so 05 becomes R0005 while 12 becomes R012. R130 enters ZoneDic
  // but not the tile table, as its first index is 0.
  EXPECT_TRUE(a->TrySetRegionInfo("1:101,12:102,130:103,05:7"));
  EXPECT_EQ((std::map<int32_t, int32_t>{{101, 101}, {201, 102}, {301, 7}}), a->texID2RegionIDDic);
  EXPECT_EQ(103, a->ZoneDic.at("R130"));
  EXPECT_EQ(7, a->ZoneDic.at("R0005"));
  EXPECT_EQ(102, a->GetRegionID(1, 0));
  EXPECT_EQ(7, a->GetRegionID(2, 0));
  EXPECT_EQ(101, a->GetRegionID(2, 1));

  // Separators are interchangeable, every call rebuilds one table and adds to the other.
  EXPECT_TRUE(a->TrySetRegionInfo("1,55"));
  EXPECT_EQ((std::map<int32_t, int32_t>{{101, 55}}), a->texID2RegionIDDic);
  EXPECT_EQ(103, a->ZoneDic.at("R130"));
}

TEST(MapCellData, RegionInfoFaults) {
  auto a = RegionFixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  {
    host::LogCapture log(true);
    // An odd number of parts is rejected before any pair is stored.
    EXPECT_FALSE(a->TrySetRegionInfo("1:101,12"));
    EXPECT_TRUE(log.Contains(host::LogType::Log, "SetRegionInfo Error 1:101,12"));
    EXPECT_TRUE(a->texID2RegionIDDic.empty());
  }
  {
    host::LogCapture log(true);
    // Pairs are stored as they are read, so the one before the bad number stays, and 12:9 after it
    // is not reached.
    EXPECT_FALSE(a->TrySetRegionInfo("1:101,x:102,12:9"));
    EXPECT_EQ((std::map<int32_t, int32_t>{{101, 101}}), a->texID2RegionIDDic);
    EXPECT_EQ(1u, log.Count(host::LogType::Error, "\"x\""));
  }
  // Padded numbers parse, but the short name keeps the raw text and finds no tileset.
  EXPECT_TRUE(a->TrySetRegionInfo("1: 101, 12:102"));
  EXPECT_EQ((std::map<int32_t, int32_t>{{101, 101}}), a->texID2RegionIDDic);
}

TEST(MapCellData, RegionOfACell) {
  auto a = RegionFixture().Build();
  a->InitRun();
  ASSERT_TRUE(a->IsReady());
  a->SetRegionInfo("1:101");
  host::LogCapture log(true);
  // Cells outside the 3 x 2 map give 0 silently. A cell inside it whose tile has no region, or a
  // map without a Region layer, gives 0 with a warning.
  EXPECT_EQ(0, a->GetRegionID(-1, 0));
  EXPECT_EQ(0, a->GetRegionID(0, 2));
  EXPECT_EQ(0u, log.Count(host::LogType::Warning));
  EXPECT_EQ(0, a->GetRegionID(1, 1));
  EXPECT_TRUE(
      log.Contains(host::LogType::Warning, "不存在的 key = Region texid = 999col = 1  row = 1"));

  auto plain = MapAssetFixture{}.Build();
  plain->InitRun();
  ASSERT_TRUE(plain->IsReady());
  EXPECT_EQ(0, plain->GetRegionID(0, 0));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "点击到的地块没有行省信息"));
}

}  // namespace

namespace {

TEST(MapCellData, BrokenAssetNeverCountsAsALoadedWarMap) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto manGo = host::GameObject::Create("WarMapResManager");
  auto man = manGo->AddComponent<KVL::WorldMap::WarMapResManager>();
  struct Row {
    std::vector<int32_t> cells;
    // The map is 3 x 2, so five cells are refused and six load. The flag is static and is cleared
    // before each row, so that one result cannot stand in for the next.
    bool loaded;
  } rows[] = {{{1, 2, 3, 4, 5}, false}, {{1, 2, 3, 4, 5, 6}, true}};
  for (auto& r : rows) {
    kvltest::MapAssetFixture f;
    f.Layer("Ground", r.cells);
    auto asset = f.Build();
    host::LogCapture log(true);
    KVL::WorldMap::WarMapResManager::loadSuccess = false;
    man->LoadAssetSuccessCallbackX(asset.root, "WarMap", 0);
    EXPECT_EQ(r.loaded, KVL::WorldMap::WarMapResManager::loadSuccess) << r.cells.size();
  }
  KVL::WorldMap::WarMapResManager::loadSuccess = false;
}

}  // namespace
