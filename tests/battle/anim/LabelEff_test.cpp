// Counting number label: ten passes for a rise of 100, eleven for 105, and odd values.
#include "battle/anim/LabelEff.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/object/Engine.h"

namespace label_eff_test_local {
namespace {

// Follows a number label from one value to the next. SetText shows either the final text at once
// or the first step of a count, and engine frames then add the remaining steps while Watch
// collects each change of text.
struct Fixture {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> go = host::GameObject::Create("num");
  std::shared_ptr<host::Text> text = go->AddComponent<host::Text>();
  std::shared_ptr<LabelEff> label = go->AddComponent<LabelEff>();
  // Distinct values the label shows until it settles.
  std::vector<std::string> Watch() {
    std::vector<std::string> seen{text->text};
    for (int i = 0; i < 200; ++i) {
      engine.Frame(0.01);
      if (text->text != seen.back()) seen.push_back(text->text);
    }
    return seen;
  }
};

TEST(LabelEff, CountsTheRiseInTenthsAndEndsOnTheValue) {
  struct Row {
    const char* to;
    size_t passes;
  };
  // From 0 to 100 the step is 10, giving 10, 20 up to 100. 105 also steps by 10 and needs an
  // eleventh pass for the last 5. A rise of 5 has a tenth below one, so it steps by 1.
  for (Row r : {Row{"100", 10}, Row{"105", 11}, Row{"5", 5}}) {
    Fixture f;
    f.label->SetText("0");
    EXPECT_EQ(f.text->text, "0");
    f.label->SetText(r.to);
    auto seen = f.Watch();
    EXPECT_EQ(seen.size(), r.passes) << r.to;
    EXPECT_EQ(seen.back(), r.to);
    EXPECT_EQ(f.label->nextstr, r.to);
  }
}

TEST(LabelEff, FallsAndTextsThatAreNotNumbersShowAtOnce) {
  for (const char* v : {"3", "abc", "12.5"}) {
    Fixture f;
    f.label->SetText("50");
    f.label->SetText(v);
    EXPECT_EQ(f.text->text, v);
  }
}

TEST(LabelEff, ShownTextThatIsNotANumberCountsFromZero) {
  Fixture f;
  // Text that can't be read counts as 0, so the first step toward 20 is 2.
  f.text->text = "--";
  f.label->SetText("20");
  EXPECT_EQ(f.text->text, "2");
  EXPECT_EQ(f.Watch().back(), "20");
}

}  // namespace
}  // namespace label_eff_test_local
