#include "content/RL.h"

#include <gtest/gtest.h>

#include "content/IStaticClear.h"

namespace {

struct Loader : IRL {
  int* stops;
  void start(init_cb_t cb) override { cb(); }
  void stop() override { ++*stops; }
  void update() override {}
};

TEST(RL, StartStopsThePreviousLoaderOnceAndPicksTheMode) {
  std::vector<RL::Mode> modes;
  int stops = 0;
  RL::SetFactory([&](RL::Mode mode) {
    modes.push_back(mode);
    auto loader = std::make_shared<Loader>();
    loader->stops = &stops;
    return loader;
  });
  for (int m : {1, 0, 2, 7}) RL::start(m);
  EXPECT_EQ((std::vector<RL::Mode>{RL::Mode::RM, RL::Mode::ABM, RL::Mode::ABM, RL::Mode::ABM}),
            modes);
  EXPECT_EQ(3, stops);
  RL::SetFactory(nullptr);
  RL::start(2);
  EXPECT_EQ(4, stops);
  EXPECT_EQ(nullptr, RL::Instance());
}

struct Cached : KVL::Proxy::IStaticClear {
  int clears = 0;
  void Clear() override { ++clears; }
};

TEST(IStaticClear, ClearDataReachesEveryLiveInstance) {
  Cached a;
  int clearsOfGone = 0;
  {
    Cached b;
    KVL::Proxy::IStaticClear::ClearData();
    clearsOfGone = b.clears;
  }
  KVL::Proxy::IStaticClear::ClearData();
  EXPECT_EQ(2, a.clears);
  EXPECT_EQ(1, clearsOfGone);
}

}  // namespace
