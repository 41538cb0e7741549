/*
 * Follows a dropdown's selection through its caption, its change event and its expanded state. The
 * caption is attached before the options are added, so each change can be read from its text.
 */
#include "host/ui/Dropdown.h"

#include <vector>

#include "Ui_fixture.h"

namespace {

class DropdownTest : public uitest::UiTest {};

TEST_F(DropdownTest, SelectionIsClampedShownAndNotifiedOnChange) {
  auto go = Element("d", {100, 30}, {0, 0});
  auto d = go->AddComponent<host::Dropdown>();
  d->captionText = Element("Label", {100, 30}, {0, 0}, go)->AddComponent<host::Text>();
  std::vector<int> seen;
  d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  d->AddOptions({"A", "B", "C"});
  EXPECT_EQ(d->captionText->text, "A");
  d->SetValue(2);
  d->SetValue(2);
  // With three options 9 is clamped to 2, which is already selected, so nobody is notified; -1
  // becomes 0 and is reported. Adding the options showed "A" without a notification, so seen holds
  // just 2 and 0.
  d->SetValue(9);
  EXPECT_EQ(d->GetValue(), 2);
  EXPECT_EQ(d->captionText->text, "C");
  d->SetValue(-1);
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
  d->ClearOptions();
  EXPECT_TRUE(d->options.empty());
  EXPECT_EQ(d->captionText->text, "");
  EXPECT_FALSE(d->IsExpanded());
  d->OnPointerClick(std::make_shared<host::PointerEventData>());
  EXPECT_TRUE(d->IsExpanded());
}

}  // namespace
