/*
 * Feeds timed pointer taps to an input field and checks when its focus is kept or dropped. The
 * fixture builds the field while inactive, so the added component wakes with its field and
 * placeholder in place; the log lines tell which gesture was seen.
 */
#include "ui/UIInputField.h"

#include "Widget_fixture.h"
#include "host/system/LogCapture.h"

namespace {

class UIInputFieldTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto go = Element("input", {200, 40}, {0, 0});
    go->SetActive(false);
    field = go->AddComponent<host::InputField>();
    placeholder = Element("Placeholder", {200, 40}, {0, 0}, go, false)->AddComponent<host::Text>();
    go->AddComponent<UIInputField>();
    go->SetActive(true);
    engine.Frame(0.02);  // Start adds the press and release entries
  }
  void Tap(double hold) {
    pointer.Press(Screen({0, 0}));
    Advance(hold);
    pointer.Release(Screen({0, 0}));
  }
  std::shared_ptr<host::InputField> field;
  std::shared_ptr<host::Text> placeholder;
};

TEST_F(UIInputFieldTest, DoubleTapDropsTheFocusAndASingleTapKeepsIt) {
  host::LogCapture log(true);
  Tap(0.1);
  EXPECT_TRUE(field->isFocused());  // the press focused it
  Advance(0.1);
  EXPECT_FALSE(placeholder->GetEnabled());
  Tap(0.1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(log.Count(host::LogType::Log, "双击触发"), 1u);
  // After a full second the next tap is not paired with the one before, so it counts as a single
  // tap.
  Advance(1.0);
  Tap(0.1);
  Advance(1.0);
  EXPECT_TRUE(field->isFocused());
}

TEST_F(UIInputFieldTest, LongPressDropsTheFocusDuringTheHold) {
  host::LogCapture log(true);
  field->ActivateInputField();
  pointer.Press(Screen({0, 0}));
  Advance(0.6);
  // Checked before the release: 0.6 s of holding is enough by itself.
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(log.Contains(host::LogType::Log, "长按触发"));
  pointer.Release(Screen({0, 0}));
}

}  // namespace
