// The activity holder and the notice receiver.
#include "host/device/SdkActivity.h"

#include <utility>

namespace host {

namespace {
SdkActivity::Receiver& ReceiverSlot() {
  static SdkActivity::Receiver receiver;
  return receiver;
}
std::shared_ptr<SdkActivity>& CurrentSlot() {
  static std::shared_ptr<SdkActivity> current;
  return current;
}
}  // namespace

void SdkActivity::SetReceiver(Receiver receiver) {
  ReceiverSlot() = std::move(receiver);
}

void SdkActivity::Send(const std::string& method, const std::string& arg) {
  // A copy, so a receiver that replaces itself does not destroy the running function.
  Receiver receiver = ReceiverSlot();
  if (receiver) receiver(method, arg);
}

std::shared_ptr<SdkActivity> SdkActivity::Current() {
  return CurrentSlot();
}

void SdkActivity::SetCurrent(std::shared_ptr<SdkActivity> activity) {
  CurrentSlot() = std::move(activity);
}

}  // namespace host
