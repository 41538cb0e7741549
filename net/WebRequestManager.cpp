// Task queueing, agents and time-outs of the framework's web-request module.
#include "net/WebRequestManager.h"

#include <atomic>

#include "core/Log.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework::WebRequest {

namespace {
// Queues web requests as tasks in a pool and runs each through an agent and its helper. Start puts
// a task in Doing; it ends as Done or Error, through a helper callback or through the time-out in
// Update. Both endings first check for Doing, so the first result counts and later ones are
// ignored. Serial ids come from this one counter, shared by all managers, and the first is 1.
std::atomic<int> g_serial{0};
}

void RegisterWebRequestModule() {
  static const bool done =
      (QuarnFrameworkEntry::RegisterModule<WebRequestManager, IWebRequestManager>(), true);
  (void)done;
}

WebRequestAgent::WebRequestAgent(std::shared_ptr<IWebRequestAgentHelper> helper,
                                 WebRequestManager* owner)
    : m_Helper(std::move(helper)), m_Owner(owner) {
  // Tests the member, because the parameter is already empty after the move.
  if (!m_Helper) throw QuarnFrameworkException("Web request agent helper is invalid.");
}

void WebRequestAgent::Initialize() {
  // The callbacks hold a plain `this`, so the helper must not call them once the agent is
  // destroyed.
  m_Helper->WebRequestAgentHelperComplete = [this](std::vector<uint8_t> bytes) {
    OnComplete(std::move(bytes));
  };
  m_Helper->WebRequestAgentHelperError = [this](const std::string& message) { OnError(message); };
}

void WebRequestAgent::Start(std::shared_ptr<WebRequestTask> task) {
  if (!task) throw QuarnFrameworkException("Task is invalid.");
  m_Task = std::move(task);
  // Set before Request, since a helper that reports a result from inside that call would otherwise
  // be ignored.
  m_Task->Status = WebRequestTaskStatus::Doing;
  // Sent before the request goes out, so listeners hear of the start before any result.
  if (m_Owner->m_Start)
    m_Owner->m_Start({m_Task->SerialId(), m_Task->WebRequestUri, m_Task->UserData});
  Log::Info(Utility::Text::Format("startwebrequst{0}", m_Owner->Time()));
  if (m_Task->PostData)
    m_Helper->Request(m_Task->WebRequestUri, *m_Task->PostData, m_Task->UserData);
  else
    m_Helper->Request(m_Task->WebRequestUri, m_Task->UserData);
  m_WaitTime = 0;
}

void WebRequestAgent::Update(float, float realElapseSeconds) {
  if (!m_Task || m_Task->Status != WebRequestTaskStatus::Doing) return;
  // Counts the real elapsed time and ignores the other argument. With a time-out of 30 and updates
  // of 0.5 seconds, the 60th update fails the task; OnError then leaves Doing, so it fails once.
  m_WaitTime += realElapseSeconds;
  if (m_WaitTime >= m_Task->Timeout) {
    Log::Info(Utility::Text::Format("Updatewebrequst{0}", m_Owner->Time()));
    Log::Info(Utility::Text::Format("Updatewebrequstm_WaitTime{0}", m_WaitTime));
    OnError("Timeout");
  }
}

void WebRequestAgent::Reset() {
  m_Helper->Reset();
  // With no task held, a late callback from the helper returns at once.
  m_Task.reset();
  m_WaitTime = 0;
}

void WebRequestAgent::OnComplete(std::vector<uint8_t> bytes) {
  if (!m_Task || m_Task->Status != WebRequestTaskStatus::Doing) return;
  m_Helper->Reset();
  // Changed before the notice, so a second result raised while the listener runs is ignored.
  // SetDone comes last, after the listener has returned.
  m_Task->Status = WebRequestTaskStatus::Done;
  if (m_Owner->m_Success)
    m_Owner->m_Success(
        {m_Task->SerialId(), m_Task->WebRequestUri, std::move(bytes), m_Task->UserData});
  m_Task->SetDone(true);
}

void WebRequestAgent::OnError(const std::string& message) {
  if (!m_Task || m_Task->Status != WebRequestTaskStatus::Doing) return;
  m_Helper->Reset();
  m_Task->Status = WebRequestTaskStatus::Error;
  if (m_Owner->m_Failure)
    m_Owner->m_Failure({m_Task->SerialId(), m_Task->WebRequestUri, message, m_Task->UserData});
  m_Task->SetDone(true);
}

void WebRequestManager::Update(float elapseSeconds, float realElapseSeconds) {
  m_Time += elapseSeconds;
  m_Pool.Update(elapseSeconds, realElapseSeconds);
}

void WebRequestManager::AddWebRequestAgentHelper(std::shared_ptr<IWebRequestAgentHelper> helper) {
  // A null helper makes the agent's constructor throw, so the pool is left unchanged.
  m_Pool.AddAgent(std::make_shared<WebRequestAgent>(std::move(helper), this));
}

int WebRequestManager::AddWebRequest(const std::string& uri,
                                     std::optional<std::vector<uint8_t>> postData, int priority,
                                     std::any userData) {
  if (uri.empty()) throw QuarnFrameworkException("Web request uri is invalid.");
  // Refused instead of queued, as no agent could take the task. Both checks come before the
  // counter, so a refused request uses up no serial id.
  if (TotalAgentCount() <= 0)
    throw QuarnFrameworkException("You must add web request agent first.");
  int serial = ++g_serial;
  m_Pool.AddTask(std::make_shared<WebRequestTask>(serial, priority, uri, std::move(postData),
                                                  m_Timeout, std::move(userData)));
  return serial;
}

}  // namespace QuarnFramework::WebRequest
