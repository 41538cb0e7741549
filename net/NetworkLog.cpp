// The network layer's log sink, swappable from any thread.
#include "net/NetworkLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace KVL::Network {

namespace {
std::mutex g_mutex;
NetworkLogSink g_sink;
}  // namespace

NetworkLogSink NetworkLog::SetSink(NetworkLogSink sink) {
  std::lock_guard lock(g_mutex);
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
  static const char* const kNames[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)],
               static_cast<int>(text.size()), text.data());
}

}  // namespace KVL::Network
