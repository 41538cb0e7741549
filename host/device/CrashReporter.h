// The crash-report client: started with an application id, then fed a user id and log lines.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class CrashReporter {
 public:
  // A logged line's level; its number is the level Log takes.
  enum class Severity {
    Log = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Assert = 4,
    Error = 5,
    Exception = 6
  };
  using LogCallback = std::function<void(int level, const std::string& text)>;

  virtual ~CrashReporter() = default;

  virtual void SetDebug(bool on) = 0;
  virtual void Init(const std::string& appId) = 0;
  virtual void InstallExceptionHandler() = 0;
  // Reports are sent automatically from this level up (0 log, 3 warning, 5 error).
  virtual void SetAutoReportLevel(int level) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Records the line, then hands it to the log callback. A line logged from inside the callback
  // is recorded but not handed on again, so a callback that logs cannot recurse.
  void Log(int level, const std::string& text);
  // An exception caught by the game: recorded, and handed on as a line of level Exception.
  void ReportException(const std::string& name, const std::string& reason,
                       const std::string& stack);
  // Replaces the callback; an empty one removes it.
  void SetLogCallback(LogCallback callback) { m_callback = std::move(callback); }
  bool HasLogCallback() const { return static_cast<bool>(m_callback); }

  // The process's client; a recording one until the client installs another.
  static std::shared_ptr<CrashReporter> Current();
  static void SetCurrent(std::shared_ptr<CrashReporter> reporter);

 protected:
  virtual void RecordLine(int level, const std::string& text) = 0;
  virtual void RecordException(const std::string& name, const std::string& reason,
                               const std::string& stack) = 0;

 private:
  void HandOn(int level, const std::string& text);
  LogCallback m_callback;
  bool m_inCallback = false;
};

class RecordingCrashReporter : public CrashReporter {
 public:
  struct Line {
    int level;
    std::string text;
  };
  struct Exception {
    std::string name;
    std::string reason;
    std::string stack;
  };

  void SetDebug(bool on) override { m_debug = on; }
  void Init(const std::string& appId) override {
    m_appId = appId;
    m_started = true;
  }
  void InstallExceptionHandler() override { m_handler = true; }
  void SetAutoReportLevel(int level) override { m_autoLevel = level; }
  void SetUserId(const std::string& userId) override { m_userId = userId; }

  bool Debug() const { return m_debug; }
  bool Started() const { return m_started; }
  bool HandlerInstalled() const { return m_handler; }
  const std::string& AppId() const { return m_appId; }
  int AutoReportLevel() const { return m_autoLevel; }
  const std::string& UserId() const { return m_userId; }
  const std::vector<Line>& Lines() const { return m_lines; }
  const std::vector<Exception>& Exceptions() const { return m_exceptions; }
  void ClearLines() { m_lines.clear(); }

 protected:
  void RecordLine(int level, const std::string& text) override { m_lines.push_back({level, text}); }
  void RecordException(const std::string& name, const std::string& reason,
                       const std::string& stack) override {
    m_exceptions.push_back({name, reason, stack});
  }

 private:
  bool m_debug = false;
  bool m_started = false;
  bool m_handler = false;
  std::string m_appId;
  int m_autoLevel = -1;
  std::string m_userId;
  std::vector<Line> m_lines;
  std::vector<Exception> m_exceptions;
};

}  // namespace host
