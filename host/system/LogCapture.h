// Records engine log messages while alive; for tests that check what was logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/system/Log.h"

namespace host {

class LogCapture {
 public:
  struct Entry {
    LogType type;
    std::string text;
    std::string stackTrace;
  };

  // quiet: keep stdout silent while capturing.
  explicit LogCapture(bool quiet = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& Entries() const { return m_entries; }
  // Number of messages of the type whose text contains the fragment (all texts when empty).
  size_t Count(LogType type, std::string_view fragment = {}) const;
  bool Contains(LogType type, std::string_view fragment) const { return Count(type, fragment) > 0; }
  bool Contains(std::string_view fragment) const;
  // Texts only, in order; handy for exact sequence checks.
  std::vector<std::string> Texts() const;
  void Clear() { m_entries.clear(); }

 private:
  Log::ReceiverId m_id;
  bool m_quiet;
  std::vector<Entry> m_entries;
};

}  // namespace host
