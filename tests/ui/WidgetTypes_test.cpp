/*
 * Checks that registered widget components can be created from their names as strings.
 */
#include "ui/WidgetTypes.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/TypeRegistry.h"
#include "ui/DragItem.h"
#include "ui/MultiTouchScrollRect.h"

namespace {

TEST(WidgetTypesTest, ComponentsCanBeAddedByName) {
  ui::RegisterWidgetTypes();
  // Registering twice must do no harm, as the lookups below come after it.
  ui::RegisterWidgetTypes();
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("w");
  EXPECT_TRUE(std::dynamic_pointer_cast<DragItem>(go->AddComponent("DragItem")));
  EXPECT_TRUE(std::dynamic_pointer_cast<KVLScrollRect>(go->AddComponent("KVLScrollRect")));
  // KVLScrollRect is also found under its base type.
  EXPECT_TRUE(go->GetComponent<host::ScrollRect>());
}

}  // namespace
