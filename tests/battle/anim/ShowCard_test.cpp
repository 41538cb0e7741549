// Result card lift and reset: end states, depth and the callback on the move's end.
#include "battle/anim/ShowCard.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/RectTransform.h"

namespace {

// Plays the card's lift and then its reset through engine frames, and checks the pose at the end
// of each move. The callback count must rise by one per move, and not before that move is over.
TEST(ShowCard, LiftAndResetReachTheirPosesAndCallBackOnce) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("card");
  go->AddComponent<host::RectTransform>();
  auto card = go->AddComponent<ShowCard>();
  auto* tr = go->TransformPtr();
  int calls = 0;
  card->PlayShowEff([&] { ++calls; });
  engine.RunFrames(10, 0.01);
  EXPECT_EQ(calls, 0);
  // The callback is still pending after 0.1 s and has run by 0.25 s.
  engine.RunFrames(15, 0.01);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(tr->GetLocalScale().x, 1.6f, 1e-4);
  EXPECT_NEAR(tr->GetEulerAngles().z, 90, 0.01f);
  EXPECT_NEAR(tr->GetPosition().z, 100, 1e-3);

  // The target's z of 42 is not used: the card keeps depth 100 while x and y go to 5 and -3.
  card->PlayShowEffReset({5, -3, 42}, [&] { ++calls; });
  engine.RunFrames(25, 0.01);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(tr->GetLocalScale().x, 1, 1e-4);
  EXPECT_NEAR(tr->GetEulerAngles().z, 0, 0.01f);
  EXPECT_NEAR(tr->GetPosition().x, 5, 1e-3);
  EXPECT_NEAR(tr->GetPosition().y, -3, 1e-3);
  EXPECT_NEAR(tr->GetPosition().z, 100, 1e-3);
}

TEST(ShowCard, NoCallbackIsFine) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("card");
  auto card = go->AddComponent<ShowCard>();
  // The lift must still reach its full scale with an empty callback.
  card->PlayShowEff(nullptr);
  engine.RunFrames(30, 0.01);
  EXPECT_NEAR(go->TransformPtr()->GetLocalScale().x, 1.6f, 1e-4);
}

}  // namespace
