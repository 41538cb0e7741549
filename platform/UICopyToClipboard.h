// Copies a text to the system clipboard and to the package's clipboard plug-in.
#pragma once

#include <string>

#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"

class UICopyToClipboard : public host::ScriptComponent {
  HOST_CLASS(UICopyToClipboard, host::ScriptComponent, "UICopyToClipboard")

 public:
  static constexpr const char* kPluginClass = "com.xxx.xxx.PluginActivity";

  void CopyText(const std::string& content);
  // Throws (a script error for the caller) when the device has the plug-in holder but not the
  // class or method; a platform without plug-ins only keeps the system clipboard.
  static void CopyToClipboard(const std::string& input);

  static void DeclareFields(host::FieldBuilder<UICopyToClipboard>&) {}
};
