/*
 * Checks the press bounce on a button inside a scroll view, and that a drag begun on the button
 * scrolls the list without counting as a click. Install adds the effect with its fields set, a
 * frame lets it start, and pointer events then drive the scale or the scroll.
 */
#include "ui/buttonScale.h"

#include "Widget_fixture.h"
#include "host/ui/EventTrigger.h"
#include "ui/EventTriggerListener.h"

namespace {

class ButtonScaleTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto view = Element("view", {400, 400}, {0, 0});
    scroll = view->AddComponent<host::ScrollRect>();
    scroll->content =
        Element("Content", {400, 1000}, {0, 0}, view, false)->GetComponent<host::RectTransform>();
    // No bounds or spring back, so the content can move by exactly the dragged distance.
    scroll->movementType = host::ScrollRect::MovementType::Unrestricted;
    btnGo = Element("btn", {100, 100}, {0, 0}, scroll->content->GetGameObject());
    button = btnGo->AddComponent<host::Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  // As a template gives it: the fields are set before the component wakes.
  std::shared_ptr<buttonScale> Install() {
    btnGo->SetActive(false);
    auto effect = btnGo->AddComponent<buttonScale>();
    effect->objBtn = btnGo;
    effect->objDoScale = btnGo;
    effect->objScrollRect = scroll->GetGameObject();
    btnGo->SetActive(true);
    return effect;
  }
  float Scale() const { return btnGo->GetTransform()->GetLocalScale().x; }

  std::shared_ptr<host::ScrollRect> scroll;
  std::shared_ptr<host::GameObject> btnGo;
  std::shared_ptr<host::Button> button;
  int clicks = 0;
};

TEST_F(ButtonScaleTest, PressAndReleaseBounce) {
  Install();
  engine.Frame(0.01);  // Start installs the effect
  ASSERT_TRUE(btnGo->GetComponent<host::EventTrigger>());
  pointer.Press(Screen({0, 0}));
  // A very short frame opens each stage and the next one lands on its end value: 0.95 on press,
  // then 1.11, 0.97 and 1.0 after release.
  engine.Frame(0.005);
  engine.Frame(0.01);
  EXPECT_FLOAT_EQ(Scale(), 0.95f);
  pointer.Release(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  engine.Frame(0.001);
  engine.Frame(0.06);
  EXPECT_FLOAT_EQ(Scale(), 1.11f);
  engine.Frame(0.001);
  engine.Frame(0.09);
  EXPECT_FLOAT_EQ(Scale(), 0.97f);
  engine.Frame(0.001);
  engine.Frame(0.1);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonScaleTest, DragScrollsTheListAndTheReleaseDoesNotClick) {
  auto effect = Install();
  engine.Frame(0.01);
  pointer.Press(Screen({0, 0}));
  pointer.Move(Screen({0, 20}));
  pointer.Move(Screen({0, 60}));
  // The first move to 20 starts the drag without scrolling, so the content travels 60 - 20 = 40.
  EXPECT_EQ(scroll->content->GetAnchoredPosition().y, 40);
  effect->OnPointerUp(pointer.Data());  // the release of a drag
  // Disabling the button before the real release keeps that release from clicking; it is enabled
  // again once the release is done.
  EXPECT_FALSE(button->GetEnabled());
  pointer.Release(Screen({0, 60}));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->GetEnabled());
  EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ButtonScaleTest, AnEventTriggerAlreadyThereMeansNoEffect) {
  EventTriggerListener::GetListener(btnGo);
  Install();
  engine.Frame(0.01);
  // The listener counts as an EventTrigger, so the effect adds none of its own and the press
  // leaves the scale at 1.
  EXPECT_EQ(btnGo->GetComponents<host::EventTrigger>().size(), 1u);
  pointer.Press(Screen({0, 0}));
  engine.Frame(0.005);
  engine.Frame(0.02);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
