// A stand-in SDK for the demo: answers initialisation and login with the notices a real SDK
// sends, so scripts can log in against a local account server.
#pragma once

#include <string>

#include "host/device/RecordingActivity.h"

namespace host {

class LoopbackSdk : public RecordingActivity {
 public:
  // channel and account: what the login notice reports for the account server.
  explicit LoopbackSdk(std::string channel = "loopback", std::string account = "demo");

  // {"callbacktype": type, "param": param} as the SDK's notice text.
  static std::string Notice(const std::string& type, const std::string& param);

 private:
  void Answer(const CallRecord& call);

  std::string m_channel;
  std::string m_account;
};

}  // namespace host
