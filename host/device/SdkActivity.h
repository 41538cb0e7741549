// The bridge to the platform SDK's activity: methods called by name with text arguments, and
// notices sent back to a receiver by method name.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host {

class SdkActivity {
 public:
  // The SDK's notice: the method it names on the root object and its one text argument.
  using Receiver = std::function<void(const std::string& method, const std::string& arg)>;

  virtual ~SdkActivity() = default;

  // Fire-and-forget call of an activity method; nothing comes back.
  virtual void Call(const std::string& method, const std::optional<std::string>& arg) = 0;
  // Hands queued notices to the receiver; the engine calls it once per frame on the main
  // thread, so notices never arrive inside the call that caused them.
  virtual void DeliverPending() {}

  // The one receiver of every activity's notices (the root object).
  static void SetReceiver(Receiver receiver);
  static void Send(const std::string& method, const std::string& arg);

  // The current activity; null until the client or a test installs one.
  static std::shared_ptr<SdkActivity> Current();
  static void SetCurrent(std::shared_ptr<SdkActivity> activity);
};

}  // namespace host
