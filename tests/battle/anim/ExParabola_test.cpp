// Ballistic arc: height and flight time, landing rules and arcs without a flight time.
#include "battle/anim/ExParabola.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/object/Engine.h"

namespace {

// Flies an object along an arc and checks its height, duration, tilt and landing. The fixture puts
// an ExParabola on a fresh object and counts landings through the callback given to Do. Most tests
// set the fields, call Do and then advance the flight with Step, while the editor start runs
// through an engine frame instead.
struct Fixture {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> go = host::GameObject::Create("arrow");
  std::shared_ptr<ExParabola> arc = go->AddComponent<ExParabola>();
  int landed = 0;
  host::Vector3 Pos() const { return go->TransformPtr()->GetPosition(); }
};

TEST(ExParabola, RisesToTheArcHeightAndLandsAfterItsFlightTime) {
  Fixture f;
  f.arc->Spe = 6;
  f.arc->Arc = 2;
  // Six units at speed 6 take one second, or about 100 steps of 0.01. The loop's limit of 200
  // steps keeps a flight that never lands from hanging the test.
  f.arc->Do({0, 0, 0}, {6, 0, 0}, [&] { ++f.landed; });
  float peak = 0;
  int frames = 0;
  while (!f.landed && frames < 200) {
    f.arc->Step(0.01f);
    ++frames;
    peak = std::max(peak, f.Pos().y);
    if (!f.landed) {
      EXPECT_FLOAT_EQ(f.Pos().z, f.Pos().y);
    }
  }
  EXPECT_NEAR(peak, 1.5f, 0.05f);
  EXPECT_NEAR(frames * 0.01f, 1.0f, 0.03f);
  EXPECT_NEAR(f.Pos().x, 6, 0.1f);
  // A step after landing must not call the callback a second time.
  f.arc->Step(0.01f);
  EXPECT_EQ(f.landed, 1);
}

TEST(ExParabola, EndAboveTheStartLandsOnTheFirstFrameWithoutMoving) {
  Fixture f;
  f.arc->Do({0, 0, 0}, {3, 2, 0}, [&] { ++f.landed; });
  f.arc->Step(0.02f);
  EXPECT_EQ(f.landed, 1);
  EXPECT_EQ(f.Pos(), host::Vector3(0, 0, 0));
}

TEST(ExParabola, ArcWithoutFlightTimeOrHeightStillLands) {
  struct Row {
    host::Vector3 a, b;
    float spe, arc;
  };
  // The rows cover equal end points, zero speed and zero arc height, the inputs that could lead to
  // a division by zero.
  for (Row r : {Row{{1, 1, 1}, {1, 1, 1}, 6, 2}, Row{{0, 0, 0}, {4, 0, 0}, 0, 2},
                Row{{0, 0, 0}, {4, 0, 0}, 4, 0}}) {
    Fixture f;
    f.arc->Spe = r.spe;
    f.arc->Arc = r.arc;
    f.arc->isBiu = false;
    f.arc->Do(r.a, r.b, [&] { ++f.landed; });
    // At most 200 steps of 0.02, or four seconds; the last row needs about one.
    for (int i = 0; i < 200 && !f.landed; ++i) f.arc->Step(0.02f);
    EXPECT_EQ(f.landed, 1) << r.spe << " " << r.arc;
    EXPECT_NEAR(f.Pos().x, r.b.x, 0.1f);
    EXPECT_FALSE(std::isnan(f.Pos().y));
  }
}

TEST(ExParabola, TiltFollowsThePathAndMirrorsWhenNotSelf) {
  for (bool self : {true, false}) {
    Fixture f;
    f.arc->Spe = 6;
    f.arc->Arc = 2;
    f.arc->isSelf = self;
    f.arc->Do({0, 0, 0}, {6, 0, 0}, nullptr);
    f.arc->Step(0.01f);
    // A peak of 1.5 over a length of 6 starts with slope 4 * 1.5 / 6 = 1. After a hundredth of the
    // flight it is 0.98, which is about 44.4 degrees.
    EXPECT_NEAR(f.arc->currentAngle.z, (self ? 1 : -1) * 44.4f, 0.5f);
  }
}

TEST(ExParabola, StartFromTheEditorRunsOnTheNextFrame) {
  Fixture f;
  auto a = host::GameObject::Create("a");
  auto b = host::GameObject::Create("b");
  b->TransformPtr()->SetPosition({0, 5, 0});
  f.arc->from = a->GetTransform();
  f.arc->to = b->GetTransform();
  f.arc->mStart = true;
  // The flag is picked up by the component's own frame update, so this test runs the engine
  // instead of calling Step.
  f.engine.Frame(0.02);
  EXPECT_FALSE(f.arc->mStart);
  EXPECT_EQ(f.arc->Vecto, host::Vector3(0, 5, 0));
  EXPECT_TRUE(f.arc->isEnd);  // the end lies above the start
}

}  // namespace
