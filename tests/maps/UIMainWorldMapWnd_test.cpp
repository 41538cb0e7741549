/*
 * Checks the coordinate text and the panel lookup of the world map window on a small object tree
 * built by hand. The fixture puts two panels and a text under BigMap/axes in place before the
 * window goes live, because the window finds them by name. The tests then call the window directly
 * and read back the text or the active flags, without running frames.
 */
#include "maps/UIMainWorldMapWnd.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/ui/Text.h"

namespace {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = host::GameObject::Create("UIMainWorldMapWnd");
    // The root stays off while the children and the component are added, so the window starts with
    // its whole tree in place.
    root->SetActive(false);
    for (const char* name : {"ShowMapBattle", "ShowCityBtn"}) {
      auto panel = host::GameObject::Create(name);
      panel->AddComponent<host::RectTransform>();
      panel->GetTransform()->SetParent(root->TransformPtr(), false);
    }
    auto big = host::GameObject::Create("BigMap");
    big->GetTransform()->SetParent(root->TransformPtr(), false);
    auto axes = host::GameObject::Create("axes");
    axes->GetTransform()->SetParent(big->TransformPtr(), false);
    text = axes->AddComponent<host::Text>();
    wnd = root->AddComponent<UIMainWorldMapWnd>();
    root->SetActive(true);
  }
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> root;
  std::shared_ptr<host::Text> text;
  std::shared_ptr<UIMainWorldMapWnd> wnd;
};

TEST_F(WindowTest, AxesShowTheIntegerMapCoordinatesAndAnyGivenText) {
  // x is cut to 12; z is negated and cut, so -40.2 reads as 40.
  wnd->SetAxes(host::Vector3{12.9f, 0, -40.2f});
  EXPECT_EQ("<b>12,40</b>", text->text);
  text->text = "touched";
  wnd->SetAxes(host::Vector3{12.1f, 5, -40.9f});  // same integers: the text is left alone
  EXPECT_EQ("touched", text->text);
  wnd->SetAxes(std::optional<std::string>("Hello"));
  EXPECT_EQ("Hello", text->text);
  wnd->SetAxes(std::optional<std::string>());
  EXPECT_EQ("", text->text);
  // After a free text the same integers must be written again, so the shortcut for unchanged
  // coordinates may not outlast a string.
  wnd->SetAxes(host::Vector3{12.1f, 5, -40.9f});
  EXPECT_EQ("<b>12,40</b>", text->text);
}

TEST_F(WindowTest, PanelsAreFoundByNameAndHidden) {
  ASSERT_NE(nullptr, wnd->ShowMapBattle);
  ASSERT_NE(nullptr, wnd->ShowCityBtn);
  wnd->HidePanels();
  EXPECT_FALSE(wnd->ShowMapBattle->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(wnd->ShowCityBtn->GetGameObject()->ActiveSelf());
}

}  // namespace
