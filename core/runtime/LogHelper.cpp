// Framework log lines into the engine log.
#include "core/runtime/LogHelper.h"

#include "core/QuarnFrameworkException.h"
#include "host/system/Log.h"

namespace HostQuarnFramework::Runtime {

// Sorts a framework line by its level: three levels map one to one onto host::Log calls, while a
// Fatal line writes nothing here and leaves as an exception, so code after the call runs only if
// someone catches it.
void LogHelper::Log(QuarnFramework::LogLevel level, const std::string& message) {
  switch (level) {
    case QuarnFramework::LogLevel::Debug:
      break;
    case QuarnFramework::LogLevel::Info:
      host::Log::Info(message);
      break;
    case QuarnFramework::LogLevel::Warning:
      host::Log::Warning(message);
      break;
    case QuarnFramework::LogLevel::Error:
      host::Log::Error(message);
      break;
    case QuarnFramework::LogLevel::Fatal:
      throw QuarnFramework::QuarnFrameworkException(message);
  }
}

}  // namespace HostQuarnFramework::Runtime
