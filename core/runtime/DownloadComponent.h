// The download service: creates the agents' helper objects and turns the module's
// notifications into framework events.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/DownloadManager.h"
#include "core/EventArgs.h"
#include "core/runtime/QuarnFrameworkComponent.h"
#include "host/object/GameObject.h"

namespace HostQuarnFramework::Runtime {

// Engine-side download events, fired through the event component. Class and Extra are a name
// and a member declaration, which parentheses would not parse.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KVL_DOWNLOAD_EVENT(Class, Extra)                                \
  class Class : public QuarnFramework::Event::QuarnEventArgs {          \
   public:                                                              \
    static int EventId() { return QuarnFramework::EventIdOf<Class>(); } \
    int Id() const override { return EventId(); }                       \
    void Clear() override { *this = Class(); }                          \
    int SerialId = 0;                                                   \
    std::string DownloadPath;                                           \
    std::string DownloadUri;                                            \
    Extra;                                                              \
    std::any UserData;                                                  \
  };
// NOLINTEND(bugprone-macro-parentheses)
KVL_DOWNLOAD_EVENT(DownloadStartEventArgs, int CurrentLength = 0)
KVL_DOWNLOAD_EVENT(DownloadUpdateEventArgs, int CurrentLength = 0)
KVL_DOWNLOAD_EVENT(DownloadSuccessEventArgs, int CurrentLength = 0)
KVL_DOWNLOAD_EVENT(DownloadFailureEventArgs, std::string ErrorMessage)
#undef KVL_DOWNLOAD_EVENT

class DownloadComponent : public QuarnFrameworkComponent {
  HOST_CLASS(DownloadComponent, QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.DownloadComponent")

 public:
  // Null before Awake, and after it when the module was not found.
  const std::shared_ptr<QuarnFramework::Download::IDownloadManager>& Module() const {
    return m_DownloadManager;
  }
  // This and the calls below go straight to the manager without a null check, so they need an
  // Awake that found it.
  int TotalAgentCount() const { return m_DownloadManager->TotalAgentCount(); }
  int FreeAgentCount() const { return m_DownloadManager->FreeAgentCount(); }
  int WorkingAgentCount() const { return m_DownloadManager->WorkingAgentCount(); }
  int WaitingTaskCount() const { return m_DownloadManager->WaitingTaskCount(); }
  float Timeout() const { return m_DownloadManager->Timeout(); }
  // Changes the manager only; m_Timeout keeps the value that Awake applied.
  void SetTimeout(float timeout) { m_DownloadManager->SetTimeout(timeout); }
  int FlushSize() const { return m_DownloadManager->FlushSize(); }
  // Like SetTimeout, this leaves the field m_FlushSize as it was.
  void SetFlushSize(int flushSize) { m_DownloadManager->SetFlushSize(flushSize); }
  float CurrentSpeed() const { return m_DownloadManager->CurrentSpeed(); }

  // Returns the manager's result, the serial id that RemoveDownload takes. The third argument
  // passed on is fixed at 0, so callers of this component cannot choose it.
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                  const std::any& userData = {}) {
    return m_DownloadManager->AddDownload(downloadPath, downloadUri, 0, userData);
  }
  bool RemoveDownload(int serialId) { return m_DownloadManager->RemoveDownload(serialId); }
  void RemoveAllDownload() { m_DownloadManager->RemoveAllDownload(); }

  // The object the helpers live under; "Download Agent Instances" below this one when unset.
  const std::shared_ptr<host::GameObject>& InstanceRoot() const { return m_InstanceRoot; }

  // Binds the private fields to their names as strings; renaming a member means looking at its
  // string there as well.
  static void DeclareFields(host::FieldBuilder<DownloadComponent>& f);

 protected:
  // Has to run before Start, which does nothing without the manager fetched here.
  void Awake() override;
  void Start() override;

 private:
  // Turns a module notification of type C into a pooled event of type E and fires it.
  template <class E, class C>
  void Forward(const C& e);

  std::shared_ptr<QuarnFramework::Download::IDownloadManager> m_DownloadManager;
  // Has to match the name a component class gives in HOST_CLASS, and that class has to implement
  // IDownloadAgentHelper; otherwise Start logs an error and stops adding helpers.
  std::string m_DownloadAgentHelperTypeName =
      "HostQuarnFramework.Runtime.HostWebRequestDownloadAgentHelper";
  // Read once, in Start; a later change adds or removes no agents.
  int m_DownloadAgentHelperCount = 3;
  // A starting value for the manager, read in Awake. Timeout() asks the manager and does not look
  // here.
  float m_Timeout = 30;
  // 1024 * 1024, handed to the manager in Awake.
  int m_FlushSize = 1048576;
  // When unset, Start creates an object below this component's own and keeps it here.
  std::shared_ptr<host::GameObject> m_InstanceRoot;
};

}  // namespace HostQuarnFramework::Runtime
