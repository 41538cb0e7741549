// Default receiver of the web and update log: the engine log.
#include "host/web/WebLog.h"

#include "host/system/Log.h"

#include <mutex>

namespace host::weblog {

namespace {
std::mutex g_mutex;
Sink g_sink;
}  // namespace

void SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_sink = std::move(sink);
}

void Write(Level level, const std::string& text) {
  Sink sink;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    sink = g_sink;
  }
  if (sink) {
    sink(level, text);
    return;
  }
  switch (level) {
    case Level::Info:
      host::Log::Info(text);
      break;
    case Level::Warning:
      host::Log::Warning(text);
      break;
    case Level::Error:
      host::Log::Error(text);
      break;
  }
}

}  // namespace host::weblog
