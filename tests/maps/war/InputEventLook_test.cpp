/*
 * Checks the component that ties the two ends of a line to two UI rectangles. Switching it on
 * copies both anchored positions into points 0 and 1; after that, each frame refreshes the ends
 * whose own flag is still on. A fake line records the points, so no renderer is needed.
 */
#include "maps/war/InputEventLook.h"

#include <gtest/gtest.h>

#include <map>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"

namespace {

using host::Vector3;

// Being both a behaviour and a LinePoints lets the component find it on its own object, as it
// would a real line.
class FakeLine : public host::Behaviour, public LinePoints {
  HOST_CLASS_MANUAL(FakeLine, host::Behaviour, "FakeLine")

 public:
  void SetLinePoint(int index, Vector3 p) override { points[index] = p; }
  void SetLineEnabled(bool on) override { lineOn = on; }
  // A map rather than an array, so that a point never written can be told from one set to zero.
  std::map<int, Vector3> points;
  bool lineOn = true;
};

class InputEventLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto go = host::GameObject::Create("look");
    line = go->AddComponent<FakeLine>();
    look = go->AddComponent<InputEventLook>();
    engine.Frame(0.02);  // first frame: the line of its own object is taken
  }
  static std::shared_ptr<host::RectTransform> Rect(host::Vector2 at) {
    auto r = host::GameObject::Create("rect")->AddComponent<host::RectTransform>();
    r->SetAnchoredPosition(at);
    return r;
  }
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<FakeLine> line;
  std::shared_ptr<InputEventLook> look;
};

TEST_F(InputEventLookTest, SwitchingOnPlacesBothEndsAndTheyFollow) {
  ASSERT_EQ(line, std::dynamic_pointer_cast<FakeLine>(look->mLineRenderer));
  look->fromat = Rect({1, 2});
  look->lookat = Rect({3, 4});
  look->SetmLineRenderer(true);
  EXPECT_TRUE(look->doingfrom && look->doingto && line->lineOn);
  EXPECT_EQ(Vector3(1, 2, 0), line->points[0]);
  EXPECT_EQ(Vector3(3, 4, 0), line->points[1]);
  look->lookat->SetAnchoredPosition({7, 8});
  // With the first end switched off, its later move to (9, 9) must not show, while the second end
  // goes on following.
  look->SetmLineRendererfrom(false);
  look->fromat->SetAnchoredPosition({9, 9});
  engine.Frame(0.02);
  EXPECT_EQ(Vector3(1, 2, 0), line->points[0]);
  EXPECT_EQ(Vector3(7, 8, 0), line->points[1]);
}

TEST_F(InputEventLookTest, WithoutLookatSwitchingChangesNothing) {
  look->fromat = Rect({1, 2});
  // One missing end blocks the switch as a whole: the first end is not placed although its
  // rectangle is set.
  look->SetmLineRenderer(true);
  EXPECT_FALSE(look->doingfrom);
  EXPECT_TRUE(line->points.empty());
  // Setting a point directly needs neither rectangle and accepts other indices too.
  look->SetPosition(3, {5, 6});
  EXPECT_EQ(Vector3(5, 6, 0), line->points[3]);
}

}  // namespace
