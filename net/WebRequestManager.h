// The framework's web-request module: queued requests served by a fixed set of agents.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/QuarnFrameworkModule.h"
#include "core/TaskPool.h"

namespace QuarnFramework::WebRequest {

// Declares a queue of web requests worked off by a pool of agents. The manager keeps the TaskPool
// and passes counts, removal and shutdown straight to it. An agent pairs one helper with at most
// one task at a time and points back to the manager, whose private handlers it can reach as a
// friend. The helper reports the outcome through two callbacks, and the info records carry it to
// the handlers together with the request's serial id, uri and user data.
enum class WebRequestTaskStatus { Todo, Doing, Done, Error };

struct WebRequestStartInfo {
  int SerialId = 0;
  std::string WebRequestUri;
  std::any UserData;
};
struct WebRequestSuccessInfo {
  int SerialId = 0;
  std::string WebRequestUri;
  std::vector<uint8_t> WebResponseBytes;
  std::any UserData;
};
struct WebRequestFailureInfo {
  int SerialId = 0;
  std::string WebRequestUri;
  std::string ErrorMessage;
  std::any UserData;
};

// Performs the requests of one agent; the agent installs the two result callbacks.
class IWebRequestAgentHelper {
 public:
  using InterfaceType = IWebRequestAgentHelper;
  virtual ~IWebRequestAgentHelper() = default;
  // A GET, or a POST of the form that the user data carries.
  virtual void Request(const std::string& uri, const std::any& userData) = 0;
  // A POST of the bytes, sent as form-encoded text.
  virtual void Request(const std::string& uri, const std::vector<uint8_t>& postData,
                       const std::any& userData) = 0;
  virtual void Reset() = 0;

  // Each callback is a single slot, so assigning a new function replaces the one before it. The
  // bytes arrive by value, which lets the receiver move them on instead of copying.
  std::function<void(std::vector<uint8_t> bytes)> WebRequestAgentHelperComplete;
  std::function<void(std::string errorMessage)> WebRequestAgentHelperError;
};

// Declared ahead because the agent stores a pointer to the manager, while the manager's full
// definition needs the task and agent types first.
class WebRequestManager;

class WebRequestTask : public TaskBase {
 public:
  // The uri, body and user data are taken by value and moved into the task, so a caller that
  // passes temporaries pays for no extra copy.
  WebRequestTask(int serialId, int priority, std::string uri,
                 std::optional<std::vector<uint8_t>> postData, float timeout, std::any userData)
      : TaskBase(serialId, priority),
        WebRequestUri(std::move(uri)),
        PostData(std::move(postData)),
        Timeout(timeout),
        UserData(std::move(userData)) {}

  WebRequestTaskStatus Status = WebRequestTaskStatus::Todo;
  std::string WebRequestUri;
  // No value means that there is no body at all; a present but empty vector is still a body, of
  // zero bytes. Test has_value() rather than the size to tell them apart.
  std::optional<std::vector<uint8_t>> PostData;
  // The task's own copy, without a default, so the constructor must supply it. A task built with
  // 30 keeps 30 even if the manager is later set to 10.
  float Timeout;
  std::any UserData;
};

class WebRequestAgent : public ITaskAgent<WebRequestTask> {
 public:
  WebRequestAgent(std::shared_ptr<IWebRequestAgentHelper> helper, WebRequestManager* owner);
  // Returns a reference to the member, not a copy: it shows whatever m_Task holds now, which is
  // null before a task is assigned. Copy the pointer to keep the task beyond a change of m_Task.
  const std::shared_ptr<WebRequestTask>& Task() const override { return m_Task; }
  float WaitTime() const { return m_WaitTime; }
  void Initialize() override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override { Reset(); }
  void Start(std::shared_ptr<WebRequestTask> task) override;
  void Reset() override;

 private:
  void OnComplete(std::vector<uint8_t> bytes);
  void OnError(const std::string& message);

  std::shared_ptr<IWebRequestAgentHelper> m_Helper;
  // A plain pointer that does not keep the manager alive, so the manager must outlive its use here
  // and must not move.
  WebRequestManager* m_Owner;
  std::shared_ptr<WebRequestTask> m_Task;
  float m_WaitTime = 0;
};

class IWebRequestManager {
 public:
  using InterfaceType = IWebRequestManager;
  using StartHandler = std::function<void(const WebRequestStartInfo&)>;
  using SuccessHandler = std::function<void(const WebRequestSuccessInfo&)>;
  using FailureHandler = std::function<void(const WebRequestFailureInfo&)>;
  virtual ~IWebRequestManager() = default;

  virtual int TotalAgentCount() const = 0;
  virtual int FreeAgentCount() const = 0;
  virtual int WorkingAgentCount() const = 0;
  virtual int WaitingTaskCount() const = 0;
  virtual float Timeout() const = 0;
  virtual void SetTimeout(float seconds) = 0;
  virtual void SetWebRequestStartHandler(StartHandler h) = 0;
  virtual void SetWebRequestSuccessHandler(SuccessHandler h) = 0;
  virtual void SetWebRequestFailureHandler(FailureHandler h) = 0;
  virtual void AddWebRequestAgentHelper(std::shared_ptr<IWebRequestAgentHelper> helper) = 0;
  // The task's serial id. An empty uri and a manager without agents are framework misuse.
  virtual int AddWebRequest(const std::string& uri, std::optional<std::vector<uint8_t>> postData,
                            int priority, std::any userData) = 0;
  virtual bool RemoveWebRequest(int serialId) = 0;
  virtual void RemoveAllWebRequests() = 0;
};

class WebRequestManager final : public QuarnFrameworkModule, public IWebRequestManager {
 public:
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override { m_Pool.Shutdown(); }

  int TotalAgentCount() const override { return m_Pool.TotalAgentCount(); }
  int FreeAgentCount() const override { return m_Pool.FreeAgentCount(); }
  int WorkingAgentCount() const override { return m_Pool.WorkingAgentCount(); }
  int WaitingTaskCount() const override { return m_Pool.WaitingTaskCount(); }
  float Timeout() const override { return m_Timeout; }
  // Only stores the number, without a range check; tasks that already exist hold their own timeout
  // and are not changed.
  void SetTimeout(float seconds) override { m_Timeout = seconds; }
  // There is one handler per event: a second call replaces the first, and an empty function leaves
  // the event without a handler.
  void SetWebRequestStartHandler(StartHandler h) override { m_Start = std::move(h); }
  void SetWebRequestSuccessHandler(SuccessHandler h) override { m_Success = std::move(h); }
  void SetWebRequestFailureHandler(FailureHandler h) override { m_Failure = std::move(h); }
  void AddWebRequestAgentHelper(std::shared_ptr<IWebRequestAgentHelper> helper) override;
  int AddWebRequest(const std::string& uri, std::optional<std::vector<uint8_t>> postData,
                    int priority, std::any userData) override;
  bool RemoveWebRequest(int serialId) override { return m_Pool.RemoveTask(serialId); }
  void RemoveAllWebRequests() override { m_Pool.RemoveAllTasks(); }

  // Seconds of game time since the module began, the stamp of its log lines.
  float Time() const { return m_Time; }

 private:
  // Gives the agent access to the three handlers below, which have no public getter.
  friend class WebRequestAgent;
  TaskPool<WebRequestTask> m_Pool;
  float m_Timeout = 30;
  float m_Time = 0;
  StartHandler m_Start;
  SuccessHandler m_Success;
  FailureHandler m_Failure;
};

// Makes the module known to the framework registry (once).
void RegisterWebRequestModule();

}  // namespace QuarnFramework::WebRequest
