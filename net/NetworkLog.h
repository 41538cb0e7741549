// Where the network layer's log lines go. The root object points this at the engine log; until
// then (and in tests) lines go to the installed sink or, with none, to standard error.
#pragma once

#include <functional>
#include <string_view>

namespace KVL::Network {

enum class NetworkLogLevel { Info, Warning, Error };

using NetworkLogSink = std::function<void(NetworkLogLevel, std::string_view)>;

class NetworkLog {
 public:
  // Returns the previous sink so tests can restore it.
  static NetworkLogSink SetSink(NetworkLogSink sink);
  static void Write(NetworkLogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(NetworkLogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(NetworkLogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(NetworkLogLevel::Error, text); }
};

}  // namespace KVL::Network
