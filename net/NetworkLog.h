// Where the network layer's log lines go: the engine log, unless a sink is installed (tests
// install one to read the lines).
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
