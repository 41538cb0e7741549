// Registered animation components are found by name and cloned with their editor fields.
#include "battle/anim/AnimTypes.h"

#include <gtest/gtest.h>

#include "battle/anim/HostUISpriteAnimation.h"
#include "host/object/Engine.h"
#include "host/object/Instantiate.h"
#include "host/object/TypeRegistry.h"

namespace {

// Registers the animation components, checks that each can be found by its name, and clones an
// object to see that the values set on its component reach the copy.
TEST(AnimTypes, ClonesCarryTheEditorFields) {
  RegisterAnimTypes();
  host::Engine engine{std::make_shared<host::ManualClock>()};
  for (const char* name : {"HostUISpriteAnimation", "HostUIImageAnimation", "ExParabola",
                           "LabelEff", "SprintA", "ShowCard", "boxBeating"})
    EXPECT_NE(host::TypeRegistry::Instance().FindComponent(name), nullptr) << name;
  auto go = host::GameObject::Create("unit");
  auto anim = go->AddComponent<HostUISpriteAnimation>();
  // These values are set before Instantiate, since the copy takes its fields from the original at
  // that moment.
  anim->FPS = 12;
  anim->LoopInterval = 3;
  anim->SpriteFrames = {std::make_shared<host::Object>("a")};
  auto copy = host::Instantiate(go)->GetComponent<HostUISpriteAnimation>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->FPS, 12);
  EXPECT_EQ(copy->LoopInterval, 3);
  EXPECT_EQ(copy->SpriteFrames.size(), 1u);
}

}  // namespace
