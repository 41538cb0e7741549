// HTTP requests of the download agents over the host web client.
#include "core/runtime/DownloadAgentHelpers.h"

#include "core/Log.h"
#include "core/UtilityText.h"
#include "host/web/WebClient.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::Utility::Text;

void DownloadAgentHelperBase::Download(const std::string& downloadUri, const std::any&) {
  Send(downloadUri, {});
}

// Ranges go out as GET: a POST is not served by range.
void DownloadAgentHelperBase::Download(const std::string& downloadUri, int fromPosition,
                                       const std::any&) {
  Send(downloadUri, Text::Format("bytes={0}-", fromPosition));
}

void DownloadAgentHelperBase::Download(const std::string& downloadUri, int fromPosition,
                                       int toPosition, const std::any&) {
  Send(downloadUri, Text::Format("bytes={0}-{1}", fromPosition, toPosition));
}

void DownloadAgentHelperBase::Send(const std::string& uri, const std::string& range) {
  if (m_Update.Empty() || m_Complete.Empty() || m_Error.Empty()) {
    QuarnFramework::Log::Fatal("Download agent helper handler is invalid.");
    return;
  }
  Reset();
  m_Request = host::WebRequest::Get(uri);
  m_Ranged = !range.empty();
  if (m_Ranged) m_Request->SetHeader("Range", range);
  m_Request->SetMaxBodyBytes(uint64_t{0x7fffffff});
  m_Request->SetSink([this](const uint8_t* data, size_t size) {
    m_Pending.insert(m_Pending.end(), data, data + size);
    return true;
  });
  m_Request->Send();
}

void DownloadAgentHelperBase::Reset() {
  if (m_Request) m_Request->Abort();
  m_Request.reset();
  m_Pending.clear();
  m_Ranged = false;
  m_CachedLength = 0;
}

void DownloadAgentHelperBase::OnDestroy() {
  Reset();
  host::ScriptComponent::OnDestroy();
}

void DownloadAgentHelperBase::Update() {
  if (!m_Request) return;
  host::WebClient::Instance().Poll();
  host::WebRequestPtr request = m_Request;  // a handler may reset this helper
  int length = static_cast<int>(request->DownloadedBytes());
  if (request->IsDone()) {
    long code = request->ResponseCode();
    if (request->IsNetworkError()) {
      m_Error(nullptr, ErrorArgs{request->Error(), code});
    } else if (request->IsHttpError()) {
      // An error reply is no content: it must never take the place of the file.
      m_Error(nullptr, ErrorArgs{Text::Format("HTTP error {0}", code), code});
    } else {
      m_Complete(nullptr, CompleteArgs{length, std::move(m_Pending), code});
      m_Pending.clear();
    }
    return;
  }
  if (request->DownloadedBytes() == m_CachedLength) return;
  m_CachedLength = request->DownloadedBytes();
  // Until the status is known, bytes of a ranged reply might be a whole body: keep them.
  if (Streams() && !m_Ranged) {
    m_Update(nullptr, UpdateArgs{length, std::move(m_Pending), 0});
    m_Pending.clear();
  } else {
    m_Update(nullptr, UpdateArgs{length, {}, 0});
  }
}

}  // namespace HostQuarnFramework::Runtime
