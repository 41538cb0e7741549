// The crash-report client: started with an application id, then fed a user id and log lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void SetDebug(bool on) = 0;
  virtual void Init(const std::string& appId) = 0;
  virtual void InstallExceptionHandler() = 0;
  // Reports are sent automatically from this level up (0 log, 3 warning, 5 error).
  virtual void SetAutoReportLevel(int level) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Log(int level, const std::string& text) = 0;

  // The process's client; a recording one until the client installs another.
  static std::shared_ptr<CrashReporter> Current();
  static void SetCurrent(std::shared_ptr<CrashReporter> reporter);
};

class RecordingCrashReporter : public CrashReporter {
 public:
  struct Line {
    int level;
    std::string text;
  };

  void SetDebug(bool on) override { m_debug = on; }
  void Init(const std::string& appId) override {
    m_appId = appId;
    m_started = true;
  }
  void InstallExceptionHandler() override { m_handler = true; }
  void SetAutoReportLevel(int level) override { m_autoLevel = level; }
  void SetUserId(const std::string& userId) override { m_userId = userId; }
  void Log(int level, const std::string& text) override { m_lines.push_back({level, text}); }

  bool Debug() const { return m_debug; }
  bool Started() const { return m_started; }
  bool HandlerInstalled() const { return m_handler; }
  const std::string& AppId() const { return m_appId; }
  int AutoReportLevel() const { return m_autoLevel; }
  const std::string& UserId() const { return m_userId; }
  const std::vector<Line>& Lines() const { return m_lines; }
  void ClearLines() { m_lines.clear(); }

 private:
  bool m_debug = false;
  bool m_started = false;
  bool m_handler = false;
  std::string m_appId;
  int m_autoLevel = -1;
  std::string m_userId;
  std::vector<Line> m_lines;
};

}  // namespace host
