#include "host/device/LoopbackSdk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Collects the queued notices as parsed JSON, in delivery order. The receiver captures a local
// vector by reference, so it is removed before returning; a later delivery would otherwise write
// to a dead object.
std::vector<nlohmann::json> Deliver(host::LoopbackSdk& sdk) {
  std::vector<nlohmann::json> notices;
  host::SdkActivity::SetReceiver([&](const std::string& method, const std::string& arg) {
    EXPECT_EQ("GameSDKCallBack", method);
    notices.push_back(nlohmann::json::parse(arg));
  });
  sdk.DeliverPending();
  host::SdkActivity::SetReceiver({});
  return notices;
}

TEST(LoopbackSdk, InitAnswersLoginSwitchAndPayType) {
  host::LoopbackSdk sdk("dev", "alice");
  sdk.Call("InitSDK", std::nullopt);
  auto notices = Deliver(sdk);
  ASSERT_EQ(2u, notices.size());
  EXPECT_EQ("LoinSwitch", notices[0]["callbacktype"]);
  EXPECT_EQ("2,1_2", notices[0]["param"]);
  EXPECT_EQ("PayType", notices[1]["callbacktype"]);
  // The payload is JSON nested in strings: the notice holds a string, that string is an array, and
  // each element read here is again a string to parse.
  auto list = nlohmann::json::parse(notices[1]["param"].get<std::string>());
  EXPECT_EQ("dev", nlohmann::json::parse(list[0].get<std::string>())["channel"]);
}

TEST(LoopbackSdk, LoginAnswersLoginTokenWithChannelAndAccount) {
  host::LoopbackSdk sdk("dev", "alice");
  sdk.Call("SdkLogin", std::nullopt);
  auto notices = Deliver(sdk);
  ASSERT_EQ(1u, notices.size());
  EXPECT_EQ("LoginToken", notices[0]["callbacktype"]);
  auto param = nlohmann::json::parse(notices[0]["param"].get<std::string>());
  EXPECT_EQ("dev", param["channel"]);
  EXPECT_EQ("alice", param["account"]);
}

TEST(LoopbackSdk, OtherCallsAreOnlyRecorded) {
  host::LoopbackSdk sdk;
  sdk.Call("MonitorUpLoad", std::string("{}"));
  EXPECT_EQ(0u, sdk.PendingCount());
  EXPECT_EQ(1u, sdk.Count("MonitorUpLoad"));
}

}  // namespace
