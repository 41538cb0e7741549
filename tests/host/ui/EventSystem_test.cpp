/*
 * Checks which EventSystem is current and what a screen point hits. Raycasts look at the graphics
 * under the point, drop those that are switched off or blocked by a group, and return the rest
 * with the topmost first. The fixture's canvas fills an 800x600 screen, so an element at offset
 * (x, y) is centred on (400 + x, 300 + y).
 */
#include "host/ui/EventSystem.h"

#include "Ui_fixture.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"

namespace {

using host::EventSystem;

class EventSystemTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, so the shared UI state is in place before this test adds
    // its event system.
    UiTest::SetUp();
    es = host::GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  std::shared_ptr<EventSystem> es;
};

TEST_F(EventSystemTest, CurrentIsTheLastEnabled) {
  EXPECT_EQ(EventSystem::Current(), es);
  auto other = host::GameObject::Create("es2")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::Current(), other);
  // Disabling the current system hands the role back to the one enabled before it.
  other->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), es);
}

TEST_F(EventSystemTest, RayCastHitsOnlyActiveTargetsInsideTheirRectangle) {
  // Screen 800x600: the element's centre sits at (400 + 100, 300).
  auto img = Element("img", {100, 50}, {100, 0})->AddComponent<host::Image>();
  struct Row {
    host::Vector2 p;
    // The 100x50 image spans x 450 to 550 and y 275 to 325, so (451, 276) is just inside and (449,
    // 300) just outside.
    bool hit;
  } rows[] = {{{500, 300}, true}, {{451, 276}, true}, {{449, 300}, false}, {{500, 330}, false}};
  for (const auto& r : rows) {
    es->SetPointerPosition(r.p);
    EXPECT_EQ(es->IsPointerOverGameObject(), r.hit) << r.p.x << "," << r.p.y;
  }
  es->SetPointerPosition({500, 300});
  // From here on each switch is turned off alone and restored, with the pointer kept at the
  // image's centre.
  img->raycastTarget = false;
  EXPECT_FALSE(es->IsPointerOverGameObject());
  img->raycastTarget = true;
  img->SetEnabled(false);
  EXPECT_FALSE(es->IsPointerOverGameObject());
  img->SetEnabled(true);
  img->GetGameObject()->SetActive(false);
  EXPECT_FALSE(es->IsPointerOverGameObject());
  img->GetGameObject()->SetActive(true);
  canvasObject->AddComponent<host::CanvasGroup>()->blocksRaycasts = false;
  EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, GraphicsOutsideACanvasAreNotHit) {
  auto go = host::GameObject::Create("loose");
  // The rectangle is large enough to cover the point, so the missing canvas is the reason for the
  // empty result.
  go->AddComponent<host::RectTransform>()->SetSizeDelta({10000, 10000});
  go->AddComponent<host::Image>();
  EXPECT_TRUE(EventSystem::RaycastAll({0, 0}).empty());
}

TEST_F(EventSystemTest, HitsAreOrderedTopmostFirst) {
  auto back = Element("back", {200, 200}, {0, 0});
  back->AddComponent<host::Image>();
  auto front = Element("front", {200, 200}, {0, 0});
  front->AddComponent<host::Image>();
  auto popupRoot = Element("popup", {200, 200}, {0, 0});
  auto pc = popupRoot->AddComponent<host::Canvas>();
  pc->overrideSorting = true;
  pc->sortingOrder = 5;
  auto popup = Element("popupImage", {20, 20}, {0, 0}, popupRoot);
  popup->AddComponent<host::Text>();
  auto hits = EventSystem::RaycastAll({400, 300});
  // The popup's root has no graphic and is not a hit itself, which leaves three. The popup wins
  // through its canvas's order of 5; front beats back because it was added later under the same
  // parent.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject, popup);
  EXPECT_EQ(hits[1].gameObject, front);
  EXPECT_EQ(hits[2].gameObject, back);
}

}  // namespace
