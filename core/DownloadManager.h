// The download module: prioritised file downloads on a fixed set of agents, with resumption
// of partial files, a stall time-out, periodic flushing and a speed counter.
#pragma once

#include <any>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/DownloadAgentHelper.h"
#include "core/DownloadCounter.h"
#include "core/EventArgs.h"
#include "core/EventHandlerList.h"
#include "core/QuarnFrameworkModule.h"
#include "core/TaskPool.h"

namespace QuarnFramework::Download {

// Declares a download service in which a request is a task with its own status, flush size and
// time-out, and an agent holds one task at a time beside its helper and output stream. The manager
// hands counts and removals straight to the task pool and keeps a separate handler list for start,
// update, success and failure. Agents speak through callbacks that pass the agent itself, so a
// receiver can read the task and the lengths from it. Outside code works through the abstract
// interface, whose notifications are typed by their argument struct.
enum class DownloadTaskStatus { Todo = 0, Doing = 1, Done = 2, Error = 3 };

// Clear assigns a default-constructed value, which resets every field at once, including one added
// to this struct later. The user data is released as well, because an empty std::any replaces it.
struct DownloadStartEventArgs : QuarnFrameworkEventArgs {
  int SerialId = 0;
  std::string DownloadPath;
  std::string DownloadUri;
  int CurrentLength = 0;
  std::any UserData;
  void Clear() override { *this = {}; }
};
// These types add no fields, so the inherited Clear still resets all they hold. A field added to
// one of them would need its own Clear, since the inherited one assigns only the
// DownloadStartEventArgs part. Being distinct types, they keep the handler lists from being mixed
// up at compile time.
struct DownloadUpdateEventArgs : DownloadStartEventArgs {};
struct DownloadSuccessEventArgs : DownloadStartEventArgs {};
// Does not derive from DownloadStartEventArgs, so a handler written for that type cannot receive a
// failure, and no current length is carried.
struct DownloadFailureEventArgs : QuarnFrameworkEventArgs {
  int SerialId = 0;
  std::string DownloadPath;
  std::string DownloadUri;
  std::string ErrorMessage;
  std::any UserData;
  void Clear() override { *this = {}; }
};

class DownloadTask final : public TaskBase {
 public:
  // Only the status can be changed through a setter afterwards; paths, flush size, time-out and
  // user data have getters alone.
  DownloadTask(std::string downloadPath, std::string downloadUri, int priority, int flushSize,
               float timeout, std::any userData);
  DownloadTaskStatus Status() const { return m_Status; }
  void SetStatus(DownloadTaskStatus status) { m_Status = status; }
  const std::string& DownloadPath() const { return m_DownloadPath; }
  const std::string& DownloadUri() const { return m_DownloadUri; }
  int FlushSize() const { return m_FlushSize; }
  float Timeout() const { return m_Timeout; }
  // Returns a reference into the task, so it is valid only while the task lives. Reading the value
  // back needs std::any_cast with the exact stored type.
  const std::any& UserData() const { return m_UserData; }

 private:
  DownloadTaskStatus m_Status = DownloadTaskStatus::Todo;
  std::string m_DownloadPath;
  std::string m_DownloadUri;
  // This and the time-out have no default value, so the constructor has to set both.
  int m_FlushSize;
  float m_Timeout;
  std::any m_UserData;
};

class DownloadAgent final : public ITaskAgent<DownloadTask> {
 public:
  using StartHandler = std::function<void(DownloadAgent&)>;
  using UpdateHandler = std::function<void(DownloadAgent&, int deltaLength)>;
  using FailureHandler = std::function<void(DownloadAgent&, const std::string& errorMessage)>;

  explicit DownloadAgent(std::shared_ptr<IDownloadAgentHelper> downloadAgentHelper);
  ~DownloadAgent() override;

  // Each callback is a single std::function, so assigning one replaces the previous target, unlike
  // the manager's lists, which gather many handlers.
  StartHandler DownloadAgentStart;
  UpdateHandler DownloadAgentUpdate;
  UpdateHandler DownloadAgentSuccess;
  FailureHandler DownloadAgentFailure;

