// Name plates: the bar's floor, the trailing bar and removal.
#include "battle/scene/UIBattleHPWnd.h"

#include <gtest/gtest.h>

#include "battle/scene/BattleTestScene.h"
#include "host/object/Instantiate.h"
#include "host/scene/SceneBuilder.h"
#include "host/system/LogCapture.h"
#include "util/Map2DCamera.h"

namespace {

// Adds plates to the shared scene. Tests call the scene's Step directly to place them, or Run to
// let time move the bars.
class UIBattleHPWndTest : public battletest::BattleTestScene {
 protected:
  // Both camera references are static, so they are dropped here, before the base releases the
  // engine; otherwise a later test would place its plates through this test's camera.
  void TearDown() override {
    Map2DCamera::Cam.reset();
    BattleSceneSys::WindowCamera.reset();
    BattleTestScene::TearDown();
  }
  // Builds a plate with both bars full and enters it in PlayerUIList under its position, where the
  // scene looks for it. Starting at 1 gives the trailing bar a known distance to fall.
  std::shared_ptr<UIBattleHPWnd> Plate(int position) {
    auto go = host::GameObject::Create("plate");
    Node("HPSlider", go)->AddComponent<host::Slider>()->SetValue(1);
    Node("HPSliderH", go)->AddComponent<host::Slider>()->SetValue(1);
    auto plate = go->AddComponent<UIBattleHPWnd>();
    plate->InitData(position);
    scene->PlayerUIList[position] = plate;
    return plate;
  }
};

// A share above zero but under a tenth is drawn as a tenth, so a troop that is still alive never
// shows an empty bar.
TEST_F(UIBattleHPWndTest, SmallSharesShowATenth) {
  auto plate = Plate(1);
  struct Row {
    float in, shown;
  };
  // 0.05 is raised to 0.1, 0 stays 0, and from 0.1 upwards the share is shown unchanged.
  for (Row r : {Row{0.05f, 0.1f}, Row{0, 0}, Row{0.1f, 0.1f}, Row{0.5f, 0.5f}}) {
    plate->SetHP(r.in);
    EXPECT_FLOAT_EQ(plate->mHPSlider->GetValue(), r.shown) << r.in;
  }
}

// The trailing bar falls from 1 to 0.4, which takes 0.6 s. After 0.3 s it stands near 0.7, and the
// 0.03 tolerance allows for one 0.02 s frame more or less.
TEST_F(UIBattleHPWndTest, TrailingBarFollowsAtOnePerSecondAndStops) {
  auto plate = Plate(1);
  plate->SetHP(0.4f);
  Run(0.3);
  EXPECT_NEAR(plate->mHPSliderH->GetValue(), 0.7f, 0.03f);
  // At 0.7 s in total an unchecked fall would have reached 0.3, so reading 0.4 shows that the bar
  // stops at its target.
  Run(0.4);
  EXPECT_FLOAT_EQ(plate->mHPSliderH->GetValue(), 0.4f);
  Run(0.5);
  EXPECT_FLOAT_EQ(plate->mHPSliderH->GetValue(), 0.4f);
}

// JDie leaves the plate in PlayerUIList, while Die takes it out.
TEST_F(UIBattleHPWndTest, DieRemovesTheEntryAndAMissingOneIsAnError) {
  auto plate = Plate(3);
  plate->JDie();
  EXPECT_EQ(scene->PlayerUIList.count(3), 1u);
  plate->Die();
  EXPECT_EQ(scene->PlayerUIList.count(3), 0u);
  host::LogCapture log(true);
  auto again = Plate(4);
  // The entry is erased by hand so that Die finds nothing under 4 and logs the error with that
  // position.
  scene->PlayerUIList.erase(4);
  again->Die();
  EXPECT_TRUE(log.Contains(host::LogType::Error, "id error = 4"));
}

// With two troops and one plate, Step logs a warning about the mismatch; the second plate makes
// the counts agree and placing goes ahead.
TEST_F(UIBattleHPWndTest, PlatesArePlacedOnlyWhenEveryTroopHasOne) {
  AddTroop(1, 500);
  AddTroop(4, 500);
  auto plate = Plate(1);
  host::LogCapture log(true);
  scene->Step();
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "模型人物不匹配"));
  auto p2 = Plate(4);
  // The depth of 7 is set beforehand to show that placing changes x and y but keeps the plate's
  // own z.
  plate->TransformPtr()->SetPosition({0, 0, 7});
  scene->Step();
  EXPECT_FLOAT_EQ(plate->TransformPtr()->GetPosition().z, 7);
  EXPECT_NE(plate->TransformPtr()->GetPosition().x, p2->TransformPtr()->GetPosition().x);
}

// The window layer's 2D camera as the map window's content carries it.
constexpr const char* kMapCamera = R"({
  "name": "Map2DCamera",
  "components": [
    {"type": "HostEngine.Camera", "fields": {"orthographic": true, "orthographicSize": 3}},
    {"type": "Map2DCamera"}
  ]
})";

