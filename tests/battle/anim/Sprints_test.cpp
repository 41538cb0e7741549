// Alpha and scale pulses with their rest, and the ping-pong move and scale pop.
#include "battle/anim/Sprints.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"

namespace {

// Seconds the alpha of a sprite stays at the low end of one pulse.
float RestAtLowEnd(int freeloop) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("hint");
  auto sr = go->AddComponent<host::SpriteRenderer>();
  auto a = go->AddComponent<SprintA>();
  a->min = 0.2f;
  a->max = 1;
  a->speed = 4;
  a->freeloop = freeloop;
  // Runs the component's start, which settles on type 1 for an object with a sprite renderer.
  engine.Frame(0);
  EXPECT_EQ(a->type, 1);
  float rest = 0, still = 0;
  float last = sr->color.a;
  // Four seconds in steps of 0.01 leave room for a whole rest of 2 seconds.
  for (int i = 0; i < 400; ++i) {
    a->Step(0.01f);
    // Time counts as rest only while the alpha is both unchanged and at the minimum. A change
    // starts the count again, and the longest run is kept.
    if (sr->color.a == last && sr->color.a <= 0.2f)
      still += 0.01f;
    else
      still = 0;
    rest = std::max(rest, still);
    last = sr->color.a;
  }
  return rest;
}

TEST(SprintA, PulsesWithoutPauseOrRestsFreeloopSecondsAtTheLowEnd) {
  EXPECT_LT(RestAtLowEnd(0), 0.05f);
  EXPECT_NEAR(RestAtLowEnd(2), 2.0f, 0.05f);
}

TEST(SprintA, ScaleTypeFallsBackToNothingWithoutARectangle) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("plain");
  auto a = go->AddComponent<SprintA>();
  // Type 3 scales a RectTransform. Without one, the start sets the type to 0 so that nothing is
  // animated.
  a->type = 3;
  engine.Frame(0);
  EXPECT_EQ(a->type, 0);
  auto go2 = host::GameObject::Create("rect");
  go2->AddComponent<host::RectTransform>();
  auto b = go2->AddComponent<SprintA>();
  b->type = 3;
  b->max = 2;
  b->isup = true;
  b->speed = 1;
  engine.Frame(0);
  // The scale rises from 1 by speed times time, 1 * 0.5, and stays under the maximum of 2.
  b->Step(0.5f);
  EXPECT_FLOAT_EQ(go2->TransformPtr()->GetLocalScale().y, 1.5f);
}

TEST(SprintP, MovesThereAndBackForEver) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("p");
  go->TransformPtr()->SetLocalPosition({1, 0, 0});
  auto p = go->AddComponent<SprintP>();
  p->AddVector3 = {0, 2, 0};
  p->speed = 0.5f;
  // The target is worked out at the start from the resting position: (1, 0, 0) plus (0, 2, 0)
  // gives (1, 2, 0).
  engine.Frame(0);
  EXPECT_EQ(p->ToVector3, host::Vector3(1, 2, 0));
  // Each leg lasts 0.5 s, or 50 frames, so the three checks fall on the far end, the start and the
  // far end again.
  engine.RunFrames(50, 0.01);
  EXPECT_NEAR(go->TransformPtr()->GetLocalPosition().y, 2, 0.01f);
  engine.RunFrames(50, 0.01);
  EXPECT_NEAR(go->TransformPtr()->GetLocalPosition().y, 0, 0.01f);
  engine.RunFrames(50, 0.01);
  EXPECT_NEAR(go->TransformPtr()->GetLocalPosition().y, 2, 0.01f);
}

TEST(SprintSByOnEnable, PopsOnceOnEachEnable) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("s");
  // Inactive while the fields are filled in, so the first enabling already sees them.
  go->SetActive(false);
  auto s = go->AddComponent<SprintSByOnEnable>();
  s->FromVector3 = {1, 1, 1};
  s->ToVector3 = {2, 2, 2};
  s->speed = 0.1f;
  go->SetActive(true);
  engine.RunFrames(10, 0.01);
  EXPECT_NEAR(go->TransformPtr()->GetLocalScale().x, 2, 0.01f);
  // The way out took 0.1 s, and 0.15 s is enough for the way back. The 30 frames after that show
  // that the pop does not repeat.
  engine.RunFrames(15, 0.01);
  EXPECT_NEAR(go->TransformPtr()->GetLocalScale().x, 1, 0.01f);
  engine.RunFrames(30, 0.01);
  EXPECT_NEAR(go->TransformPtr()->GetLocalScale().x, 1, 0.01f);
}

}  // namespace
