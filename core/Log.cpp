// The framework log's helper slot.
#include "core/Log.h"

#include <mutex>

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework {

namespace {
// Guards the single helper slot. Readers copy the shared pointer under the lock and log after
// releasing it, so a slow helper does not block others and one replaced during a write stays alive
// until that write ends.
std::mutex s_mutex;
std::shared_ptr<Log::ILogHelper> s_LogHelper;
}  // namespace

void Log::SetLogHelper(std::shared_ptr<ILogHelper> logHelper) {
  std::lock_guard lock(s_mutex);
  s_LogHelper = std::move(logHelper);
}

std::shared_ptr<Log::ILogHelper> Log::GetLogHelper() {
  std::lock_guard lock(s_mutex);
  return s_LogHelper;
}

std::shared_ptr<Log::ILogHelper> Log::RequireHelper() {
  auto helper = GetLogHelper();
  if (!helper) throw QuarnFrameworkException("Log helper is null.");
  return helper;
}

void Log::Write(LogLevel level, const std::string& message) {
  RequireHelper()->Log(level, message);
}

}  // namespace QuarnFramework
