// Tasks, agents and notifications of the download module.
#include "core/DownloadManager.h"

#include <climits>
#include <filesystem>

#include "core/UtilityText.h"

namespace QuarnFramework::Download {

namespace fs = std::filesystem;

namespace {
// Ids count up from 0 across all download managers in the process.
int NextSerialId() {
  static int serial = 0;
  return serial++;
}
// Data collects beside the target under this suffix and takes the real name only once complete. A
// file left over from an earlier try is what Start resumes.
constexpr const char* kPartialSuffix = ".download";
}  // namespace

// Flush size and timeout are fixed here, so later changes to the manager's settings do not reach
// tasks already queued.
DownloadTask::DownloadTask(std::string downloadPath, std::string downloadUri, int priority,
                           int flushSize, float timeout, std::any userData)
    : TaskBase(NextSerialId(), priority),
      m_DownloadPath(std::move(downloadPath)),
      m_DownloadUri(std::move(downloadUri)),
      m_FlushSize(flushSize),
      m_Timeout(timeout),
      m_UserData(std::move(userData)) {}

DownloadAgent::DownloadAgent(std::shared_ptr<IDownloadAgentHelper> downloadAgentHelper)
    : m_Helper(std::move(downloadAgentHelper)) {
  if (!m_Helper) throw QuarnFrameworkException("Download agent helper is invalid.");
}

// Closes the file but leaves the helper's handlers bound; Shutdown is what removes them.
DownloadAgent::~DownloadAgent() {
  CloseFile();
}

void DownloadAgent::Initialize() {
  m_Helper->AddDownloadAgentHelperUpdate(
      EventHandler<DownloadAgentHelperUpdateEventArgs>::Bind(this, &DownloadAgent::OnHelperUpdate));
  m_Helper->AddDownloadAgentHelperComplete(EventHandler<DownloadAgentHelperCompleteEventArgs>::Bind(
      this, &DownloadAgent::OnHelperComplete));
  m_Helper->AddDownloadAgentHelperError(
      EventHandler<DownloadAgentHelperErrorEventArgs>::Bind(this, &DownloadAgent::OnHelperError));
}

// Resets first, then removes the same three bindings that Initialize added.
void DownloadAgent::Shutdown() {
  Reset();
  m_Helper->RemoveDownloadAgentHelperUpdate(
      EventHandler<DownloadAgentHelperUpdateEventArgs>::Bind(this, &DownloadAgent::OnHelperUpdate));
  m_Helper->RemoveDownloadAgentHelperComplete(
      EventHandler<DownloadAgentHelperCompleteEventArgs>::Bind(this,
                                                               &DownloadAgent::OnHelperComplete));
  m_Helper->RemoveDownloadAgentHelperError(
      EventHandler<DownloadAgentHelperErrorEventArgs>::Bind(this, &DownloadAgent::OnHelperError));
}

// The clock measures silence, not total time, since each update from the helper sets it back to 0.
// With a timeout of 30, a transfer that reports every 20 seconds does not time out.
void DownloadAgent::Update(float, float realElapseSeconds) {
  if (!m_Task || m_Task->Status() != DownloadTaskStatus::Doing) return;
  m_WaitTime += realElapseSeconds;
  if (m_WaitTime >= m_Task->Timeout()) Fail("Timeout", false);
}

void DownloadAgent::Start(std::shared_ptr<DownloadTask> task) {
  if (!task) throw QuarnFrameworkException("Task is invalid.");
  m_Task = std::move(task);
  m_Task->SetStatus(DownloadTaskStatus::Doing);
  std::string partial = m_Task->DownloadPath() + kPartialSuffix;
  try {
    std::error_code ec;
    uintmax_t size = fs::is_regular_file(partial, ec) ? fs::file_size(partial, ec) : 0;
    // A partial of 1500 bytes is opened for appending and the request starts at byte 1500. An
    // empty, missing or unreadable one, or one too large for the int lengths, is started afresh.
    if (!ec && size > 0 && size <= static_cast<uintmax_t>(INT_MAX)) {
      m_FileStream = std::fopen(partial.c_str(), "ab");
      m_StartLength = m_SavedLength = static_cast<int>(size);
    } else {
      fs::path parent = fs::path(partial).parent_path();
      if (!parent.empty()) fs::create_directories(parent, ec);
      m_FileStream = std::fopen(partial.c_str(), "wb");
      m_StartLength = m_SavedLength = 0;
    }
    m_DownloadedLength = 0;
    if (!m_FileStream) throw std::runtime_error("Can not open '" + partial + "'.");
    if (DownloadAgentStart) DownloadAgentStart(*this);
    if (!m_Task) return;  // the start notice removed the task
    // Remembered because the reply has to be judged by whether a range was requested.
    m_RangeAsked = m_StartLength > 0;
    if (m_RangeAsked)
      m_Helper->Download(m_Task->DownloadUri(), m_StartLength, m_Task->UserData());
    else
      m_Helper->Download(m_Task->DownloadUri(), m_Task->UserData());
  } catch (const std::exception& e) {
    // A failed start ends the task through the usual failure notice and keeps the partial.
    Fail(e.what(), false);
  }
}

// Makes the agent idle again. The partial stays on disk, so a later task for the same path can
// continue it.
void DownloadAgent::Reset() {
  m_Helper->Reset();
  CloseFile();
  m_Task.reset();
  m_WaitFlushSize = 0;
  m_WaitTime = 0;
  m_StartLength = 0;
  m_DownloadedLength = 0;
  m_SavedLength = 0;
  m_RangeAsked = false;
  m_RangeChecked = false;
  m_RetriedFromZero = false;
}

// May be called repeatedly. Closing also writes out whatever the stream still buffers.
void DownloadAgent::CloseFile() {
  if (m_FileStream) std::fclose(m_FileStream);
  m_FileStream = nullptr;
}

// A server that honours a range answers 206; a 200 means the body starts at byte 0. Code 0 settles
// nothing, so the test waits for a later notice. Once settled it is not repeated, since truncating
// again would throw away bytes already saved.
void DownloadAgent::RestartFromZeroIfNotPartial(long responseCode) {
  if (!m_RangeAsked || m_RangeChecked || responseCode == 0) return;
  m_RangeChecked = true;
  if (responseCode != 200) return;
  // Appending a whole body to the partial would corrupt it: start the file again.
  CloseFile();
  m_FileStream = std::fopen((m_Task->DownloadPath() + kPartialSuffix).c_str(), "wb");
  m_StartLength = m_SavedLength = 0;
  m_WaitFlushSize = 0;
  if (!m_FileStream)
    Fail("Can not reopen '" + m_Task->DownloadPath() + kPartialSuffix + "'.", false);
}

void DownloadAgent::OnHelperUpdate(const Sender&, const DownloadAgentHelperUpdateEventArgs& e) {
  if (!m_Task || m_Task->Status() != DownloadTaskStatus::Doing) return;
  m_WaitTime = 0;
  // Has to precede SaveBytes, or the first bytes of a full reply would land behind the old
  // partial.
  RestartFromZeroIfNotPartial(e.ResponseCode);
  // The stream is null here when reopening failed, and Fail has already reported that.
  if (!m_FileStream) return;
  SaveBytes(e.Bytes);
  // SaveBytes may have failed the task; the status shows it.
  if (!m_Task || m_Task->Status() != DownloadTaskStatus::Doing) return;
  // Length is the running total of this request, so it is assigned, not added.
  m_DownloadedLength = e.Length;
  if (DownloadAgentUpdate) DownloadAgentUpdate(*this, static_cast<int>(e.Bytes.size()));
}

void DownloadAgent::OnHelperComplete(const Sender&, const DownloadAgentHelperCompleteEventArgs& e) {
  if (!m_Task || m_Task->Status() != DownloadTaskStatus::Doing) return;
  m_WaitTime = 0;
  RestartFromZeroIfNotPartial(e.ResponseCode);
  if (!m_FileStream) return;
  SaveBytes(e.Bytes);
  if (!m_Task || m_Task->Status() != DownloadTaskStatus::Doing) return;
  m_DownloadedLength = e.Length;
  // A partial that disagrees with what arrived is useless for a later resume too.
  if (m_SavedLength != CurrentLength()) return Fail("Internal download error.", true);
  // The file must be closed before the rename: closing flushes the last bytes, and Windows does
  // not rename a file that is held open this way.
  m_Helper->Reset();
  CloseFile();
  std::error_code ec;
  const std::string& path = m_Task->DownloadPath();
  // An error here is not examined; the rename sets `ec` anew and its result decides.
  if (fs::exists(path, ec)) fs::remove(path, ec);
  fs::rename(path + kPartialSuffix, path, ec);
  if (ec) return Fail("Can not move the download to '" + path + "': " + ec.message(), false);
  // Set before the notice, so that helper events arriving during it are ignored by the Doing
  // checks.
  m_Task->SetStatus(DownloadTaskStatus::Done);
  if (DownloadAgentSuccess) DownloadAgentSuccess(*this, static_cast<int>(e.Bytes.size()));
  // The success handler may have removed the task, leaving none to mark.
  if (m_Task) m_Task->SetDone(true);
}

void DownloadAgent::OnHelperError(const Sender&, const DownloadAgentHelperErrorEventArgs& e) {
  if (!m_Task || m_Task->Status() != DownloadTaskStatus::Doing) return;
  if (e.ResponseCode == 416 && m_RangeAsked && !m_RetriedFromZero) {
    // The partial is no prefix of what the server has now: fetch the whole file once.
    m_RetriedFromZero = true;
    // The task stays in the Doing state through the retry and listeners hear of no failure.
    m_Helper->Reset();
    CloseFile();
    m_FileStream = std::fopen((m_Task->DownloadPath() + kPartialSuffix).c_str(), "wb");
    m_StartLength = m_SavedLength = m_DownloadedLength = 0;
    m_WaitFlushSize = 0;
    m_WaitTime = 0;
    // The new request asks for no range, so its 200 reply is expected and must not trigger another
    // restart. It also keeps a second 416 from retrying again.
    m_RangeAsked = false;
    if (!m_FileStream) return Fail("Can not reopen the partial download.", false);
    m_Helper->Download(m_Task->DownloadUri(), m_Task->UserData());
    return;
  }
  if (e.ResponseCode >= 400) {
    // An error body may have been streamed into the partial: cut it back to what was there.
    m_Helper->Reset();
    // Closed before the cut, because buffered bytes written afterwards would lengthen the file
    // again. Example: resumed at 1500 bytes, a 300-byte error page makes it 1800, and the cut
    // restores 1500.
    CloseFile();
    std::error_code ec;
    fs::resize_file(m_Task->DownloadPath() + kPartialSuffix, static_cast<uintmax_t>(m_StartLength),
                    ec);
  }
  // For errors without such a status, like a lost connection, the bytes received so far are kept
  // for a later resume.
  Fail(e.ErrorMessage, false);
}

// A failed write ends the task and closes the stream, so callers must look at the status again
// afterwards.
void DownloadAgent::SaveBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), m_FileStream) != bytes.size())
    return Fail("Can not write '" + m_Task->DownloadPath() + kPartialSuffix + "'.", false);
  int count = static_cast<int>(bytes.size());
  m_WaitFlushSize += count;
  m_SavedLength += count;
  // With a flush size of 1000 and blocks of 400 the count runs 400, 800, 1200; the third block
  // flushes and the count returns to 0.
  if (m_WaitFlushSize >= m_Task->FlushSize()) {
    std::fflush(m_FileStream);
    m_WaitFlushSize = 0;
  }
}

