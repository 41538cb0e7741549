// Clipboard copies.
#include "platform/UICopyToClipboard.h"

#include <stdexcept>

#include "host/device/DevicePlugin.h"
#include "host/system/Application.h"

// Sets the system clipboard first, so the text is already there if CopyToClipboard then throws
// because the plug-in class or method is missing.
void UICopyToClipboard::CopyText(const std::string& content) {
  host::Application::SetClipboard(content);
  CopyToClipboard(content);
}

void UICopyToClipboard::CopyToClipboard(const std::string& input) {
  auto plugin = host::DevicePlugin::Current();
  if (!plugin) return;
  if (!plugin->CallOnInstance(kPluginClass, "CopyTextToClipboard", input))
    throw std::runtime_error(std::string("no clipboard plug-in: ") + kPluginClass);
}
