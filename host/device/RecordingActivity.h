// An activity stand-in that records every call and delivers scripted notices.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/device/SdkActivity.h"

namespace host {

class RecordingActivity : public SdkActivity {
 public:
  struct CallRecord {
    std::string method;
    std::optional<std::string> arg;
  };
  // Runs after each call is recorded; a test or the demo answers from here.
  using OnCall = std::function<void(RecordingActivity& self, const CallRecord& call)>;

  void Call(const std::string& method, const std::optional<std::string>& arg) override;
  void DeliverPending() override;

  // Queues a notice for the next DeliverPending.
  void Inject(std::string method, std::string arg);
  void SetOnCall(OnCall onCall) { m_onCall = std::move(onCall); }

  const std::vector<CallRecord>& Calls() const { return m_calls; }
  std::vector<std::string> Methods() const;
  // The argument of the last call of the method; nothing when it was never called.
  std::optional<std::string> LastArg(const std::string& method) const;
  size_t Count(const std::string& method) const;
  void ClearCalls() { m_calls.clear(); }
  size_t PendingCount() const { return m_pending.size(); }

 private:
  std::vector<CallRecord> m_calls;
  std::deque<std::pair<std::string, std::string>> m_pending;
  OnCall m_onCall;
};

}  // namespace host