// The common end of failed downloads. `dropPartial` deletes the file when its content cannot be
// resumed; otherwise it is left for the next try.
void DownloadAgent::Fail(const std::string& errorMessage, bool dropPartial) {
  if (!m_Task) return;
  m_Helper->Reset();
  CloseFile();
  if (dropPartial) {
    std::error_code ec;
    fs::remove(m_Task->DownloadPath() + kPartialSuffix, ec);
  }
  m_Task->SetStatus(DownloadTaskStatus::Error);
  // The failure handler may reset the agent and clear m_Task; this copy keeps the task alive to be
  // marked done.
  std::shared_ptr<DownloadTask> task = m_Task;
  if (DownloadAgentFailure) DownloadAgentFailure(*this, errorMessage);
  task->SetDone(true);
}

void DownloadManager::Update(float elapseSeconds, float realElapseSeconds) {
  // Runs before the counter, so bytes reported during this step count in the same pass.
  m_TaskPool.Update(elapseSeconds, realElapseSeconds);
  m_DownloadCounter.Update(elapseSeconds, realElapseSeconds);
}

void DownloadManager::Shutdown() {
  m_TaskPool.Shutdown();
  m_DownloadCounter.Shutdown();
}

// Fills the fields shared by the start, update and success events. The agent must still have its
// task.
template <class E>
E DownloadManager::Args(const DownloadAgent& agent) const {
  E e;
  e.SerialId = agent.Task()->SerialId();
  e.DownloadPath = agent.Task()->DownloadPath();
  e.DownloadUri = agent.Task()->DownloadUri();
  e.CurrentLength = agent.CurrentLength();
  e.UserData = agent.Task()->UserData();
  return e;
}

