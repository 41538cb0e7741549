/*
 * Checks that an input field reports text changes and follows focus: setting the same text twice
 * notifies once, a pointer press gives focus, and DeactivateInputField takes it away.
 */
#include "host/ui/InputField.h"

#include "Ui_fixture.h"

namespace {

class InputFieldTest : public uitest::UiTest {};

TEST_F(InputFieldTest, PressFocusesAndListenersHearOnlyChanges) {
  auto field = Element("f", {100, 30}, {0, 0})->AddComponent<host::InputField>();
  int changes = 0;
  field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
  field->SetText("a");
  field->SetText("a");
  EXPECT_EQ(changes, 1);
  field->OnPointerDown(std::make_shared<host::PointerEventData>());
  EXPECT_TRUE(field->isFocused());
  field->DeactivateInputField();
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
