// The bridge to the platform SDK: one method per SDK call, made by activity method name.
#pragma once

#include <functional>
#include <string>
#include <vector>

class SDKProxy {
 public:
  // Performs one activity method call; the device layer installs the real bridge, and until
  // then calls are only recorded.
  using ActivityCall =
      std::function<void(const std::string& method, const std::vector<std::string>& args)>;

  static SDKProxy& Instance();

  // Fetches the activity and asks the SDK to initialise ("InitSDK").
  void Game_SDK_Init();
  // Tells the SDK that the privacy consent is settled ("GameUIPrivacyBySDKOver").
  void Game_UIPrivacyBySDKOver();

  void SetActivityCall(ActivityCall call) { m_call = std::move(call); }
  // Method names called so far, in order.
  const std::vector<std::string>& Calls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }

 private:
  void Call(const std::string& method, const std::vector<std::string>& args = {});

  ActivityCall m_call;
  std::vector<std::string> m_calls;
};
