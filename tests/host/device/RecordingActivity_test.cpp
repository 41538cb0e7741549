/*
 * Checks an activity that records calls and lets a test inject notices. Injected notices wait in a
 * queue until DeliverPending hands them to the receiver. That receiver is static state, so the
 * tests that set one also clear it.
 */
#include "host/device/RecordingActivity.h"

#include <gtest/gtest.h>

namespace {

// Clears the shared receiver when the test's scope ends, however it ends, because the lambdas
// capture locals of that test.
struct ReceiverGuard {
  ~ReceiverGuard() { host::SdkActivity::SetReceiver({}); }
};

TEST(RecordingActivity, RecordsCallsWithAndWithoutArgument) {
  host::RecordingActivity a;
  a.Call("InitSDK", std::nullopt);
  a.Call("MonitorUpLoad", std::string("{}"));
  EXPECT_EQ((std::vector<std::string>{"InitSDK", "MonitorUpLoad"}), a.Methods());
  EXPECT_FALSE(a.Calls()[0].arg.has_value());
  EXPECT_EQ("{}", a.LastArg("MonitorUpLoad"));
  // LastArg gives no value for a method that was never called, so it needs no prior check with
  // Count.
  EXPECT_FALSE(a.LastArg("SdkLogin").has_value());
  EXPECT_EQ(1u, a.Count("InitSDK"));
}

TEST(RecordingActivity, InjectedNoticesArriveOnlyOnDelivery) {
  ReceiverGuard guard;
  std::vector<std::string> got;
  host::SdkActivity::SetReceiver(
      [&](const std::string& m, const std::string& arg) { got.push_back(m + ":" + arg); });
  host::RecordingActivity a;
  // The hook runs inside Call and queues its answer there, yet the receiver sees nothing until the
  // explicit delivery.
  a.SetOnCall([](host::RecordingActivity& self, const host::RecordingActivity::CallRecord& c) {
    self.Inject("GameSDKCallBack", c.method);
  });
  a.Call("SdkLogin", std::nullopt);
  EXPECT_TRUE(got.empty());
  a.DeliverPending();
  EXPECT_EQ((std::vector<std::string>{"GameSDKCallBack:SdkLogin"}), got);
}

TEST(RecordingActivity, NoticeQueuedByReceiverWaitsForNextDelivery) {
  ReceiverGuard guard;
  host::RecordingActivity a;
  int seen = 0;
  host::SdkActivity::SetReceiver([&](const std::string&, const std::string&) {
    // Injects only on the first notice; doing so on each would leave something pending after every
    // delivery.
    if (++seen == 1) a.Inject("again", "");
  });
  a.Inject("first", "");
  a.DeliverPending();
  EXPECT_EQ(1, seen);
  // A delivery handles just the notices queued when it began, so a receiver that answers with a
  // new notice cannot keep it looping.
  EXPECT_EQ(1u, a.PendingCount());
  a.DeliverPending();
  EXPECT_EQ(2, seen);
}

}  // namespace
