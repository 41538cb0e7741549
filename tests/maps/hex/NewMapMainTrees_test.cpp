// Hex map trees: placement from noise, pooling by type, release by distance and by id.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/math/Mathf.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "maps/hex/NewMapMain.h"

namespace {

using WorldMap::CubeCoord;
using WorldMap::NewMapMain;

// Each test fixes how many trees a cell holds through Count, calls InitDataShowTree on the root,
// and reads the outcome from treeobjlist. The noise settings made in SetUp accept the cells used
// here, so the tree count depends on NumIndexMax alone.
class TreesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.MakeCurrent();
    auto rootObj = host::GameObject::Create("NewMapMain");
    rootObj->SetActive(false);
    auto tpl = host::GameObject::Create("point");
    tpl->GetTransform()->SetParent(rootObj->GetTransform(), false);
    main = rootObj->AddComponent<NewMapMain>();
    main->point = tpl;
    rootObj->SetActive(true);
    // Eight templates give the valid types 0 to 7.
    for (int i = 0; i < 8; ++i) main->treeList.push_back(host::GameObject::Create("tree"));
    // Perlin noise has one and the same value at whole-number points, so a fractional scale is
    // what makes cells differ.
    main->treenoisescale = 0.37f;
    main->treenoiseDown = -10;
    main->treenoise = 1;
    main->NumIndex = 0;
    // Both offsets are 0.3 long, so the distance from the cell centre stays checkable after the
    // pattern is rotated.
    main->TreeVector3Show2 = {{0.3f, 0, 0}, {0, 0, 0.3f}};
  }

  float Noise(int q, int r) const {
    return host::Mathf::PerlinNoise(q * main->treenoisescale, r * main->treenoisescale);
  }
  // Makes the cell (q, r) hold exactly `count` trees.
  void Count(int q, int r, int count) {
    // A cell gets as many trees as its scaled noise exceeds NumIndexMax. With noise 0.43215 the
    // scaled value is 4321, and a count of 2 sets the limit to 4319.
    main->NumIndexMax = static_cast<int>(std::trunc(Noise(q, r) * 10000.0f)) - count;
  }

  // Declared first and so destroyed last, which lets the capture outlive the engine and the root.
  host::LogCapture log{true};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<NewMapMain> main;
};

TEST_F(TreesTest, SingleTreeStandsOffTheCentreByTheVecIndexRule) {
  Count(2, 3, 1);
  // The arguments are a flat list of q, r pairs, the number of values in it, and the q, r of the
  // view centre.
  main->InitDataShowTree({2, 3}, 2, 2, 3);
  ASSERT_EQ(main->treeobjlist.size(), 1u);
  const auto& rec = main->treeobjlist.begin()->second;
  const float n = Noise(2, 3);
  // With n = 0.43215, b is 432 % 9 = 0 and e is 4321 % 9 = 1. An even value shifts forward and an
  // odd one back, so x moves by 1 / 2 and z by -1 / 3.
  const int b = static_cast<int>(std::trunc(n * 1000.0f)) % 9;
  const int e = static_cast<int>(std::trunc(n * 10000.0f)) % 9;
  auto s = [](int v) { return v % 2 ? -1.0f : 1.0f; };
  const host::Vector3 centre = CubeCoord(2, 3).ToPoint();
  EXPECT_FLOAT_EQ(rec.vec.x, centre.x + s(b) / (b + 2));
  EXPECT_FLOAT_EQ(rec.vec.z, centre.z + s(e) / (e + 2));
  EXPECT_EQ(rec.sCubeCoord, CubeCoord(2, 3));
  EXPECT_EQ(rec.obj->GetTransform()->GetLocalPosition(), rec.vec);
  EXPECT_GE(rec.type, 0);
  EXPECT_LE(rec.type, 7);
}

TEST_F(TreesTest, TwoTreesUseThePatternRotatedByOneAngle) {
  Count(-4, 1, 2);
  main->InitDataShowTree({-4, 1}, 2, -4, 1);
  ASSERT_EQ(main->treeobjlist.size(), 2u);
  const host::Vector3 centre = CubeCoord(-4, 1).ToPoint();
  std::vector<float> radii;
  for (const auto& [id, rec] : main->treeobjlist)
    radii.push_back(host::Vector3::Distance(rec.vec, centre));
  // Rotation keeps lengths, so both trees remain 0.3 from the centre whatever the angle.
  EXPECT_NEAR(radii[0], 0.3f, 1e-4);
  EXPECT_NEAR(radii[1], 0.3f, 1e-4);
  const double a = static_cast<int>(std::trunc(Noise(-4, 1) * 1111.0f)) % 360;
  // The records are walked by id and not in pattern order, so a match on either tree will do.
  bool found = false;
  for (const auto& [id, rec] : main->treeobjlist)
    if (std::fabs(rec.vec.x - (centre.x + 0.3 * std::cos(a))) < 1e-4) found = true;
  EXPECT_TRUE(found);
}

