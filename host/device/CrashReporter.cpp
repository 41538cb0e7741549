// The crash-report client holder.
#include "host/device/CrashReporter.h"

#include <utility>

namespace host {

namespace {
std::shared_ptr<CrashReporter>& Slot() {
  static std::shared_ptr<CrashReporter> current = std::make_shared<RecordingCrashReporter>();
  return current;
}
}  // namespace

std::shared_ptr<CrashReporter> CrashReporter::Current() {
  return Slot();
}

void CrashReporter::SetCurrent(std::shared_ptr<CrashReporter> reporter) {
  Slot() = reporter ? std::move(reporter) : std::make_shared<RecordingCrashReporter>();
}

}  // namespace host
