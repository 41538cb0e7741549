// Sample markers: nesting, unbalanced ends and nesting past the kept depth.
#include "host/system/Profiler.h"

#include <gtest/gtest.h>

namespace {

struct ProfilerTest : ::testing::Test {
  // Resetting before and after keeps samples of other tests out of the counts and leaves none open
  // behind.
  ProfilerTest() { host::Profiler::Reset(); }
  ~ProfilerTest() override { host::Profiler::Reset(); }
};

TEST_F(ProfilerTest, EndsCloseTheInnermostSampleAndExtraEndsDoNothing) {
  // An end at depth 0 is ignored and must not cancel a later begin: two begins and one end still
  // give depth 1.
  host::Profiler::EndSample();
  host::Profiler::BeginSample("frame");
  host::Profiler::BeginSample("layout");
  host::Profiler::EndSample();
  EXPECT_EQ(host::Profiler::Depth(), 1u);
  host::Profiler::EndSample();
  host::Profiler::EndSample();
  EXPECT_EQ(host::Profiler::Depth(), 0u);
  auto closed = host::Profiler::Closed();
  EXPECT_EQ(closed.size(), 2u);
  EXPECT_EQ(closed["frame"], 1u);
  EXPECT_EQ(closed["layout"], 1u);
}

TEST_F(ProfilerTest, SamplesPastTheKeptDepthStillPairWithTheirEnds) {
  host::Profiler::BeginSample("outer");
  // Depth counts every begin, 1 + 5000 = 5001, even past the depth whose samples are kept. If the
  // extra begins were not counted, their ends would close "outer" too early.
  for (int i = 0; i < 5000; ++i) host::Profiler::BeginSample("deep");
  EXPECT_EQ(host::Profiler::Depth(), 5001u);
  for (int i = 0; i < 5000; ++i) host::Profiler::EndSample();
  EXPECT_EQ(host::Profiler::Depth(), 1u);
  host::Profiler::EndSample();
  EXPECT_EQ(host::Profiler::Closed()["outer"], 1u) << "the outer sample is closed by its own end";
}

}  // namespace