TEST_F(TreesTest, SamePlacementTwiceMakesNoSecondObject) {
  Count(1, 1, 1);
  main->InitDataShowTree({1, 1}, 2, 1, 1);
  auto first = main->treeobjlist.begin()->second.obj;
  // The second call finds the record by its id and keeps the object it already has.
  main->InitDataShowTree({1, 1}, 2, 1, 1);
  ASSERT_EQ(main->treeobjlist.size(), 1u);
  EXPECT_EQ(main->treeobjlist.begin()->second.obj, first);
}

TEST_F(TreesTest, ReleasedTreeComesBackFromThePool) {
  Count(1, 1, 1);
  main->InitDataShowTree({1, 1}, 2, 1, 1);
  const int id = main->treeobjlist.begin()->first;
  auto obj = main->treeobjlist.begin()->second.obj;
  // The entry that is not a number must not stop the release of the valid id before it.
  main->Do_ShowTree({std::to_string(id), "not a number"});
  EXPECT_TRUE(log.Contains(host::LogType::Log, "table =" + std::to_string(id)));
  // Release by id keeps the record with an empty obj and hides the tree by scaling it to zero. The
  // next placement of that id then draws the same object from the pool.
  EXPECT_EQ(main->treeobjlist.at(id).obj, nullptr);
  EXPECT_EQ(obj->GetTransform()->GetLocalScale(), host::Vector3(0, 0, 0));
  main->InitDataShowTree({1, 1}, 2, 1, 1);
  EXPECT_EQ(main->treeobjlist.at(id).obj, obj);
  EXPECT_EQ(obj->GetTransform()->GetLocalScale(), host::Vector3(1, 1, 1));
}

TEST_F(TreesTest, MovingElevenStepsAwayReleasesAndForgets) {
  Count(0, 0, 1);
  main->InitDataShowTree({0, 0}, 2, 0, 0);
  ASSERT_EQ(main->treeobjlist.size(), 1u);
  // Even an empty list triggers the distance check, and here the record itself is erased, unlike a
  // release by id.
  main->InitDataShowTree({}, 0, 11, 0);
  EXPECT_TRUE(main->treeobjlist.empty());
}

TEST_F(TreesTest, BadTablesAndSettingsAreCaughtAndLogged) {
  Count(1, 1, 1);
  // The announced length is 4 but three values are given. The first cell is planted before the
  // failure is caught, so its one tree remains.
  main->InitDataShowTree({1, 1, 5}, 4, 1, 1);  // the second cell's r is missing
  EXPECT_EQ(main->treeobjlist.size(), 1u);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Error!! 异常"));
  main->RanIndex = 0;
  log.Clear();
  main->InitDataShowTree({1, 1}, 2, 1, 1);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "RanIndex"));
  main->treenoise = 0;
  // The earlier tree is cleared and RanIndex restored, so an empty list afterwards is the doing of
  // treenoise alone.
  main->treeobjlist.clear();
  main->RanIndex = 4;
  main->InitDataShowTree({1, 1}, 2, 1, 1);
  EXPECT_TRUE(main->treeobjlist.empty());
}

TEST_F(TreesTest, PoolOfAnUnknownTypeFallsBackToTypeOne) {
  main->treeList.resize(2);
  // With two templates left, type 5 has none. This first request logs that, and the next one takes
  // the path for an existing but empty pool, which still returns an object.
  main->DoBuildTree(host::Vector3(1, 0, 1), 5);  // first request: no template, logged
  EXPECT_TRUE(log.Contains(host::LogType::Error, "no tree template for type 5"));
  auto obj = main->GetSaveTreeObj(5);  // the pool exists and is empty
  EXPECT_TRUE(log.Contains(host::LogType::Log, "Error!!!2  Type =5"));
  ASSERT_NE(obj, nullptr);
}

}  // namespace
