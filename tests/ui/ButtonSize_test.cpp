/*
 * Checks that a held button shrinks, regains its scale on release and reports one click.
 */
#include "ui/ButtonSize.h"

#include "Widget_fixture.h"

namespace {

class ButtonSizeTest : public widgettest::WidgetTest {};

TEST_F(ButtonSizeTest, ShrinksWhileHeldAndAddsItsListenerOnce) {
  auto go = Element("b", {100, 100}, {0, 0});
  go->GetTransform()->SetLocalScale({2, 2, 1});
  auto b = go->AddComponent<ButtonSize>();
  int clicks = 0;
  b->AddListener([&] { ++clicks; });
  // This second callback must not be registered: the single click leaves clicks at 1, where 100 or
  // 101 would show that it ran.
  b->AddListener([&] { clicks += 100; });
  EXPECT_EQ(b->onClick.ListenerCount(), 1);
  pointer.Press(Screen({0, 0}));
  engine.Frame(0.001);
  engine.Frame(0.02);
  EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 1.9f);
  pointer.Release(Screen({0, 0}));
  engine.Frame(0.001);
  engine.Frame(0.02);
  EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 2.0f);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