void DownloadManager::AddDownloadAgentHelper(std::shared_ptr<IDownloadAgentHelper> helper) {
  // The agent's constructor throws for a null helper, before the pool is touched.
  auto agent = std::make_shared<DownloadAgent>(std::move(helper));
  agent->DownloadAgentStart = [this](DownloadAgent& a) {
    if (!m_DownloadStartEventHandler.Empty())
      m_DownloadStartEventHandler(nullptr, Args<DownloadStartEventArgs>(a));
  };
  agent->DownloadAgentUpdate = [this](DownloadAgent& a, int deltaLength) {
    // Counted whether or not anyone listens, as the speed depends on it.
    m_DownloadCounter.RecordDownloadedLength(deltaLength);
    if (!m_DownloadUpdateEventHandler.Empty())
      m_DownloadUpdateEventHandler(nullptr, Args<DownloadUpdateEventArgs>(a));
  };
  agent->DownloadAgentSuccess = [this](DownloadAgent& a, int lastLength) {
    // Only the bytes that came with the completion; earlier ones were counted by the updates.
    m_DownloadCounter.RecordDownloadedLength(lastLength);
    if (!m_DownloadSuccessEventHandler.Empty())
      m_DownloadSuccessEventHandler(nullptr, Args<DownloadSuccessEventArgs>(a));
  };
  agent->DownloadAgentFailure = [this](DownloadAgent& a, const std::string& errorMessage) {
    if (m_DownloadFailureEventHandler.Empty()) return;
    // Filled by hand, as this event is given an error message and no current length.
    DownloadFailureEventArgs e;
    e.SerialId = a.Task()->SerialId();
    e.DownloadPath = a.Task()->DownloadPath();
    e.DownloadUri = a.Task()->DownloadUri();
    e.ErrorMessage = errorMessage;
    e.UserData = a.Task()->UserData();
    m_DownloadFailureEventHandler(nullptr, e);
  };
  m_TaskPool.AddAgent(agent);
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                                 int priority, const std::any& userData) {
  if (downloadPath.empty()) throw QuarnFrameworkException("Download path is invalid.");
  if (downloadUri.empty()) throw QuarnFrameworkException("Download uri is invalid.");
  // Refused at once, since without an agent nothing could carry out the task.
  if (TotalAgentCount() <= 0) throw QuarnFrameworkException("You must add download agent first.");
  auto task = std::make_shared<DownloadTask>(downloadPath, downloadUri, priority, m_FlushSize,
                                             m_Timeout, userData);
  // Read before the task is moved into the pool. The same id appears in the task's events, so
  // callers can match them.
  int serialId = task->SerialId();
  m_TaskPool.AddTask(std::move(task));
  return serialId;
}

}  // namespace QuarnFramework::Download