  const std::shared_ptr<DownloadTask>& Task() const override { return m_Task; }
  float WaitTime() const { return m_WaitTime; }
  int StartLength() const { return m_StartLength; }
  int DownloadedLength() const { return m_DownloadedLength; }
  // Computed on demand, so it cannot drift from its two parts: a start length of 4096 with 1024
  // downloaded gives 5120. The saved length is a separate count and plays no part in the sum.
  int CurrentLength() const { return m_StartLength + m_DownloadedLength; }
  int SavedLength() const { return m_SavedLength; }

  void Initialize() override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;
  void Start(std::shared_ptr<DownloadTask> task) override;
  void Reset() override;

 private:
  // These three signatures fit EventHandler::Bind. Binding the same agent and method again yields
  // an equal handler, which is how a subscription can be found for removal. Such a handler holds a
  // raw pointer to the agent, so it must not be called after the agent is gone.
  void OnHelperUpdate(const Sender&, const DownloadAgentHelperUpdateEventArgs& e);
  void OnHelperComplete(const Sender&, const DownloadAgentHelperCompleteEventArgs& e);
  void OnHelperError(const Sender&, const DownloadAgentHelperErrorEventArgs& e);
  // A server that ignores the range sends the whole file again from byte 0.
  void RestartFromZeroIfNotPartial(long responseCode);
  void SaveBytes(const std::vector<uint8_t>& bytes);
  void Fail(const std::string& errorMessage, bool dropPartial);
  void CloseFile();

  std::shared_ptr<IDownloadAgentHelper> m_Helper;
  std::shared_ptr<DownloadTask> m_Task;
  // A raw C stream, which no destructor closes by itself as the shared pointers around it release
  // theirs. Null means that no file is open.
  std::FILE* m_FileStream = nullptr;
  int m_WaitFlushSize = 0;
  float m_WaitTime = 0;
  int m_StartLength = 0;
  int m_DownloadedLength = 0;
  int m_SavedLength = 0;
  bool m_RangeAsked = false;
  bool m_RangeChecked = false;
  bool m_RetriedFromZero = false;
};

class IDownloadManager {
 public:
  using InterfaceType = IDownloadManager;
  // Virtual, so a manager may be destroyed through a pointer to this interface.
  virtual ~IDownloadManager() = default;

  virtual int TotalAgentCount() const = 0;
  virtual int FreeAgentCount() const = 0;
  virtual int WorkingAgentCount() const = 0;
  virtual int WaitingTaskCount() const = 0;
  virtual int FlushSize() const = 0;
  virtual void SetFlushSize(int flushSize) = 0;
  virtual float Timeout() const = 0;
  virtual void SetTimeout(float timeout) = 0;
  virtual float CurrentSpeed() const = 0;

  virtual void AddDownloadAgentHelper(std::shared_ptr<IDownloadAgentHelper> helper) = 0;
  // Default arguments follow the static type of the call, not the override that runs. The defaults
  // here and in DownloadManager must therefore stay the same, or a call would change meaning with
  // the pointer type.
  virtual int AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                          int priority = 0, const std::any& userData = {}) = 0;
  virtual bool RemoveDownload(int serialId) = 0;
  virtual void RemoveAllDownload() = 0;

  // Removal goes by handler equality. A handler made from a bare function equals only its own
  // copies, so the subscriber must keep a copy to remove it later, while one made by Bind or from
  // an owner and key can be built anew.
  virtual void AddDownloadStart(const EventHandler<DownloadStartEventArgs>& h) = 0;
  virtual void RemoveDownloadStart(const EventHandler<DownloadStartEventArgs>& h) = 0;
  virtual void AddDownloadUpdate(const EventHandler<DownloadUpdateEventArgs>& h) = 0;
  virtual void RemoveDownloadUpdate(const EventHandler<DownloadUpdateEventArgs>& h) = 0;
  virtual void AddDownloadSuccess(const EventHandler<DownloadSuccessEventArgs>& h) = 0;
  virtual void RemoveDownloadSuccess(const EventHandler<DownloadSuccessEventArgs>& h) = 0;
  virtual void AddDownloadFailure(const EventHandler<DownloadFailureEventArgs>& h) = 0;
  virtual void RemoveDownloadFailure(const EventHandler<DownloadFailureEventArgs>& h) = 0;
};

