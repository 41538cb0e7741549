/*
 * Sends hand-made pointer events to a swipeable list item and checks what it reports and where it
 * comes to rest. The fixture ties the item to a real ScrollRect and to two vectors that record
 * swipes and clicks, so a test plays begin, drag and end in that order and then reads the vectors
 * and the local position. State that no callback shows, such as moevebl and slide, is read
 * directly. One further test runs a label through engine frames and checks when its image is
 * enabled.
 */
#include "maps/tile/MoveItemClick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/ui/UiTypes.h"
#include "maps/tile/NewMapMiniTextShow.h"

namespace {

using host::Vector2;

std::shared_ptr<host::PointerEventData> Delta(Vector2 d) {
  auto e = std::make_shared<host::PointerEventData>();
  e->delta = d;
  return e;
}

class ItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::RegisterUiTypes();
    list = host::GameObject::Create("list")->AddComponent<host::ScrollRect>();
    itemGo = host::GameObject::Create("item");
    item = itemGo->AddComponent<MoveItemClick>();
    item->InitData(
        4,
        [this](int32_t i, bool up, std::shared_ptr<host::GameObject>) {
          swipes.push_back(std::to_string(i) + (up ? " up" : " down"));
        },
        list, [this](int32_t i) { clicks.push_back(i); });
  }
  // Plays one whole gesture from a chosen height. Only the drag step moves the item, although the
  // begin event carries the same delta: Swipe(2, -8.5f) ends at 2 - 8.5 = -6.5, not 8.5 lower
  // still.
  void Swipe(float fromY, float dy) {
    itemGo->GetTransform()->SetLocalPosition({0, fromY, 0});
    item->OnBeginDrag(Delta({0, dy}));
    item->OnDrag(Delta({0, dy}));
    item->OnEndDrag(Delta({0, 0}));
  }
  // Declared above the object handles, so it is constructed before them and destroyed after them.
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::ScrollRect> list;
  std::shared_ptr<host::GameObject> itemGo;
  std::shared_ptr<MoveItemClick> item;
  std::vector<std::string> swipes;
  std::vector<int32_t> clicks;
};

TEST_F(ItemTest, VerticalTestIsStrictlyAboveFortyFiveDegrees) {
  auto at = [](float deg) {
    // 57.29578 is 180 / pi. At 40 degrees the vector is about (7.7, 6.4), so x outweighs y; at 50
    // degrees the two swap. The -130 case has both components negative and shows that signs don't
    // matter.
    float r = deg / 57.29578f;
    return Vector2(std::cos(r) * 10, std::sin(r) * 10);
  };
  EXPECT_FALSE(MoveItemClick::IsVertical(at(40)));
  EXPECT_TRUE(MoveItemClick::IsVertical(at(50)));
  EXPECT_TRUE(MoveItemClick::IsVertical(at(-130)));
  EXPECT_FALSE(MoveItemClick::IsVertical({1, 1}));
}

TEST_F(ItemTest, SwipeFromTheUpperRestNeedsMoreThanTheTriggerDistance) {
  // Exactly 8 is not enough: nothing is reported and the item goes back to 2. With 8.5 the swipe
  // counts. The third swipe would reach -15 + 30 = 15 and is held at 2.
  Swipe(2, -8);
  EXPECT_TRUE(swipes.empty());
  EXPECT_EQ(2, itemGo->GetTransform()->GetLocalPosition().y);
  Swipe(2, -8.5f);
  EXPECT_EQ((std::vector<std::string>{"4 down"}), swipes);
  EXPECT_EQ(-6.5f, itemGo->GetTransform()->GetLocalPosition().y);
  Swipe(-15, 30);  // limited to the upper rest
  EXPECT_EQ((std::vector<std::string>{"4 down", "4 up"}), swipes);
  EXPECT_EQ(2, itemGo->GetTransform()->GetLocalPosition().y);
}

TEST_F(ItemTest, FastListTakesTheDragAndATapDuringItReportsNothing) {
  // At this speed the list keeps the gesture even though the delta is purely vertical, which would
  // otherwise start a swipe.
  list->SetVelocity({80, 0});
  itemGo->GetTransform()->SetLocalPosition({0, 2, 0});
  item->OnBeginDrag(Delta({0, -10}));
  EXPECT_FALSE(item->moevebl);
  EXPECT_TRUE(item->slide);
  item->OnPointerClick(Delta({0, 0}));
  EXPECT_TRUE(clicks.empty());
  // The tap before this one was swallowed as part of the drag and used up that state, so this one
  // reports index 4.
  item->OnPointerClick(Delta({0, 0}));
  EXPECT_EQ((std::vector<int32_t>{4}), clicks);
}

TEST_F(ItemTest, ListEndingADragEndsTheItemsSwipeAfterInitDataNew) {
  auto kvl = host::GameObject::Create("kvl")->AddComponent<KVLScrollRect>();
  item->InitDataNew(7, {}, kvl, {});
  EXPECT_EQ(item->index, 7);
  EXPECT_EQ(item->mscrollRect, kvl);
  item->begindrag = {3, 4};
  item->moevebl = true;
  item->slide = true;
  kvl->StopMovement();  // the do-nothing callbacks leave the swipe alone
  EXPECT_TRUE(item->moevebl);
  kvl->OnEndDrag(Delta({0, 0}));
  EXPECT_FALSE(item->moevebl);
  EXPECT_FALSE(item->slide);
  EXPECT_EQ(item->begindrag.x, 0);
  EXPECT_EQ(item->begindrag.y, 0);
  host::Object::DestroyImmediate(item->GetGameObject());
  kvl->OnEndDrag(Delta({0, 0}));  // a destroyed item is skipped
}

TEST(NewMapMiniTextShow, CornersCountAsInside) {
  host::RegisterUiTypes();
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto lo = host::GameObject::Create("bl"), hi = host::GameObject::Create("tr");
  hi->GetTransform()->SetPosition({10, 10, 0});
  auto label = host::GameObject::Create("label");
  auto show = label->AddComponent<NewMapMiniTextShow>();
  show->bottomLeft = lo->GetTransform();
  show->topRight = hi->GetTransform();
  show->mimage = host::GameObject::Create("img")->AddComponent<host::Image>();
  auto keep = show->mimage->GetGameObject();
  // This is the bottom right corner, with x equal to the upper bound and y equal to the lower one,
  // so both limits are tested as inclusive at once.
  label->GetTransform()->SetPosition({10, 0, 0});
  engine.Frame(0.02);
  EXPECT_TRUE(show->mimage->GetEnabled());
  label->GetTransform()->SetPosition({10.5f, 0, 0});
  engine.Frame(0.02);
  EXPECT_FALSE(show->mimage->GetEnabled());
}

TEST_F(ItemTest, ANilEventIsRefusedAndTheItemKeepsItsState) {
  itemGo->GetTransform()->SetLocalPosition({0, 5, 0});
  EXPECT_THROW(item->OnBeginDrag(nullptr), std::invalid_argument);
  EXPECT_THROW(item->OnDrag(nullptr), std::invalid_argument);
  EXPECT_THROW(item->OnEndDrag(nullptr), std::invalid_argument);
  EXPECT_FALSE(item->slide);
  EXPECT_TRUE(swipes.empty());
}

}  // namespace
