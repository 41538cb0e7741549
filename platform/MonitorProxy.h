// Analytics reports to the platform SDK: one flat JSON object of texts per event.
#pragma once

#include <map>
#include <optional>
#include <string>

class MonitorProxy {
 public:
  static MonitorProxy& Instance();

  // The current account as JSON object text, set by scripts; nothing until then.
  std::optional<std::string> account;
  std::map<std::string, std::string> keyvalueDic;

  void setGameAccount(const std::string& accountid) { account = accountid; }
  void SetGameData(const std::string&) {}

  // Each builds the report and hands it to the SDK; throws (a script error for the caller)
  // when the source is missing, not an object, holds "monitortype" or a null value.
  void LoginMonitor();
  void RegisterMonitor();
  void PayOrderMonitor(const std::string& orderstr);
  void PaySuccessMonitor(const std::string& orderstr);
  void GameEvent(const std::string& eventid);

  // The report text for a kind and a source (exposed for tests and tools).
  static std::string BuildReport(const std::string& kind, const std::optional<std::string>& source);
};
