// The engine log: levelled lines on stdout plus receivers that see every message.
//
// Line format on stdout, one line per message (the README copies this):
//
//   [<seconds>] <LEVEL> <text>
//
//   <seconds>  real time since start-up, fixed with three decimals ("[12.345]")
//   <LEVEL>    INFO, WARNING, ERROR, ASSERT or EXCEPTION
//   <text>     the message as given (UTF-8, byte for byte); every newline inside it, and a
//              stack trace if one was given, continue on following lines indented by four
//              spaces, so a line that does not start with "[" continues the previous message.
//
// Receivers get the untouched text, stack trace and type. Messages logged on the main thread
// reach receivers at once; messages from other threads print at once and reach receivers on
// the main thread at the next DeliverPending() (the engine calls it every frame), so
// receivers only ever run on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace host {

// Numbered as scripts and the crash reporter see them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType t);

class Log {
 public:
  using Receiver =
      std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;
  using ReceiverId = uint64_t;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Assert(std::string_view text);
  static void Exception(std::string_view text, std::string_view stackTrace = {});
  static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

  // Adding the same function twice registers it twice, as the engine's event does; each call
  // returns its own id.
  static ReceiverId AddReceiver(Receiver r);
  static bool RemoveReceiver(ReceiverId id);
  static void RemoveAllReceivers();

  // Hands messages logged on other threads to the receivers; main thread only.
  static void DeliverPending();
  // The thread that receivers run on; the first thread to log is taken until this is called.
  static void SetMainThread();
  // Source of the time stamp; by default seconds of a steady clock since the first log call.
  static void SetClock(std::function<double()> secondsSinceStartup);
  // Stdout can be silenced (tests that expect many lines); receivers still run.
  static void SetEchoToStdout(bool echo);
  // The stdout line for a message, without its trailing newline.
  static std::string FormatLine(double seconds, LogType type, std::string_view text,
                                std::string_view stackTrace = {});
};

}  // namespace host
