// The framework log: five levels written through one installable helper.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/UtilityText.h"

namespace QuarnFramework {

// Routes messages of five severities to one replaceable helper, which decides what becomes of
// them. A call with only a message passes it on unchanged, while a call with arguments first turns
// its format into text; both end in the helper's Log method with a level. No level is filtered out
// on the way.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

class Log {
 public:
  class ILogHelper {
   public:
    using InterfaceType = ILogHelper;
    virtual ~ILogHelper() = default;
    virtual void Log(LogLevel level, const std::string& message) = 0;
  };

  // Every call raises "Log helper is null." while no helper is installed.
  static void SetLogHelper(std::shared_ptr<ILogHelper> logHelper);
  // Returns null while no helper is installed, whereas the writing calls throw in that case.
  static std::shared_ptr<ILogHelper> GetLogHelper();

  static void Write(LogLevel level, const std::string& message);

  // A message alone is written as it is; a format with arguments goes through the formatter.
  static void Debug(const std::string& message) { Write(LogLevel::Debug, message); }
  static void Info(const std::string& message) { Write(LogLevel::Info, message); }
  static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
  static void Error(const std::string& message) { Write(LogLevel::Error, message); }
  static void Fatal(const std::string& message) { Write(LogLevel::Fatal, message); }

  // Needs at least one argument besides the format, so a lone message picks the plain overload and
  // its braces survive: Debug("{0}") writes {0}, while Debug("{0}", 5) writes 5.
  template <class A, class... R>
  static void Debug(std::string_view format, const A& arg, const R&... rest) {
    Formatted(LogLevel::Debug, format, arg, rest...);
  }
  template <class A, class... R>
  static void Info(std::string_view format, const A& arg, const R&... rest) {
    Formatted(LogLevel::Info, format, arg, rest...);
  }
  template <class A, class... R>
  static void Warning(std::string_view format, const A& arg, const R&... rest) {
    Formatted(LogLevel::Warning, format, arg, rest...);
  }
  template <class A, class... R>
  static void Error(std::string_view format, const A& arg, const R&... rest) {
    Formatted(LogLevel::Error, format, arg, rest...);
  }
  template <class A, class... R>
  static void Fatal(std::string_view format, const A& arg, const R&... rest) {
    Formatted(LogLevel::Fatal, format, arg, rest...);
  }

 private:
  template <class... A>
  static void Formatted(LogLevel level, std::string_view format, const A&... args) {
    // Fetched before formatting, so a missing helper is reported before any format error. The
    // local pointer also keeps the helper alive until the message is written.
    auto helper = RequireHelper();
    helper->Log(level, Utility::Text::Format(format, args...));
  }
  static std::shared_ptr<ILogHelper> RequireHelper();
};

}  // namespace QuarnFramework