class DownloadManager final : public QuarnFrameworkModule, public IDownloadManager {
 public:
  int Priority() const override { return 80; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  int TotalAgentCount() const override { return m_TaskPool.TotalAgentCount(); }
  int FreeAgentCount() const override { return m_TaskPool.FreeAgentCount(); }
  int WorkingAgentCount() const override { return m_TaskPool.WorkingAgentCount(); }
  int WaitingTaskCount() const override { return m_TaskPool.WaitingTaskCount(); }
  int FlushSize() const override { return m_FlushSize; }
  // Changes the manager's value only. A task stores its own flush size and has no setter for it,
  // so existing tasks keep theirs; SetTimeout works the same way.
  void SetFlushSize(int flushSize) override { m_FlushSize = flushSize; }
  float Timeout() const override { return m_Timeout; }
  void SetTimeout(float timeout) override { m_Timeout = timeout; }
  float CurrentSpeed() const override { return m_DownloadCounter.CurrentSpeed(); }

  void AddDownloadAgentHelper(std::shared_ptr<IDownloadAgentHelper> helper) override;
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority = 0,
                  const std::any& userData = {}) override;
  bool RemoveDownload(int serialId) override { return m_TaskPool.RemoveTask(serialId); }
  void RemoveAllDownload() override { m_TaskPool.RemoveAllTasks(); }

  // Empty handlers are ignored by the list. Adding the same handler twice makes it run twice, and
  // one removal then drops only the earlier entry.
  void AddDownloadStart(const EventHandler<DownloadStartEventArgs>& h) override {
    m_DownloadStartEventHandler.Add(h);
  }
  void RemoveDownloadStart(const EventHandler<DownloadStartEventArgs>& h) override {
    m_DownloadStartEventHandler.Remove(h);
  }
  void AddDownloadUpdate(const EventHandler<DownloadUpdateEventArgs>& h) override {
    m_DownloadUpdateEventHandler.Add(h);
  }
  void RemoveDownloadUpdate(const EventHandler<DownloadUpdateEventArgs>& h) override {
    m_DownloadUpdateEventHandler.Remove(h);
  }
  void AddDownloadSuccess(const EventHandler<DownloadSuccessEventArgs>& h) override {
    m_DownloadSuccessEventHandler.Add(h);
  }
  void RemoveDownloadSuccess(const EventHandler<DownloadSuccessEventArgs>& h) override {
    m_DownloadSuccessEventHandler.Remove(h);
  }
  void AddDownloadFailure(const EventHandler<DownloadFailureEventArgs>& h) override {
    m_DownloadFailureEventHandler.Add(h);
  }
  void RemoveDownloadFailure(const EventHandler<DownloadFailureEventArgs>& h) override {
    m_DownloadFailureEventHandler.Remove(h);
  }

 private:
  // Only declared here, so code that uses it needs the definition in view or an explicit
  // instantiation for that E.
  template <class E>
  E Args(const DownloadAgent& agent) const;

  // Members are destroyed in reverse order, so the handler lists below are already gone when the
  // pool's destructor runs. Nothing may raise a notification from there.
  TaskPool<DownloadTask> m_TaskPool;
  DownloadCounter m_DownloadCounter{1.0f, 30.0f};
  // 1024 * 1024, in force until SetFlushSize replaces it.
  int m_FlushSize = 1048576;
  float m_Timeout = 30.0f;
  EventHandlerList<DownloadStartEventArgs> m_DownloadStartEventHandler;
  EventHandlerList<DownloadUpdateEventArgs> m_DownloadUpdateEventHandler;
  EventHandlerList<DownloadSuccessEventArgs> m_DownloadSuccessEventHandler;
  EventHandlerList<DownloadFailureEventArgs> m_DownloadFailureEventHandler;
};

}  // namespace QuarnFramework::Download
