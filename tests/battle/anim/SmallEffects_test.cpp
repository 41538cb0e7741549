// Delayed reveal, trail reset and the hint markers' repeating tweens.
#include "battle/anim/SmallEffects.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/tween/TweenManager.h"

namespace {

// Exercises four small components through engine frames: a delayed reveal, a trail that is cleared
// on enabling, and two markers that repeat a tween. The tests switch objects or components on and
// off and then look at active flags, trail points, running tweens or the transform.
TEST(Delay, HidesTheTreeOnStartAndShowsItAfterTheDelay) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto root = host::GameObject::Create("root");
  auto child = host::GameObject::Create("child");
  child->TransformPtr()->SetParent(root->TransformPtr());
  auto d = root->AddComponent<Delay>();
  d->delayTime = 0.5f;
  engine.Frame(0.1);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_FALSE(child->ActiveSelf());
  // Only 0.4 s have passed since the frame that hid the tree. The two frames after this bring it
  // to 0.6 s, past the delay of 0.5.
  engine.RunFrames(4, 0.1);
  EXPECT_FALSE(root->ActiveSelf());
  engine.RunFrames(2, 0.1);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_TRUE(child->ActiveSelf());
}

TEST(TrailDelay, ClearsTheTrailEachTimeItIsEnabled) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("arrow");
  auto trail = go->AddComponent<host::TrailRenderer>();
  go->AddComponent<TrailDelay>();
  // Added after the component, so the point can only be removed by the enabling below.
  trail->AddPosition({1, 2, 3});
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(trail->GetPositionCount(), 0);
}

TEST(boxBeating, EnabledTwiceKeepsOneRepetitionAndStopsWhenDisabled) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("box");
  auto box = go->AddComponent<boxBeating>();
  engine.Frame(0.01);
  EXPECT_TRUE(box->IsInvoking("Shake"));
  // Disabling cancels the repetition but lets a shake that has begun play out, so the tweens are
  // counted only half a second later.
  box->SetEnabled(false);
  EXPECT_FALSE(box->IsInvoking("Shake"));
  engine.RunFrames(50, 0.01);  // the first shake is over
  EXPECT_EQ(host::TweenManager::Instance().ActiveCount(go->TransformPtr()), 0);
  box->SetEnabled(true);
  box->SetEnabled(true);
  engine.RunFrames(2, 0.01);
  // One shake is four legs; two repetitions would start eight.
  EXPECT_LE(host::TweenManager::Instance().ActiveCount(go->TransformPtr()), 4);
  engine.RunFrames(30, 0.01);  // the shake ends on no turn
  EXPECT_NEAR(go->TransformPtr()->GetEulerAngles().z, 0, 0.01f);
}

TEST(arrowBeating, BobsThreeUnitsAboveItsRestingHeightAndBack) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("arrow");
  go->TransformPtr()->SetLocalPosition({0, 7, 0});
  go->AddComponent<arrowBeating>();
  engine.SetTimeScale(0);  // the markers run on real time
  float top = 0;
  // 0.8 s covers a rise from 7 to 10 and the return. The highest point is tracked on each frame
  // because the final position alone would look as if nothing had moved.
  for (int i = 0; i < 80; ++i) {
    engine.Frame(0.01);
    top = std::max(top, go->TransformPtr()->GetLocalPosition().y);
  }
  EXPECT_NEAR(top, 10, 0.01f);
  EXPECT_NEAR(go->TransformPtr()->GetLocalPosition().y, 7, 0.01f);
}

}  // namespace
