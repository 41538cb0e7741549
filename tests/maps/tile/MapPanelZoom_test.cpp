/*
 * Tests zooming a map panel by wheel and by pinch, and dragging an object with the pointer. A zoom
 * step changes the panel's scale within Min and Max and moves its pivot to the pointer, so the
 * point under it stays put. The pinch needs the distance from the step before, kept in oldDistance
 * between calls to Step. Screen size, input and the canvas scaler are static state that the
 * fixture sets or resets around its tests.
 */
#include "maps/tile/MapPanelZoom.h"

#include <gtest/gtest.h>

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/object/Instantiate.h"
#include "host/object/Transform.h"
#include "host/scene/SceneBuilder.h"
#include "host/system/Application.h"
#include "host/system/Screen.h"
#include "maps/tile/RigFixture.h"
#include "ui/UICanves.h"

namespace {

using host::Vector3;

class PanelTest : public kvltest::RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    ASSERT_TRUE(lua->DoString(R"(UINewMapMiniWnd = { MouseScroll = function()
      calls[#calls + 1] = "MouseScroll" end })"));
    host::Screen::SetResolution(1920, 1080);
    panelGo = host::GameObject::Create("panel");
    rect = panelGo->AddComponent<host::RectTransform>();
    rect->SetSizeDelta({100, 100});
    move = panelGo->AddComponent<Move>();
    move->Min = {0.5f, 0.5f, 0.5f};
    move->Max = {2, 2, 2};
  }
  // Input, touches and the canvas scaler are cleared before the base fixture closes down, so that
  // a later test does not start with a held wheel or finger.
  void TearDown() override {
    UICanves::mCanvasScaler.reset();
    host::Input::Reset();
    host::TouchInput::Clear();
    RigFixture::TearDown();
  }
  static host::Touch T(float x, host::TouchPhase phase = host::TouchPhase::Moved) {
    host::Touch t;
    t.position = {x, 0};
    t.phase = phase;
    return t;
  }
  std::shared_ptr<host::GameObject> panelGo;
  std::shared_ptr<host::RectTransform> rect;
  std::shared_ptr<Move> move;
};

TEST_F(PanelTest, WheelClampsAtMaxWithoutMovingThePivotAndStillReports) {
  host::Application::Set("platform", "0");
  host::Input::SetAxis("Mouse ScrollWheel", 1);
  // The pointer is 50 pixels right of the screen centre. The scale goes from 1 to 1.1, and the
  // pivot moves by 50 / 100 / 1.1 = 0.4545, the pointer offset as a share of the panel's new
  // width.
  host::Input::SetMousePosition({960 + 50, 540, 0});
  move->Step();
  EXPECT_NEAR(1.1f, rect->GetLocalScale().x, 1e-5);
  EXPECT_NEAR(0.5f + 50 / 100.0f / 1.1f, rect->GetPivot().x, 1e-4);
  EXPECT_NEAR(50, rect->GetPosition().x, 1e-3);
  // One more step from 1.95 would pass 2, so the scale is set to the limit. The pivot must stay,
  // or the panel would slide while no longer growing. The script is told in both cases.
  rect->SetLocalScale({1.95f, 1.95f, 1.95f});
  host::Vector2 pivot = rect->GetPivot();
  move->Step();
  EXPECT_EQ(Vector3(2, 2, 2), rect->GetLocalScale());
  EXPECT_EQ(pivot, rect->GetPivot());
  EXPECT_EQ((std::vector<std::string>{"MouseScroll", "MouseScroll"}), Calls());
}

// A map panel under a UI root whose scaler halves the canvas.
constexpr const char* kScaledRoot = R"({
  "name": "UIRoot",
  "transform": {"localScale": [0.5, 0.5, 1]},
  "components": [{"type": "HostEngine.UI.CanvasScaler"}, {"type": "UICanves"}],
  "children": [{"name": "panel", "rectTransform": {"sizeDelta": [100, 100]},
                "components": [{"type": "Move", "fields": {"Min": [0.5, 0.5, 0.5],
                                                           "Max": [2, 2, 2]}}]}]
})";

