// Exploration window: screen-shape bounds, edge clamping and direction of icons, labels, fly card.
#include "maps/hex/UIExploreCardPackageWnd.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/physics/Physics.h"
#include "host/render/Renderer.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"
#include "host/ui/Graphic.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/MapOutline.h"
#include "tests/maps/MapScriptFixture.h"

namespace {

std::shared_ptr<host::GameObject> Child(const std::shared_ptr<host::GameObject>& parent,
                                        const std::string& name) {
  auto go = host::GameObject::Create(name);
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  return go;
}

// The window is woken beside a world map scene that supplies just a camera. Tests feed it world
// positions through updatePos and getScreenVec, step the engine for the per-frame work, and read
// script traffic from Calls.
class ExploreTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    host::Screen::SetResolution(1138, 640);  // reference ratio exactly 1.778125
    // A world map scene that is never woken: only its camera is read.
    sceneObj = host::GameObject::Create("WorldMapMainScene");
    sceneObj->SetActive(false);
    auto scene = sceneObj->AddComponent<WorldMapMainScene>();
    rig = Child(sceneObj, "Rig");
    auto camObj = Child(rig, "Camera");
    scene->ScenesCamera = camObj->AddComponent<host::Camera>();
    WorldMapMainScene::pBuildPackage = scene;

    auto root = host::GameObject::Create("Explore");
    auto body = Child(root, "wnd");
    // The window is never given its fly card, so it has to find it in this hierarchy. The objects
    // must exist first, because adding the component to an active root wakes it at once.
    auto card = Child(Child(body, "ShowCard"), "FlyCard");
    card->AddComponent<host::Image>();
    wnd = root->AddComponent<UIExploreCardPackageWnd>();
  }
  void TearDown() override {
    // The scene pointer is static and would otherwise outlive this test.
    WorldMapMainScene::pBuildPackage.reset();
    MapScriptFixture::TearDown();
  }

  // The icon needs a child named "Image", which updatePos turns separately, and a parent of its
  // own, which is destroyed when the icon is collected.
  std::shared_ptr<host::GameObject> Icon(const std::string& name = "Icon") {
    auto holder = host::GameObject::Create("holder");
    auto icon = Child(holder, name);
    Child(icon, "Image");
    return icon;
  }

  host::LogCapture log{true};
  std::shared_ptr<host::GameObject> sceneObj, rig;
  std::shared_ptr<UIExploreCardPackageWnd> wnd;
};

TEST(ExploreBounds, ScreenShapeAdjustment) {
  EXPECT_EQ(UIExploreCardPackageWnd::AdjustBound(320, 0, 1.778125f), 320);
  EXPECT_EQ(UIExploreCardPackageWnd::AdjustBound(0, 165, 1.778125f), 165);
  // A screen wider than the reference moves only the x bound: 320 grows by 320 * (2.0 - 1.778125)
  // = 71.
  EXPECT_NEAR(UIExploreCardPackageWnd::AdjustBound(320, 0, 2.0f), 391, 1e-3);
  EXPECT_EQ(UIExploreCardPackageWnd::AdjustBound(0, 165, 2.0f), 165);
  // A narrower screen moves only the y bound: 165 grows by 220 * (1.778125 - 1.5) = 61.1875.
  EXPECT_NEAR(UIExploreCardPackageWnd::AdjustBound(0, 165, 1.5f), 226.1875, 1e-3);
  EXPECT_EQ(UIExploreCardPackageWnd::AdjustBound(320, 0, 1.5f), 320);
}

TEST(ExploreBounds, AngleTable) {
  // The arguments are the edge point and then the target. An offset of 99 on both axes is too
  // short to give an angle, so the result is empty.
  EXPECT_FALSE(UIExploreCardPackageWnd::getAngle(0, 0, 99, -99));
  EXPECT_DOUBLE_EQ(*UIExploreCardPackageWnd::getAngle(320, 0, 600, 0), 0);
  EXPECT_DOUBLE_EQ(*UIExploreCardPackageWnd::getAngle(0, 0, -200, 0), 180);
  // Angles are in degrees, counted from the right, and negative below the axis.
  EXPECT_NEAR(*UIExploreCardPackageWnd::getAngle(0, 0, 0, -200), -90, 1e-9);
  EXPECT_NEAR(*UIExploreCardPackageWnd::getAngle(0, 0, 150, 150), 45, 1e-9);
}

TEST_F(ExploreTest, WakeComputesOrdinaryBounds) {
  EXPECT_EQ(wnd->minXValue, -320);
  // There are two right and two upper limits. 320 and 165 are the outer ones; 260 and 90 are the
  // tighter pair used for an icon off towards the upper right corner.
  EXPECT_EQ(wnd->maxXValue, 260);
  EXPECT_EQ(wnd->maxX1Value, 320);
  EXPECT_EQ(wnd->minYValue, -170);
  EXPECT_EQ(wnd->maxYValue, 90);
  EXPECT_EQ(wnd->maxY1Value, 165);
  EXPECT_EQ(wnd->maxXValue_Fight, 65);
}

