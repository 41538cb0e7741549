// The demo's stand-in SDK.
#include "host/device/LoopbackSdk.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace host {

namespace {
// Answers the recorded SDK calls for initialisation, login and logout with JSON notices, and
// leaves other calls unanswered. Answers are only queued, so they reach the receiver at a later
// DeliverPending.
constexpr const char* kNoticeMethod = "GameSDKCallBack";
}

LoopbackSdk::LoopbackSdk(std::string channel, std::string account)
    : m_channel(std::move(channel)), m_account(std::move(account)) {
  // The answers hang on this one hook; a later SetOnCall replaces it and stops them.
  SetOnCall([this](RecordingActivity&, const CallRecord& call) { Answer(call); });
}

std::string LoopbackSdk::Notice(const std::string& type, const std::string& param) {
  nlohmann::json notice = {{"callbacktype", type}, {"param", param}};
  return notice.dump();
}

void LoopbackSdk::Answer(const CallRecord& call) {
  if (call.method == "InitSDK") {
    // Login kinds 1 and 2 on the plain switch mode, and one web-page pay type.
    Inject(kNoticeMethod, Notice("LoinSwitch", "2,1_2"));
    nlohmann::json payType = {{"type", "0"}, {"channel", m_channel}, {"appid", "loopback-app"}};
    // JSON is nested as text: the array holds the pay type as a string, and the array's own text
    // becomes param.
    Inject(kNoticeMethod, Notice("PayType", nlohmann::json::array({payType.dump()}).dump()));
  } else if (call.method == "SdkLogin") {
    nlohmann::json login = {{"channel", m_channel}, {"account", m_account}};
    Inject(kNoticeMethod, Notice("LoginToken", login.dump()));
  } else if (call.method == "SdkLogout") {
    Inject(kNoticeMethod, Notice("LogoutCallBack", ""));
  }
}

}  // namespace host
