/*
 * Plays the details window's two arrow animations frame by frame and samples position, alpha and
 * script calls. The slide fades in from alpha 0 and reports MoveEnd once; the bob repeats until
 * another play takes over.
 */
#include "maps/tile/UIResourcPointDetailsWnd.h"

#include <gtest/gtest.h>

#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTypes.h"
#include "maps/tile/RigFixture.h"

namespace {

class DetailsTest : public kvltest::RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    host::RegisterUiTypes();
    wnd = host::GameObject::Create("wnd")->AddComponent<UIResourcPointDetailsWnd>();
    arrow = host::GameObject::Create("arrow");
    arrow->AddComponent<host::RectTransform>();
    group = arrow->AddComponent<host::CanvasGroup>();
  }
  void TearDown() override {
    // The time scale is global, and a test that leaves it at 0 would freeze scaled time in later
    // ones.
    host::Time::SetTimeScale(1);
    RigFixture::TearDown();
  }
  void Frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  std::shared_ptr<UIResourcPointDetailsWnd> wnd;
  std::shared_ptr<host::GameObject> arrow;
  std::shared_ptr<host::CanvasGroup> group;
};

TEST_F(DetailsTest, SlideEndsOnceOnUnscaledTimeEvenWhenTheGameIsPaused) {
  // With scaled time stopped, the slide can finish only if it runs on unscaled time.
  host::Time::SetTimeScale(0);
  wnd->PlayBothSides(arrow, 50, 0);
  EXPECT_EQ(0, group->alpha);
  // Six frames make 0.3 s, too early for the end; the four after them make 0.5 s, by which the
  // slide is over.
  Frames(6);
  EXPECT_TRUE(Calls().empty());
  Frames(4);
  EXPECT_EQ((std::vector<std::string>{"MoveEnd"}), Calls());
  EXPECT_NEAR(50, arrow->GetTransform()->GetLocalPosition().x, 1e-3);
  Frames(10);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(DetailsTest, ArrowBobsUntilTheNextPlayPausesIt) {
  wnd->PlayArrow(arrow, 20);
  EXPECT_EQ(20, arrow->GetTransform()->GetLocalPosition().y);
  // One way takes roughly 0.4 s, so samples at 0.45, 0.85 and 1.3 s fall just past a turning
  // point. The tolerance of 1.5 covers that overshoot.
  Frames(9);  // past the way down
  EXPECT_NEAR(10, arrow->GetTransform()->GetLocalPosition().y, 1.5);
  Frames(8);  // and back up
  EXPECT_NEAR(20, arrow->GetTransform()->GetLocalPosition().y, 1.5);
  Frames(9);
  EXPECT_NEAR(10, arrow->GetTransform()->GetLocalPosition().y, 1.5);
  EXPECT_NEAR(1, group->alpha, 1e-3);
  // Restarting puts alpha and height back at once, before another frame runs.
  wnd->PlayArrow(arrow, 40);
  EXPECT_EQ(0, group->alpha);
  EXPECT_EQ(40, arrow->GetTransform()->GetLocalPosition().y);
}

}  // namespace
