// Log of the web client and the update path: the engine log, or a receiver tests install.
#pragma once

#include <functional>
#include <string>

namespace host::weblog {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, const std::string&)>;

// Replaces the receiver of every line; an empty sink restores the engine log.
void SetSink(Sink sink);

void Write(Level level, const std::string& text);
inline void Info(const std::string& text) {
  Write(Level::Info, text);
}
inline void Warning(const std::string& text) {
  Write(Level::Warning, text);
}
inline void Error(const std::string& text) {
  Write(Level::Error, text);
}

}  // namespace host::weblog