TEST_F(ExploreTest, OffScreenIconSticksToTheEdgeAndPoints) {
  auto icon = Icon();
  wnd->updatePos(5, icon, host::Vector3(600, 0, 10));
  const host::Vector3 p = icon->GetTransform()->GetLocalPosition();
  // x is held at the 320 edge while y, already within its bounds, passes through.
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 0);
  EXPECT_TRUE(icon->ActiveSelf());
  // The direction from (320, 0) to (600, 0) is 0 degrees. The icon is turned by that less 45, read
  // back as 315, and the image inside by 45 the other way, so the picture stays upright.
  EXPECT_NEAR(icon->GetTransform()->GetLocalRotation().EulerAngles().z, 315, 1e-3);
  auto image = icon->GetTransform()->Find("Image");
  EXPECT_NEAR(image->GetLocalRotation().EulerAngles().z, 45, 1e-3);
}

TEST_F(ExploreTest, OnScreenIconHidesAndFarCornerIsChosenFromTheWorld) {
  auto near = Icon();
  // 400 is just 80 past the edge, less than the 99 for which getAngle gives no direction, so the
  // icon hides.
  wnd->updatePos(1, near, host::Vector3(400, 0, 10));
  EXPECT_FALSE(near->ActiveSelf());
  auto corner = Icon();
  // Beyond both the right and the upper limit, so the tighter pair 260 and 90 applies.
  wnd->updatePos(2, corner, host::Vector3(1000, 400, 10));
  EXPECT_EQ(corner->GetTransform()->GetLocalPosition().x, 260);
  EXPECT_EQ(corner->GetTransform()->GetLocalPosition().y, 90);
}

TEST_F(ExploreTest, LabelsFollowAndMismatchedListsWarn) {
  auto label = host::GameObject::Create("label");
  label->GetTransform()->SetPosition(host::Vector3(0, 0, 7));
  wnd->sMajorDoorplateOffsetsSelf = host::Vector3(1, 2, 3);
  // The label is placed at once without the offset; the next frame adds 1 and 2 to x and y. Depth
  // stays the label's own 7, so the 3 in the offset is not used.
  wnd->getScreenVec(9, label, host::Vector3(10, 20, 30));
  EXPECT_EQ(label->GetTransform()->GetPosition(), host::Vector3(10, 20, 7));
  engine.Frame(0.1);
  EXPECT_EQ(label->GetTransform()->GetPosition(), host::Vector3(11, 22, 7));
  // An entry without a label makes the two lists differ in size, which the per-frame update
  // reports.
  wnd->ListObj[10] = host::Vector3();
  engine.Frame(0.1);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "模型人物不匹配"));
  wnd->RemoveObj(10);  // only in one list: kept
  EXPECT_EQ(wnd->ListObj.size(), 2u);
  wnd->RemoveObj(9);
  EXPECT_EQ(wnd->ListUI.size(), 0u);
}

TEST_F(ExploreTest, FlyCardOnIdZeroRemovesNothing) {
  auto icon = Icon();
  wnd->updatePos(0, icon, host::Vector3(600, 0, 10));
  // The card flies as usual for id 0, but its icon is kept and the script is not told.
  wnd->ShowPaly(0);
  EXPECT_TRUE(wnd->FlyCard->ActiveSelf());
  // Two seconds of frames cover the whole flight, after which the card is hidden and back at
  // targetPos2.
  for (int i = 0; i < 20; ++i) engine.Frame(0.1);
  EXPECT_FALSE(wnd->FlyCard->ActiveSelf());
  EXPECT_EQ(wnd->IconBtnList.count(0), 1u);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(wnd->FlyCard->GetTransform()->GetLocalPosition(), wnd->targetPos2);
}

TEST_F(ExploreTest, FlyCardCollectsTheIcon) {
  auto icon = Icon();
  // Taken before the flight, because afterwards the icon can no longer lead to its parent.
  auto holder = icon->GetTransform()->ParentPtr()->GetGameObject();
  wnd->updatePos(4, icon, host::Vector3(600, 0, 10));
  wnd->ShowPaly(4);
  for (int i = 0; i < 20; ++i) engine.Frame(0.1);
  EXPECT_EQ(wnd->IconBtnList.count(4), 0u);
  EXPECT_EQ(wnd->PosList.count(4), 0u);
  // The test still holds a reference, so this checks that the object was destroyed and not merely
  // released. The holder goes, not just the icon.
  EXPECT_TRUE(host::Object::IsNull(holder));
  EXPECT_EQ(Calls(), std::vector<std::string>{"UI.ExploreCardPackageWnd.PlayEnd()"});
}

TEST_F(ExploreTest, ObjectsBecomeClickableSpritesAndTheScriptDressesThem) {
  auto obj = host::GameObject::Create("door");
  // The call adds the renderer, the collider and an outline that starts switched off. Choosing the
  // picture is left to the script, which receives the object and the name.
  wnd->AddSpriteRenderer(obj, "pic_7");
  auto sr = obj->GetComponent<host::SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_EQ(sr->sortingLayerName, "Build");
  EXPECT_EQ(sr->sortingOrder, 1);
  EXPECT_EQ(obj->GetComponent<host::BoxCollider>()->size, host::Vector3(2, 3, 3));
  EXPECT_FALSE(obj->GetComponent<KVL::Outline1>()->GetEnabled());
  EXPECT_NEAR(obj->GetTransform()->GetLocalEulerAngles().x, 45, 1e-3);
  EXPECT_EQ(Calls(), std::vector<std::string>{"UI.ExploreCardPackageWnd.AddSpr(obj,pic_7)"});
}

}  // namespace
