/*
 * Covers text measurement, fields set by name through the type registry, and line breaking. The
 * expected numbers rest on the font model, in which advances and line heights scale with fontSize,
 * so no real font is measured. Line breaks are read back as the index at which each line starts.
 */
#include "host/ui/Text.h"

#include "Ui_fixture.h"
#include "host/object/TypeRegistry.h"

namespace {

class TextTest : public uitest::UiTest {};

TEST_F(TextTest, PreferredSizeFromTheFontModelAndFitter) {
  auto go = Element("label", {10, 10}, {0, 0});
  auto t = go->AddComponent<host::Text>();
  t->fontSize = 20;
  t->text = "ab\nW";
  // The widest line counts: "ab" is two letters of 0.55 * 20 = 11 each. The height is two lines of
  // 24.
  EXPECT_FLOAT_EQ(t->GetPreferredWidth(), 22);
  EXPECT_FLOAT_EQ(t->GetPreferredHeight(), 48);
  auto fit = go->AddComponent<host::ContentSizeFitter>();
  fit->horizontalFit = host::ContentSizeFitter::FitMode::PreferredSize;
  // Only the horizontal fit is set, so the width becomes 22 while the height keeps its 10.
  fit->SetLayout();
  auto size = go->GetComponent<host::RectTransform>()->GetSizeDelta();
  EXPECT_FLOAT_EQ(size.x, 22);
  EXPECT_FLOAT_EQ(size.y, 10);
}

TEST_F(TextTest, EditorFieldsAreSetByName) {
  auto* type = host::TypeRegistry::Instance().FindComponent("HostEngine.UI.Text");
  ASSERT_NE(type, nullptr);
  auto go = Element("label", {10, 10}, {0, 0});
  auto t = go->AddComponent<host::Text>();
  std::string error;
  ASSERT_TRUE(type->FindField("text")->setValue(*t, "hello", error)) << error;
  // The enum field takes its number, and 4 must arrive as MiddleCenter.
  ASSERT_TRUE(type->FindField("alignment")->setValue(*t, 4, error)) << error;
  ASSERT_TRUE(type->FindField("color")->setValue(*t, nlohmann::json::array({1, 0, 0, 1}), error));
  EXPECT_EQ(t->text, "hello");
  EXPECT_EQ(t->alignment, host::TextAnchor::MiddleCenter);
  EXPECT_EQ(t->color, host::Color::Red());
  for (const char* name : {"Button", "Image", "RawImage", "Canvas", "CanvasGroup", "CanvasScaler",
                           "EventSystem", "ContentSizeFitter", "GradientEffect"})
    EXPECT_NE(host::TypeRegistry::Instance().FindComponent(name), nullptr) << name;
}

}  // namespace

namespace {

class TextLayoutTest : public uitest::UiTest {};

TEST_F(TextLayoutTest, LinesBreakAtSpacesButNotAtNoBreakSpaces) {
  auto t = Element("t", {40, 100}, {0, 0})->AddComponent<host::Text>();
  t->fontSize = 10;  // lower-case letters advance 5.5
  int notices = 0;
  t->RegisterDirtyVerticesCallback([&] { ++notices; });
  t->SetText("aaaa bbbb cccc");
  // A word is 4 * 5.5 = 22 wide, so two words need over 40 and each line takes one. The space
  // stays with the line it ends, which puts the next starts at 5 and 10.
  EXPECT_EQ(t->GetLayoutLineStarts(), (std::vector<int>{0, 5, 10}));
  t->SetText("aaaa\u00A0bbbb");  // no break opportunity: the word breaks where it overflows
  auto starts = t->GetLayoutLineStarts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_GT(starts[1], 5);
  t->SetText("aaaa\u00A0bbbb");
  EXPECT_EQ(notices, 2);  // unchanged text raises no notice
  // The newline at index 1 ends the first line, so the second starts at 2 although both would fit
  // on one.
  t->SetText("a\nb");
  EXPECT_EQ(t->GetLayoutLineStarts(), (std::vector<int>{0, 2}));
}

}  // namespace
