// Default receiver of the web and update log: stderr, one line per message.
#include "host/web/WebLog.h"

#include <cstdio>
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
  static const char* const kNames[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %s\n", kNames[static_cast<int>(level)], text.c_str());
}

}  // namespace host::weblog
