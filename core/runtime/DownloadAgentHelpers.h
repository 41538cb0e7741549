// The engine-side download agent helpers: one HTTP GET each, polled every frame.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/DownloadAgentHelper.h"
#include "core/EventHandlerList.h"
#include "host/object/ScriptComponent.h"
#include "host/web/WebRequest.h"

namespace HostQuarnFramework::Runtime {

// Runs one HTTP GET at a time and reports its course to the registered handlers. The Download
// overloads meet in Send, which drops the previous request and starts one whose sink appends
// received bytes to m_Pending; Update then polls and raises progress, completion or an error. All
// three events need a handler before a download starts, or Send logs a fatal message and requests
// nothing. The derived classes differ in what Streams answers.
class DownloadAgentHelperBase : public host::ScriptComponent,
                                public QuarnFramework::Download::IDownloadAgentHelper {
  HOST_CLASS(DownloadAgentHelperBase, host::ScriptComponent,
             "HostQuarnFramework.Runtime.DownloadAgentHelperBase")

 public:
  using UpdateArgs = QuarnFramework::Download::DownloadAgentHelperUpdateEventArgs;
  using CompleteArgs = QuarnFramework::Download::DownloadAgentHelperCompleteEventArgs;
  using ErrorArgs = QuarnFramework::Download::DownloadAgentHelperErrorEventArgs;

  void AddDownloadAgentHelperUpdate(const QuarnFramework::EventHandler<UpdateArgs>& h) override {
    m_Update.Add(h);
  }
  void RemoveDownloadAgentHelperUpdate(const QuarnFramework::EventHandler<UpdateArgs>& h) override {
    m_Update.Remove(h);
  }
  void AddDownloadAgentHelperComplete(
      const QuarnFramework::EventHandler<CompleteArgs>& h) override {
    m_Complete.Add(h);
  }
  void RemoveDownloadAgentHelperComplete(
      const QuarnFramework::EventHandler<CompleteArgs>& h) override {
    m_Complete.Remove(h);
  }
  void AddDownloadAgentHelperError(const QuarnFramework::EventHandler<ErrorArgs>& h) override {
    m_Error.Add(h);
  }
  void RemoveDownloadAgentHelperError(const QuarnFramework::EventHandler<ErrorArgs>& h) override {
    m_Error.Remove(h);
  }

  void Download(const std::string& downloadUri, const std::any& userData) override;
  void Download(const std::string& downloadUri, int fromPosition,
                const std::any& userData) override;
  // Both ends are inclusive, as HTTP ranges are: 100 and 199 give "bytes=100-199", which is 100
  // bytes.
  void Download(const std::string& downloadUri, int fromPosition, int toPosition,
                const std::any& userData) override;
  // Aborts before dropping the request, because its sink writes to m_Pending through a raw this
  // pointer. A finished request also stays in m_Request until this runs, and Update returns at
  // once only when m_Request is null.
  void Reset() override;

  // The request in flight, for tests.
  const host::WebRequestPtr& Request() const { return m_Request; }

 protected:
  // Whether new bytes are handed over as they arrive (else all at completion).
  virtual bool Streams() const = 0;
  void Update() override;
  void OnDestroy() override;

 private:
  void Send(const std::string& uri, const std::string& range);

  QuarnFramework::EventHandlerList<UpdateArgs> m_Update;
  QuarnFramework::EventHandlerList<CompleteArgs> m_Complete;
  QuarnFramework::EventHandlerList<ErrorArgs> m_Error;
  host::WebRequestPtr m_Request;
  // Bytes received but not yet handed over; Update moves them out, then clears the vector so that
  // it can be filled again.
  std::vector<uint8_t> m_Pending;
  bool m_Ranged = false;
  // The byte count of the last progress report. Polls that see 4096, 4096 and 10000 bytes raise
  // two updates, as the second brings nothing new.
  uint64_t m_CachedLength = 0;
};

// Streams the body into the agent as it arrives, so memory stays bounded.
class HostWebRequestDownloadAgentHelper final : public DownloadAgentHelperBase {
  HOST_CLASS(HostWebRequestDownloadAgentHelper, DownloadAgentHelperBase,
             "HostQuarnFramework.Runtime.HostWebRequestDownloadAgentHelper")

 protected:
  // Takes effect only without a range: the bytes of a ranged request stay in m_Pending until
  // completion here too.
  bool Streams() const override { return true; }
};

// Reports progress only and hands the whole body over at completion.
class DefaultDownloadAgentHelper final : public DownloadAgentHelperBase {
  HOST_CLASS(DefaultDownloadAgentHelper, DownloadAgentHelperBase,
             "HostQuarnFramework.Runtime.DefaultDownloadAgentHelper")

 protected:
  bool Streams() const override { return false; }
};

}  // namespace HostQuarnFramework::Runtime
