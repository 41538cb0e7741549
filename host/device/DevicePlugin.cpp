// The plug-in holder and the recording plug-in.
#include "host/device/DevicePlugin.h"

#include <utility>

namespace host {

namespace {
// Holds the process's current plug-in, null until one is set, and implements a recording plug-in
// that accepts a single method on a single class.
std::shared_ptr<DevicePlugin>& Slot() {
  static std::shared_ptr<DevicePlugin> current;
  return current;
}
}  // namespace

std::shared_ptr<DevicePlugin> DevicePlugin::Current() {
  return Slot();
}

void DevicePlugin::SetCurrent(std::shared_ptr<DevicePlugin> plugin) {
  Slot() = std::move(plugin);
}

bool RecordingPlugin::CallOnInstance(const std::string& className, const std::string& method,
                                     const std::string& arg) {
  // A refused call leaves no trace in the recorded calls or the clipboard text.
  if (className != m_className || method != "CopyTextToClipboard") return false;
  m_calls.push_back(method + " " + arg);
  m_clipboard = arg;
  return true;
}

}  // namespace host
