/*
 * Checks the data side of the war scene: setup, registration of points, units and markers, cell
 * arithmetic, the time dropdown and the map data queries. SetUp creates a manager with a map of
 * 100 by 100 cells and the named scene objects, then lets WarMapWnd::DoInit build the scene from
 * them. Most tests call the scene directly and compare its dictionaries, the manager's pools or
 * the recorded script calls, without running frames. The scene registers itself in a static
 * pointer that static functions such as AddPointDataList go through, so TearDown resets it.
 */
#include <gtest/gtest.h>

#include "host/system/LogCapture.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/PointData.h"
#include "maps/war/WarMapScene.h"
#include "maps/war/WarMapWnd.h"
#include "maps/world/WarMapResManager.h"
#include "tests/maps/MapScriptFixture.h"

namespace {

using host::GameObject;
using host::Vector2;

class WarMapSceneDataTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    auto manGo = GameObject::Create("war");
    man = manGo->AddComponent<KVL::WorldMap::WarMapResManager>();
    cells = GameObject::Create("cells")->AddComponent<MapCellData>();
    cells->mapWidth = 100;
    cells->mapHeight = 100;
    man->mapCellData = cells;
    sign = GameObject::Create("WarSign");
    // The marker has one child per colour, and following a unit switches on the child that matches
    // the unit.
    for (const char* c : {"green", "blue", "red"})
      GameObject::Create(c)->GetTransform()->SetParent(sign->GetTransform());
    // The two children carrying PointData are what setup is expected to find and register, which
    // gives the counts of 2 in the first test.
    auto list = GameObject::Create("PointDataList");
    for (int i = 0; i < 2; ++i) {
      auto p = GameObject::Create("p");
      p->AddComponent<PointData>();
      p->GetTransform()->SetParent(list->GetTransform());
    }
    wnd = GameObject::Create("wnd")->AddComponent<WarMapWnd>();
    // Comes last, since setup looks for the marker and the point list and needs the map data
    // already on the manager.
    scene = wnd->DoInit(man);
  }
  void TearDown() override {
    WarMapScene::pBuildPackage.reset();
    MapScriptFixture::TearDown();
  }
  // A unit root with "EntWhere" and the unit body "Mod" below it.
  std::shared_ptr<GameObject> Unit(const char* name) {
    auto root = GameObject::Create(name);
    GameObject::Create("EntWhere")->GetTransform()->SetParent(root->GetTransform());
    GameObject::Create("Mod")->GetTransform()->SetParent(root->GetTransform());
    return root;
  }
  std::shared_ptr<KVL::WorldMap::WarMapResManager> man;
  std::shared_ptr<MapCellData> cells;
  std::shared_ptr<GameObject> sign;
  std::shared_ptr<WarMapWnd> wnd;
  std::shared_ptr<WarMapScene> scene;
};

TEST_F(WarMapSceneDataTest, SetupFindsItsObjectsAndReadiesThePools) {
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene, WarMapScene::pBuildPackage.lock());
  EXPECT_EQ(0.05f, scene->MouseSpeed);
  EXPECT_EQ(sign->GetTransform(), scene->WarSign);
  // Setup fills this pool in advance with objects that already bear the name of parked layers,
  // "saveLogicOther".
  ASSERT_EQ(37u, man->pSaveObjectData.size());
  EXPECT_EQ("saveLogicOther", man->pSaveObjectData[0]->GetName());
  EXPECT_EQ(2u, man->pSavePointData.size());
  EXPECT_EQ(2u, scene->PointDataDic.size());
  // A static call that reaches the scene through pBuildPackage and takes one of the two points out
  // of its dictionary.
  WarMapScene::RemovePointDataList(man->pSavePointData[0]);
  EXPECT_EQ(1u, scene->PointDataDic.size());
}

