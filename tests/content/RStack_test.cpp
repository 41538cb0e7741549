/*
 * Tests the stack of scopes that record loaded requests and give them back to the current loader
 * when disposed. A scope is either pushed, and then owned by the stack, or lent by a caller
 * through open and close. Requests go to whichever scope is on top. The fixture installs a loader
 * that notes what is given back, so the tests can compare identity and order.
 */
#include "content/RStack.h"

#include <gtest/gtest.h>

#include "content/RL.h"
#include "host/content/Assets.h"
#include "host/system/LogCapture.h"

namespace {

// A request that is complete from the start, carrying whatever object the test gives it.
struct Req : IRL::AssetRequest {
  explicit Req(host::ObjectPtr o = nullptr) : obj(std::move(o)) {}
  host::ObjectPtr asset() override { return obj; }
  std::vector<host::ObjectPtr> allAssets() override { return {obj}; }
  host::ObjectPtr obj;
};

// Records every request given back.
struct Recorder : IRL {
  // Belongs to the fixture. The raw pointers in it are only compared, never followed, so they may
  // outlive their requests.
  std::vector<IRL::AssetRequest*>* back;
  void start(init_cb_t) override {}
  void stop() override {}
  void update() override {}
  void unload_asset(const ARPtr& o) override { back->push_back(o.get()); }
};

class RStackTest : public ::testing::Test {
 protected:
  // The stack is static, so scopes left by an earlier test are dropped first.
  void SetUp() override {
    RStack::stop();
    RL::SetFactory([this](RL::Mode) {
      auto r = std::make_shared<Recorder>();
      r->back = &back;
      return r;
    });
    RL::start(2);
  }
  // The factory and its loader refer to this fixture. Clearing the factory and starting again
  // replaces both before the fixture is destroyed.
  void TearDown() override {
    RL::SetFactory(nullptr);
    RL::start(2);
    RStack::stop();
  }
  std::shared_ptr<Req> Make() {
    return std::make_shared<Req>(std::make_shared<host::TextAsset>("t", ""));
  }
  std::vector<IRL::AssetRequest*> back;
};

TEST_F(RStackTest, PushPushPopDisposesTheSecondAndRestoresTheFirst) {
  auto& s = RStack::Instance();
  auto a = s.push("A");
  auto r1 = Make();
  s.load(r1);
  auto b = s.push("B");
  auto r2 = Make();
  s.load(r2);
  // Disposes B's scope only, so r2 goes back while r1 stays recorded in A.
  s.pop();
  EXPECT_EQ(std::vector<IRL::AssetRequest*>{r2.get()}, back);
  EXPECT_EQ(a, s.Top());
  EXPECT_FALSE(s.TopIsBorrowed());
}

TEST_F(RStackTest, LentScopeRecordsAndCloseRestoresTheOwnedTop) {
  auto& s = RStack::Instance();
  auto a = s.push("A");
  auto b = std::make_shared<RFrame>();
  // While b is lent it receives the load, and closing it neither disposes its request nor adds it
  // to A.
  s.open(b);
  s.load(Make());
  s.close();
  EXPECT_EQ(1u, b->Count());
  EXPECT_EQ(0u, a->Count());
  EXPECT_EQ(a, s.Top());
  EXPECT_FALSE(s.TopIsBorrowed());
}

TEST_F(RStackTest, LendingOverALentScopeForgetsIt) {
  auto& s = RStack::Instance();
  auto b = std::make_shared<RFrame>(), c = std::make_shared<RFrame>();
  s.open(b);
  // Only one lent scope is remembered. Opening c replaces b, so closing c leaves no top instead of
  // returning to b.
  s.open(c);
  EXPECT_EQ(c, s.Top());
  s.close();
  EXPECT_EQ(nullptr, s.Top());
  EXPECT_TRUE(back.empty());
}

TEST_F(RStackTest, PopEndsALentTopWithoutDisposingThenDisposesTheOwnedOne) {
  auto& s = RStack::Instance();
  s.push("A");
  auto ra = Make();
  s.load(ra);
  auto b = std::make_shared<RFrame>();
  s.open(b);
  s.load(Make());
  // One pop does two things here: it ends the loan, leaving b its record, and then disposes A,
  // which brings the depth to 0.
  s.pop();
  EXPECT_EQ(std::vector<IRL::AssetRequest*>{ra.get()}, back);
  EXPECT_EQ(1u, b->Count());
  EXPECT_EQ(0u, s.Depth());
}

TEST_F(RStackTest, AudioClipsAreNotRecordedAndDoubleRecordsGiveBackTwice) {
  RFrame f;
  f.record(std::make_shared<Req>(std::make_shared<host::AudioClip>("s", 1, 44100, 10)));
  EXPECT_EQ(0u, f.Count());
  auto r = Make();
  f.record(r);
  f.record(r);
  f.record(std::make_shared<Req>());  // a null asset is still recorded
  for (int i = 0; i < 70; ++i) f.record(Make());
  // Two records of r, one with a null asset and 70 more make 73. The audio clip is not among them.
  EXPECT_EQ(73u, f.Count());
  f.dispose();
  EXPECT_EQ(73u, back.size());
  // Requests go back in the order they were recorded, and r twice because recording does not
  // remove duplicates.
  EXPECT_EQ(r.get(), back[0]);
  EXPECT_EQ(r.get(), back[1]);
  EXPECT_EQ(0u, f.Count());
}

TEST_F(RStackTest, PopOnAnEmptyStackWarnsOncePerCall) {
  host::LogCapture log(true);
  RStack::Instance().pop();
  RStack::Instance().pop();
  EXPECT_EQ(2u, log.Count(host::LogType::Warning, "RStack.pop: stack is empty"));
  RStack::Instance().load(Make());  // no top: nothing recorded, nothing given back
  EXPECT_TRUE(back.empty());
}

TEST_F(RStackTest, StopDropsScopesWithoutGivingAnythingBack) {
  RStack::Instance().push("A");
  RStack::Instance().load(Make());
  // Stopping is no substitute for pop: the scopes vanish and the loader hears nothing about their
  // requests.
  RStack::stop();
  EXPECT_EQ(0u, RStack::Instance().Depth());
  EXPECT_TRUE(back.empty());
}

}  // namespace
