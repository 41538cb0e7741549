// The recording activity stand-in.
#include "host/device/RecordingActivity.h"

namespace host {

// Records outgoing calls, lets a hook react to each, and holds injected notices in a queue until
// DeliverPending sends them to the shared receiver.
void RecordingActivity::Call(const std::string& method, const std::optional<std::string>& arg) {
  m_calls.push_back({method, arg});
  if (m_onCall) {
    // The hook may make or clear calls, which would invalidate a reference into m_calls.
    CallRecord copy = m_calls.back();
    m_onCall(*this, copy);
  }
}

void RecordingActivity::DeliverPending() {
  // Only what was queued before this pass; notices queued by receivers wait for the next one.
  size_t count = m_pending.size();
  // The empty check covers a receiver that itself calls DeliverPending and drains the queue during
  // this pass.
  for (size_t i = 0; i < count && !m_pending.empty(); ++i) {
    auto notice = std::move(m_pending.front());
    m_pending.pop_front();
    Send(notice.first, notice.second);
  }
}

void RecordingActivity::Inject(std::string method, std::string arg) {
  m_pending.emplace_back(std::move(method), std::move(arg));
}

std::vector<std::string> RecordingActivity::Methods() const {
  std::vector<std::string> out;
  out.reserve(m_calls.size());
  for (const auto& c : m_calls) out.push_back(c.method);
  return out;
}

// Searches from the newest call. A call made without an argument gives an empty string, so nullopt
// means only "never called".
std::optional<std::string> RecordingActivity::LastArg(const std::string& method) const {
  for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it)
    if (it->method == method) return it->arg ? it->arg : std::optional<std::string>(std::string());
  return std::nullopt;
}

size_t RecordingActivity::Count(const std::string& method) const {
  size_t n = 0;
  for (const auto& c : m_calls) n += c.method == method;
  return n;
}

}  // namespace host
