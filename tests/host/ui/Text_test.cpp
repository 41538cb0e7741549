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
  EXPECT_FLOAT_EQ(t->GetPreferredWidth(), 22);
  EXPECT_FLOAT_EQ(t->GetPreferredHeight(), 48);
  auto fit = go->AddComponent<host::ContentSizeFitter>();
  fit->horizontalFit = host::ContentSizeFitter::FitMode::PreferredSize;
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