TEST_F(UIBattleHPWndTest, PlatesAreSeenThroughTheWindowLayersCamera) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(kMapCamera, "camera", error);
  ASSERT_TRUE(desc) << error;
  auto original = host::SceneBuilder::BuildTemplate(*desc, "camera", error);
  ASSERT_TRUE(original) << error;
  auto camGo = host::Instantiate(original);
  // Moving the camera far from the origin makes its world points differ clearly from raw screen
  // points, which the last check relies on.
  camGo->TransformPtr()->SetPosition({100, 50, -10});
  Run(0.02);  // the camera publishes itself on its first frame
  ASSERT_TRUE(Map2DCamera::Cam);

  // Must come after the frame in which the camera publishes itself, since the scene's window
  // camera is then expected to be that same one.
  scene->InitData(MakeWindow(), nullptr);
  EXPECT_EQ(Map2DCamera::Cam, BattleSceneSys::WindowCamera.lock());
  scene->majorDoorplateOffsetsSelf = {0.5f, 0.25f, 0};
  auto troop = AddTroop(1, 500);
  auto plate = Plate(1);
  plate->TransformPtr()->SetPosition({0, 0, 7});
  scene->Step();

  // Rebuilds the expected place step by step: anchor in the world, to the screen through the scene
  // camera, then into the window layer through the 2D camera. The offset is added at the end, in
  // window units.
  const host::Vector3 anchor =
      troop->mObjHero->FindChild("New SkeletonAnimation/1")->TransformPtr()->GetPosition();
  const host::Vector3 screen = scene->ScenesCamera()->WorldToScreenPoint(anchor);
  const host::Vector3 want = Map2DCamera::Cam->ScreenToWorldPoint(screen);
  const host::Vector3 at = plate->TransformPtr()->GetPosition();
  EXPECT_NEAR(want.x + 0.5f, at.x, 1e-3f);
  EXPECT_NEAR(want.y + 0.25f, at.y, 1e-3f);
  EXPECT_FLOAT_EQ(7, at.z);
  EXPECT_GT(std::abs(at.x - screen.x), 1.0f);  // not the raw screen point
}

// A floating text's label follows its rising carrier through the same window camera.
TEST_F(UIBattleHPWndTest, FloatingTextsAreSeenThroughTheWindowLayersCamera) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(kMapCamera, "camera", error);
  ASSERT_TRUE(desc) << error;
  auto original = host::SceneBuilder::BuildTemplate(*desc, "camera", error);
  ASSERT_TRUE(original) << error;
  auto camGo = host::Instantiate(original);
  camGo->TransformPtr()->SetPosition({100, 50, -10});
  Run(0.02);
  ASSERT_TRUE(Map2DCamera::Cam);

  auto window = MakeWindow();
  scene->InitData(window, nullptr);
  // Floating texts use the window's own offset, whereas plates use the one on the scene.
  window->majorDoorplateOffsetsSelf = {0.5f, 0.25f, 0};
  AddTroop(1, 500);
  window->ShowText(1, "-5", 0);
  ASSERT_EQ(1u, window->mUIlist.size());
  Run(0.5);  // halfway up its rise
  // An explicit Step puts the label at the carrier's present height, so both are compared at the
  // same moment.
  window->Step();
  const host::Vector3 carrier = window->mObjlist[0]->TransformPtr()->GetPosition();
  const host::Vector3 screen = scene->ScenesCamera()->WorldToScreenPoint(carrier);
  const host::Vector3 want = Map2DCamera::Cam->ScreenToWorldPoint(screen);
  const host::Vector3 at = window->mUIlist[0]->TransformPtr()->GetPosition();
  EXPECT_NEAR(want.x + 0.5f, at.x, 1e-3f);
  EXPECT_NEAR(want.y + 0.25f, at.y, 1e-3f);
  EXPECT_GT(std::abs(at.x - screen.x), 1.0f);  // not the raw screen point
}

// Each plate sits over its own troop's anchor, moved by the offset, at its own depth.
TEST_F(UIBattleHPWndTest, EachPlateSitsOverItsOwnTroopAtTheOffset) {
  auto self = AddTroop(1, 500);
  auto other = AddTroop(4, 500);
  // The z of 40 is there to be ignored: the plates must keep depths 7 and -3.
  scene->majorDoorplateOffsetsSelf = {3, -2, 40};
  auto p1 = Plate(1);
  auto p4 = Plate(4);
  p1->TransformPtr()->SetPosition({0, 0, 7});
  p4->TransformPtr()->SetPosition({0, 0, -3});
  scene->Step();
  struct Row {
    std::shared_ptr<BattleRole> role;
    std::shared_ptr<UIBattleHPWnd> plate;
    float z;
  };
  for (const Row& r : {Row{self, p1, 7}, Row{other, p4, -3}}) {
    auto anchor = r.role->mObjHero->FindChild("New SkeletonAnimation/1");
    ASSERT_TRUE(anchor);
    // The expected point comes from the scene's own WindowPointOver, so this test checks the
    // choice of anchor, the offset and the depth, and leaves the projection to the camera tests.
    const host::Vector3 at = BattleSceneSys::WindowPointOver(scene->ScenesCamera(),
                                                             anchor->TransformPtr()->GetPosition());
    const host::Vector3 got = r.plate->TransformPtr()->GetPosition();
    EXPECT_FLOAT_EQ(got.x, at.x + 3);
    EXPECT_FLOAT_EQ(got.y, at.y - 2);
    EXPECT_FLOAT_EQ(got.z, r.z);
  }
  // The two troops stand apart, so the check above tells the plates apart.
  EXPECT_NE(p1->TransformPtr()->GetPosition().x, p4->TransformPtr()->GetPosition().x);
}

}  // namespace
