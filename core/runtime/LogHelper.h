// The default framework log helper: framework lines go to the engine log.
#pragma once

#include "core/Log.h"

namespace HostQuarnFramework::Runtime {

// Debug is dropped, Info/Warning/Error become engine log lines of that level, and Fatal is
// raised as QuarnFrameworkException with the message.
class LogHelper : public QuarnFramework::Log::ILogHelper {
 public:
  void Log(QuarnFramework::LogLevel level, const std::string& message) override;
};

}  // namespace HostQuarnFramework::Runtime
