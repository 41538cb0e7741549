// The network layer's log sink, swappable from any thread.
#include "net/NetworkLog.h"

#include "host/system/Log.h"

#include <mutex>
#include <string>

namespace KVL::Network {

namespace {
// Sends each line to the installed sink or, without one, to the engine log by level. Write calls a
// copy of the sink after releasing the mutex, so a sink may itself log or call SetSink without
// deadlock.
std::mutex g_mutex;
NetworkLogSink g_sink;
}  // namespace

NetworkLogSink NetworkLog::SetSink(NetworkLogSink sink) {
  std::lock_guard lock(g_mutex);
  // After the swap the parameter holds the old sink. Installing an empty one brings the engine log
  // back.
  std::swap(g_sink, sink);
  return sink;
}

void NetworkLog::Write(NetworkLogLevel level, std::string_view text) {
  NetworkLogSink sink;
  {
    std::lock_guard lock(g_mutex);
    sink = g_sink;
  }
  if (sink) {
    sink(level, text);
    return;
  }
  switch (level) {
    case NetworkLogLevel::Info:
      host::Log::Info(text);
      break;
    case NetworkLogLevel::Warning:
      host::Log::Warning(text);
      break;
    case NetworkLogLevel::Error:
      host::Log::Error(text);
      break;
  }
}

}  // namespace KVL::Network