TEST_F(PanelTest, ZoomAboutThePointerFollowsTheCanvasScale) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(kScaledRoot, "root", error);
  ASSERT_TRUE(desc) << error;
  auto original = host::SceneBuilder::BuildTemplate(*desc, "root", error);
  ASSERT_TRUE(original) << error;
  // The scaler is expected in the static pointer once the template has been instantiated, so the
  // live copy is tested and not the template.
  auto root = host::Instantiate(original);
  ASSERT_TRUE(UICanves::mCanvasScaler);
  auto panel = root->FindChild("panel");
  auto scaled = panel->GetComponent<Move>();
  auto* panelRect = dynamic_cast<host::RectTransform*>(panel->TransformPtr());
  ASSERT_TRUE(panelRect);
  // The scaler's object scale, whatever the scaler made of the screen, is the canvas scale.
  const Vector3 cs = UICanves::mCanvasScaler->TransformPtr()->GetLocalScale();
  // With a canvas scale of 1, a zoom that ignored the scale would pass as well.
  ASSERT_NE(1.0f, cs.x);
  const Vector3 world = panelRect->GetPosition();
  // Turns the panel's world position back into screen pixels, so the pointer lands 50 pixels to
  // the right of its pivot. The pivot result then equals the unscaled case, while the position
  // moves by 50 * cs.x.
  const float cx = 960 + world.x / cs.x;
  host::Application::Set("platform", "0");
  host::Input::SetAxis("Mouse ScrollWheel", 1);
  host::Input::SetMousePosition({cx + 50, 540, 0});
  scaled->Step();
  EXPECT_NEAR(1.1f, panelRect->GetLocalScale().x, 1e-5);
  EXPECT_NEAR(0.5f + 50 / 100.0f / 1.1f, panelRect->GetPivot().x, 1e-3);
  EXPECT_NEAR(world.x + 50 * cs.x, panelRect->GetPosition().x, 1e-2);  // screen pixels scaled
}

TEST_F(PanelTest, FirstPinchStepOnlyRecordsTheDistance) {
  host::TouchInput::SetTouches({T(0), T(100)});
  move->Step();  // -1 at start: the first step already scales by (d + 1) / height
  EXPECT_NEAR(1 + 101.0f / 1080, rect->GetLocalScale().x, 1e-4);
  EXPECT_EQ(100, move->oldDistance);
  // Lifting the fingers sets the distance to kIdle, which makes the next pinch record its starting
  // distance without scaling. Without that, the jump from 100 to 200 would be taken as a zoom.
  host::TouchInput::Clear();
  move->Step();
  EXPECT_EQ(Move::kIdle, move->oldDistance);
  float s = rect->GetLocalScale().x;
  host::TouchInput::SetTouches({T(0), T(200)});
  move->Step();
  EXPECT_EQ(s, rect->GetLocalScale().x);
  // The change is measured against the screen height and the current scale: (254 - 200) / 1080 =
  // 0.05, so the panel grows by 5 percent.
  host::TouchInput::SetTouches({T(0), T(254)});
  move->Step();
  EXPECT_NEAR(s + 54.0f / 1080 * s, rect->GetLocalScale().x, 1e-4);
  // Two resting fingers end the pinch just as lifting them does.
  host::TouchInput::SetTouches(
      {T(0, host::TouchPhase::Stationary), T(10, host::TouchPhase::Stationary)});
  move->Step();
  EXPECT_EQ(Move::kIdle, move->oldDistance);
}

}  // namespace

namespace {

// The pointer's screen position maps directly to a point on the plane, so (120, 45) becomes (120,
// 45, 0). Pressing down moves the object too, before any drag.
TEST(OnMouseDrag, FollowsThePointerOnTheRectanglesPlane) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto plane = host::GameObject::Create("plane");
  plane->AddComponent<host::RectTransform>();
  auto go = host::GameObject::Create("dragged");
  auto drag = go->AddComponent<OnMouseDrag>();
  drag->tran = plane->GetTransform();
  engine.Frame(0.02);  // start: move defaults to its own transform
  auto e = std::make_shared<host::PointerEventData>();
  e->position = {120, 45};
  drag->OnDrag(e);
  EXPECT_EQ(Vector3(120, 45, 0), go->GetTransform()->GetPosition());
  e->position = {7, 8};
  drag->OnPointerDown(e);
  EXPECT_EQ(Vector3(7, 8, 0), go->GetTransform()->GetPosition());
}

}  // namespace
