/*
 * Checks how a map point turns request flags into a colour, script calls and marker copies. A test
 * sets flags such as SetColorRed or SetFort, calls DoUpdate and then reads the point's fields and
 * the recorded calls. The point finds its surroundings through the static
 * WarMapScene::pBuildPackage: the scene holds the marker template, and its manager leads to the
 * cell data with the birth mode. The fixture fills that static before each test and clears it
 * afterwards.
 */
#include "maps/tile/PointData.h"

#include <gtest/gtest.h>

#include "host/object/Transform.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/RigFixture.h"
#include "maps/war/WarMapScene.h"
#include "maps/world/WarMapResManager.h"

namespace {

class PointDataTest : public kvltest::RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    sceneGo = host::GameObject::Create("WarMapScene");
    scene = sceneGo->AddComponent<WarMapScene>();
    manager = sceneGo->AddComponent<KVL::WorldMap::WarMapResManager>();
    scene->PWarMapResManager = manager;
    cell = std::make_shared<MapCellData>();
    manager->mapCellData = cell;
    fort = host::GameObject::Create("Fort");
    // A scale other than 1 tells a fresh copy, which takes over the template's 3, from a marker
    // that was hidden and shown again, which gets 1.
    fort->GetTransform()->SetLocalScale({3, 3, 3});
    scene->Fort = fort->GetTransform();
    WarMapScene::pBuildPackage = scene;
    pointGo = host::GameObject::Create("307: 7_3");
    point = pointGo->AddComponent<PointData>();
    point->id = 307;
  }
  void TearDown() override {
    // Being static, this pointer would otherwise outlive the fixture. It is cleared while the
    // script state is still open.
    WarMapScene::pBuildPackage.reset();
    RigFixture::TearDown();
  }
  std::shared_ptr<host::GameObject> sceneGo, fort, pointGo;
  std::shared_ptr<WarMapScene> scene;
  std::shared_ptr<KVL::WorldMap::WarMapResManager> manager;
  std::shared_ptr<MapCellData> cell;
  std::shared_ptr<PointData> point;
};

TEST_F(PointDataTest, FirstColourRequestWinsAndTheRestAreDropped) {
  // Green gives colour 1 and wins over red; the red request is dropped rather than kept for the
  // next update.
  point->SetColorGreen = point->SetColorRed = true;
  point->DoUpdate();
  EXPECT_EQ(1, point->colortype);
  EXPECT_FALSE(point->SetColorRed);
  EXPECT_EQ((std::vector<std::string>{"SetPointData 307 obj 1"}), Calls());
  point->DoUpdate();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(PointDataTest, RequestForTheCurrentColourWaits) {
  point->colortype = 2;
  point->SetColorBlue = true;
  // Blue is already the current colour 2, so the request is neither carried out nor cleared. Once
  // red is asked for as well, red is taken and the waiting blue request goes with the others.
  point->DoUpdate();
  EXPECT_TRUE(point->SetColorBlue);
  EXPECT_TRUE(Calls().empty());
  point->SetColorRed = true;
  point->DoUpdate();
  EXPECT_EQ(3, point->colortype);
  EXPECT_FALSE(point->SetColorBlue);
}

TEST_F(PointDataTest, LosingTheColourInBirthModeKeepsItAndHidesMarkers) {
  point->SetFort = point->Biubiubiu = true;
  point->DoUpdate();
  ASSERT_TRUE(point->Fort_);
  EXPECT_EQ("Fort_", point->Fort_->GetName());
  EXPECT_EQ(host::Vector3(3, 3, 3), point->Fort_->GetLocalScale());
  point->colortype = 3;
  // In birth mode a request for no colour leaves colour 3 in place and tells the script nothing,
  // but still scales the marker to zero. Outside it the same request sets 0 and reports it.
  cell->IsSetBirth = true;
  point->SetColorNo = true;
  point->DoUpdate();
  EXPECT_EQ(3, point->colortype);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(host::Vector3(0, 0, 0), point->Fort_->GetLocalScale());
  cell->IsSetBirth = false;
  point->SetColorNo = true;
  point->DoUpdate();
  EXPECT_EQ(0, point->colortype);
  EXPECT_EQ((std::vector<std::string>{"SetPointData 307 obj 0"}), Calls());
}

TEST_F(PointDataTest, MarkersShowOnlyWhileFlagged) {
  point->SetFort = true;
  point->Biubiubiu = true;
  point->DoUpdate();
  auto copy = point->Fort_;
  ASSERT_TRUE(copy);
  EXPECT_EQ(pointGo->TransformPtr(), copy->ParentPtr());
  EXPECT_FALSE(point->Safe_);  // no template for the other kinds
  // SetFort was used up by the first update, so a refresh with Biubiubiu alone hides the marker.
  // The copy stays alive at scale zero and is reused later.
  point->Biubiubiu = true;
  point->DoUpdate();
  EXPECT_EQ(host::Vector3(0, 0, 0), copy->GetLocalScale());
  point->SetFort = point->Biubiubiu = true;
  point->DoUpdate();
  EXPECT_EQ(copy, point->Fort_);  // made once, then shown and hidden
  EXPECT_EQ(host::Vector3(1, 1, 1), copy->GetLocalScale());
}

TEST_F(PointDataTest, PointWithoutIdIsClearedSilently) {
  point->id = 0;
  point->Biubiubiu = point->SetFort = true;
  point->DoUpdate();
  EXPECT_FALSE(point->Fort_);
  EXPECT_TRUE(Calls().empty());
  point->id = 12;
  point->colortype = 2;
  // Clear reports the removal under the old id, 12, and then zeroes id and colour; no SetPointData
  // call goes out for the lost colour.
  point->Clear();
  EXPECT_EQ((std::vector<std::string>{"RemoveSynchro 12"}), Calls());
  EXPECT_EQ(0, point->id);
  EXPECT_EQ(0, point->colortype);
}

TEST_F(PointDataTest, NothingHappensWithoutAWarScene) {
  WarMapScene::pBuildPackage.reset();
  point->SetColorGreen = true;
  point->DoUpdate();
  // The request stays pending, so it is not lost while there is no scene.
  EXPECT_TRUE(point->SetColorGreen);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