TEST_F(WarMapSceneDataTest, PointRegistrationWithoutALiveSceneOnlyWarns) {
  host::LogCapture log(true);
  // The fixture still holds a shared pointer to the component, so the scene's memory stays valid.
  // The warning shows that a destroyed scene does not count as live even then.
  host::Object::DestroyImmediate(scene->GetGameObject());
  engine.Frame(0.02);
  WarMapScene::AddPointDataList(GameObject::Create("p"));
  EXPECT_EQ(1u, log.Count(host::LogType::Warning, "PointDataList == null"));
}

TEST_F(WarMapSceneDataTest, CellIdsAndPositions) {
  EXPECT_EQ(Vector2(50, 2), scene->GetIdToPointXY(250));
  // The fractions are dropped first: column 12 and row 3 give 3 * 100 + 12 = 312.
  EXPECT_EQ(312, scene->GetPointXYToId(12.7f, 3.9f));
  EXPECT_EQ(100, scene->mapWidth());
  cells->mapWidth = 0;
  host::LogCapture log(true);
  EXPECT_EQ(Vector2(0, 0), scene->GetIdToPointXY(250));  // no division by a zero width
}

// Each candidate is a pair from lx and ly, measured from (0, 0). When none is accepted the result
// stays {0, 0}, as the empty lists and the candidate at distance 1000 show.
TEST_F(WarMapSceneDataTest, NearestCandidate) {
  struct Case {
    std::vector<int32_t> lx, ly;
    std::vector<float> want;
  };
  const Case cases[] = {
      {{}, {}, {0, 0}},       {{3, 1, -1}, {0, 0, 0}, {1, 0}},  // of equal distances the first wins
      {{1000}, {0}, {0, 0}},                                    // 1000 away never wins
      {{999}, {0}, {999, 0}}, {{5, 1}, {0}, {5, 0}},  // a candidate without its y is skipped
  };
  for (const Case& c : cases) EXPECT_EQ(c.want, WarMapScene::GetMinXY(0, 0, c.lx, c.ly));
}

TEST_F(WarMapSceneDataTest, FollowingAUnitPlacesTheMarkerAndReportsItsPosition) {
  auto unit = Unit("unit");
  // The report gives the negated z first and then x, so (4, 0, -7) must come out as (7,4).
  unit->GetTransform()->SetPosition({4, 0, -7});
  scene->BuildNPC(9, unit, GameObject::Create("label"), 2);
  // The scene registers the "Mod" child under the id and not the root that was passed in.
  ASSERT_EQ("Mod", scene->NPCListDic[9]->GetName());
  scene->SetLookNPC(1, false, false, false);  // not registered: nothing
  EXPECT_FALSE(scene->LookNPC);
  scene->SetLookNPC(9, true, false, true);
  EXPECT_EQ(scene->NPCListDic[9], scene->LookNPC);
  EXPECT_EQ(std::vector<std::string>{"UI.WarMapWnd.SendWatch(7,4)"}, Calls());
  // The marker hangs under "EntWhere" of the unit's root, a sibling of the registered "Mod".
  EXPECT_EQ(unit->GetTransform()->Find("EntWhere").get(), scene->WarSign->ParentPtr());
  EXPECT_TRUE(sign->ActiveSelf());
  // The unit was built with 2 as its last argument, which selects the blue child and leaves the
  // red one off.
  EXPECT_TRUE(scene->WarSign->Find("blue")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(scene->WarSign->Find("red")->GetGameObject()->ActiveSelf());
  scene->SetmFlyVector3(50, 50);  // ignored while following
  EXPECT_EQ(host::Vector3(0, 0, 0), scene->mFlyVector3);
  // Removing another unit leaves the marker; removing the marked one takes it off.
  scene->BuildNPC(3, Unit("other"), GameObject::Create("label"), 1);
  scene->RemoveNPC(3);
  EXPECT_TRUE(sign->ActiveSelf());
  scene->RemoveNPC(9);
  EXPECT_FALSE(sign->ActiveSelf());
  // The marker must be detached as well as hidden, since it would otherwise remain a child of the
  // unit that is being removed.
  EXPECT_EQ(nullptr, scene->WarSign->ParentPtr());
  EXPECT_TRUE(scene->NPCListDic.empty() && scene->NPCUIListDic.empty());
}

TEST_F(WarMapSceneDataTest, MarkersAndClamp) {
  scene->BuildSynchro(5, GameObject::Create("m"), GameObject::Create("l"));
  // Puts the two marker dictionaries out of step. RemoveSynchro acts when both hold the id, so the
  // entry in SynchroListDic has to survive.
  scene->SynchroUIListDic.erase(5);
  scene->RemoveSynchro(5);  // only one map holds it: nothing
  EXPECT_EQ(1u, scene->SynchroListDic.size());
  // Both limits show here: x is held between 10 and 990 and z between -495 and -5, while y is set
  // to 0 whatever came in.
  EXPECT_EQ(host::Vector3(990, 0, -5), scene->Clamp({2000, 3, 10}));
  EXPECT_EQ(host::Vector3(10, 0, -495), scene->Clamp({-1, 0, -600}));
}

TEST_F(WarMapSceneDataTest, TimeDropdown) {
  auto obj = GameObject::Create("drop");
  auto drop = obj->AddComponent<host::Dropdown>();
  wnd->ClearOptions(obj);
  for (const char* t : {"1h", "2h"}) wnd->SetDropdown(obj, t);
  // Selecting the second entry reports nothing by itself. The single call in the log comes from
  // Choose, with the index 1 and the text "2h".
  drop->SetValue(1);
  wnd->Choose();
  EXPECT_EQ(std::vector<std::string>{"UIWarMapWnd.SetTimeValue(1,2h)"}, Calls());
  host::LogCapture log(true);
  // An object without a Dropdown gives an error that contains its name.
  wnd->SetDropdown(GameObject::Create("plain"), "x");
  EXPECT_TRUE(log.Contains(host::LogType::Error, "obj have not Dropdown   name = plain"));
}

}  // namespace

