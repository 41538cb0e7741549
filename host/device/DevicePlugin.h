// Helper classes of the application package (the clipboard plug-in), reached by class and
// method name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

class DevicePlugin {
 public:
  virtual ~DevicePlugin() = default;

  // Calls method on the instance that className's static "getInstance" returns; false when
  // the class or the method does not exist on this device.
  virtual bool CallOnInstance(const std::string& className, const std::string& method,
                              const std::string& arg) = 0;

  // The package's plug-ins; null on platforms that have none.
  static std::shared_ptr<DevicePlugin> Current();
  static void SetCurrent(std::shared_ptr<DevicePlugin> plugin);
};

// Knows one class and records the calls made on it; the clipboard method keeps its text.
class RecordingPlugin : public DevicePlugin {
 public:
  explicit RecordingPlugin(std::string className) : m_className(std::move(className)) {}

  bool CallOnInstance(const std::string& className, const std::string& method,
                      const std::string& arg) override;

  const std::vector<std::string>& Calls() const { return m_calls; }
  const std::string& Clipboard() const { return m_clipboard; }

 private:
  std::string m_className;
  std::vector<std::string> m_calls;
  std::string m_clipboard;
};

}  // namespace host
