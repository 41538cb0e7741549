// The crash-report client holder.
#include "host/device/CrashReporter.h"

#include <utility>

namespace host {

namespace {
// Keeps one process-wide reporter and passes each log line or exception to the subclass's
// recording hook first, then to the optional callback.
std::shared_ptr<CrashReporter>& Slot() {
  static std::shared_ptr<CrashReporter> current = std::make_shared<RecordingCrashReporter>();
  return current;
}
}  // namespace

std::shared_ptr<CrashReporter> CrashReporter::Current() {
  return Slot();
}

void CrashReporter::Log(int level, const std::string& text) {
  RecordLine(level, text);
  HandOn(level, text);
}

void CrashReporter::ReportException(const std::string& name, const std::string& reason,
                                    const std::string& stack) {
  RecordException(name, reason, stack);
  // Name "E" with reason "r" is handed on as "E: r"; an empty reason leaves just "E".
  HandOn(static_cast<int>(Severity::Exception), reason.empty() ? name : name + ": " + reason);
}

void CrashReporter::HandOn(int level, const std::string& text) {
  if (!m_callback || m_inCallback) return;
  // A copy: the callback may replace itself while it runs.
  LogCallback callback = m_callback;
  m_inCallback = true;
  try {
    callback(level, text);
  } catch (...) {
    // Without this, one throwing callback would silence the hand-on of later lines.
    m_inCallback = false;
    throw;
  }
  m_inCallback = false;
}

void CrashReporter::SetCurrent(std::shared_ptr<CrashReporter> reporter) {
  // Null installs a fresh recording reporter, so Current does not return null.
  Slot() = reporter ? std::move(reporter) : std::make_shared<RecordingCrashReporter>();
}

}  // namespace host