namespace {

TEST_F(WarMapSceneDataTest, PointPicturesAndState) {
  // Two cells, so the valid ids are 0 and 1. Id 2 is the first one past the end.
  cells->layerDataDic["Logic"] = {0, 3};
  cells->mPointPicDataDic["Fort_1"] = {"Fort_1", 2, 4};
  auto empty = scene->GetPointData(0);
  ASSERT_TRUE(empty);
  // The cell value 0 still yields a point, with type 7 and level 1, and not null.
  EXPECT_EQ(7, empty->type);
  EXPECT_EQ(1, empty->level);
  host::LogCapture log(true);
  EXPECT_EQ(nullptr, scene->GetPointData(2));  // outside the layer
  EXPECT_EQ(nullptr, scene->GetPointData(-1));
  EXPECT_EQ(nullptr, scene->GetPointPicData("Nope"));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "没有录入该地图信息 name = Nope"));
  auto fort = scene->GetPointPicData("Fort_1");
  ASSERT_TRUE(fort);
  EXPECT_EQ(4, fort->level);
  scene->SetColorDataDic(5, 2);
  EXPECT_EQ(2, cells->mPointColorDataDic[5]);
  scene->RemoveColorDataDic(5);
  EXPECT_FALSE(cells->mPointColorDataDic.count(5));
  auto green = GameObject::Create("g")->AddComponent<PointData>();
  green->colortype = 1;
  auto blue = GameObject::Create("b")->AddComponent<PointData>();
  blue->colortype = 2;
  cells->BirthListDic = {{1, green}, {2, blue}};
  // Switching on and off again leaves SetColorNo set on the entry with colortype 1 and clear on
  // the one with colortype 2.
  scene->SetIsSetBirth(true);
  scene->SetIsSetBirth(false);
  EXPECT_TRUE(green->SetColorNo);
  EXPECT_FALSE(blue->SetColorNo);
}

}  // namespace
