// Test log capture.
#include "host/system/LogCapture.h"

namespace host {

// Registers a receiver that appends each delivered message to the entries, which the queries then
// scan in order. The receiver holds this object's address, so the destructor must remove it.
// Messages from other threads appear only after Log::DeliverPending, and a quiet capture switches
// echo on again when destroyed.
LogCapture::LogCapture(bool quiet) : m_quiet(quiet) {
  m_id = Log::AddReceiver([this](const std::string& text, const std::string& stack, LogType type) {
    m_entries.push_back({type, text, stack});
  });
  if (m_quiet) Log::SetEchoToStdout(false);
}

LogCapture::~LogCapture() {
  Log::RemoveReceiver(m_id);
  if (m_quiet) Log::SetEchoToStdout(true);
}

size_t LogCapture::Count(LogType type, std::string_view fragment) const {
  size_t n = 0;
  for (const Entry& e : m_entries)
    if (e.type == type && e.text.find(fragment) != std::string::npos) ++n;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const Entry& e : m_entries)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  out.reserve(m_entries.size());
  for (const Entry& e : m_entries) out.push_back(e.text);
  return out;
}

}  // namespace host
