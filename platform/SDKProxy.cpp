// Calls into the platform SDK by activity method name.
#include "platform/SDKProxy.h"

SDKProxy& SDKProxy::Instance() {
  static SDKProxy instance;
  return instance;
}

void SDKProxy::Call(const std::string& method, const std::vector<std::string>& args) {
  m_calls.push_back(method);
  if (m_call) m_call(method, args);
}

void SDKProxy::Game_SDK_Init() {
  Call("InitSDK");
}

void SDKProxy::Game_UIPrivacyBySDKOver() {
  Call("GameUIPrivacyBySDKOver");
}
