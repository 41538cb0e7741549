/*
 * Checks a component that rewrites the text of the label beside it: spaces become no-break spaces,
 * and a bracketed token that would be split by the line end is moved to a new line. Label must run
 * first, since it fixes the width that decides where lines end.
 */
#include "ui/NonBreakingSpaceTextComponent.h"

#include "Widget_fixture.h"

namespace {

class NonBreakingSpaceTextComponentTest : public widgettest::WidgetTest {
 protected:
  // A 10-pixel font: lower-case letters advance 5.5, "[" and "]" 3.
  std::shared_ptr<host::Text> Label(float width) {
    auto go = Element("label", {width, 100}, {0, 0}, nullptr, false);
    text = go->AddComponent<host::Text>();
    text->fontSize = 10;
    comp = go->AddComponent<NonBreakingSpaceTextComponent>();
    return text;
  }
  std::shared_ptr<host::Text> text;
  std::shared_ptr<NonBreakingSpaceTextComponent> comp;
};

TEST_F(NonBreakingSpaceTextComponentTest, SpacesBecomeNoBreakSpaces) {
  Label(500)->SetText("two words");
  EXPECT_EQ(text->text, "two\u00A0words");
}

TEST_F(NonBreakingSpaceTextComponentTest, TokenSplitByALineBreakMovesToANewLine) {
  Label(60);
  // The letters take 7 x 5.5 = 38.5 and the token 3 + 22 + 3 = 28, together more than 60, so the
  // token is moved as a whole.
  text->SetText("aaaaaaa [bbbb]");
  EXPECT_EQ(text->text, "aaaaaaa\u00A0\n[bbbb]");
  EXPECT_EQ(comp->InitText(), "aaaaaaa\u00A0[bbbb]");
}

TEST_F(NonBreakingSpaceTextComponentTest, TokenThatFitsKeepsItsPlace) {
  Label(500)->SetText("a [b]");
  EXPECT_EQ(text->text, "a\u00A0[b]");
}

TEST_F(NonBreakingSpaceTextComponentTest, SeveralTokensEndWithoutRunawayInsertions) {
  Label(40);
  // Each token is 28 wide, so two never share a line of 40.
  text->SetText("[aaaa] [bbbb] [cccc]");
  std::string out = text->text;
  EXPECT_EQ(out.find("\n\n"), std::string::npos);
  int breaks = 0;
  for (char c : out) breaks += c == '\n';
  EXPECT_LE(breaks, 3);
}

TEST_F(NonBreakingSpaceTextComponentTest, DisablingRemembersTheProcessedForm) {
  Label(60);
  text->SetText("aaaaaaa [bbbb]");
  const std::string processed = text->text;
  comp->SetEnabled(false);
  comp->SetEnabled(true);
  text->SetText("other");
  // This is the text with its spaces already replaced; setting it must still give the form with
  // the line break.
  text->SetText("aaaaaaa\u00A0[bbbb]");
  EXPECT_EQ(text->text, processed);
}

}  // namespace
