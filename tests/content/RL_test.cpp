/*
 * Covers the choice and replacement of the current resource loader, the defaults of a loader that
 * implements only the required methods, and the registry of clearable caches. Starting a mode
 * builds a loader, through the factory if one is set, and stops the one before it. The factory and
 * the current loader are static, so they outlast a single test.
 */
#include "content/RL.h"

#include <gtest/gtest.h>

#include "content/ABM.h"
#include "content/IStaticClear.h"
#include "content/RM.h"
#include "host/system/LogCapture.h"

namespace {

struct Loader : IRL {
  // Points at a counter owned by the test, so stops are still counted after the loader itself is
  // gone.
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
  // Four starts stop three of these loaders, as the last one is still current.
  EXPECT_EQ(3, stops);
  RL::SetFactory(nullptr);
  // Without a factory a built-in loader takes over. This stops the fourth test loader while the
  // counter it points to is still alive.
  RL::start(2);
  EXPECT_EQ(4, stops);
}

TEST(RL, ModeOneIsTheSceneLoaderAndEveryOtherValueTheBundleLoader) {
  const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {7, false}};
  for (auto [m, isRM] : cases) {
    RL::start(m);
    EXPECT_EQ(isRM, dynamic_cast<RM*>(RL::Instance()) != nullptr) << m;
    EXPECT_EQ(!isRM, dynamic_cast<ABM*>(RL::Instance()) != nullptr) << m;
  }
}

TEST(RL, StartCallbackRunsInsideStartForModeOne) {
  RL::start(1);
  int calls = 0;
  RL::Instance()->start([&] { ++calls; });
  EXPECT_EQ(1, calls);
}

TEST(RL, LoaderWithoutAssetsAnswersNullAtOnce) {
  Loader partial;
  host::LogCapture log(true);
  int answers = 0;
  partial.load_asset_async(
      "a.txt", "Object",
      [&](host::ObjectPtr o, const std::string& n, int32_t ud) {
        // Counts an answer only if the object is null and both the name and the user value come
        // back unchanged.
        answers += (!o && n == "a.txt" && ud == 4);
      },
      4);
  EXPECT_EQ(1, answers);
  EXPECT_FALSE(partial.load_bundle("b"));
  EXPECT_FALSE(partial.load_scene("s", host::LoadSceneMode::Additive));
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
    // Copied out because b ends with this block. The second ClearData must then reach a alone,
    // giving it 2.
    clearsOfGone = b.clears;
  }
  KVL::Proxy::IStaticClear::ClearData();
  EXPECT_EQ(2, a.clears);
  EXPECT_EQ(1, clearsOfGone);
}

}  // namespace
