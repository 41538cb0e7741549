// Sending and polling the transfers of the web-request agents.
#include "net/HostWebRequestAgentHelper.h"

#include "host/web/WebClient.h"
#include "net/WebRequestComponent.h"

namespace HostQuarnFramework::Runtime {

// Runs one transfer at a time, with m_request as its whole state; null means idle. A Request
// overload builds and sends the transfer: a form held in the user data makes it a form POST, other
// user data a GET, and raw bytes are escaped and posted. Update polls until the transfer is done,
// then reports it through the error or the complete callback. Reset aborts it and forgets it.
void HostWebRequestAgentHelper::Request(const std::string& uri, const std::any& userData) {
  const auto* info = std::any_cast<std::shared_ptr<WWWFormInfo>>(&userData);
  if (info && *info && (*info)->WWWForm)
    m_request = host::WebRequest::PostForm(uri, *(*info)->WWWForm);
  else
    m_request = host::WebRequest::Get(uri);
  m_request->Send();
}

void HostWebRequestAgentHelper::Request(const std::string& uri,
                                        const std::vector<uint8_t>& postData, const std::any&) {
  std::string text(postData.begin(), postData.end());
  m_request = host::WebRequest::Post(uri, host::WebForm::Escape(text), host::WebForm::kContentType);
  m_request->Send();
}

void HostWebRequestAgentHelper::Reset() {
  if (m_request) m_request->Abort();
  m_request.reset();
}

void HostWebRequestAgentHelper::Update() {
  if (!m_request) return;
  host::WebClient::Instance().Poll();
  if (!m_request->IsDone()) return;
  // Holds the request while a callback runs, since the callback may call Reset or Request and so
  // change m_request.
  host::WebRequestPtr done = m_request;
  if (done->IsNetworkError()) {
    if (WebRequestAgentHelperError) WebRequestAgentHelperError(done->Error());
  } else if (done->IsHttpError()) {
    if (WebRequestAgentHelperError)
      WebRequestAgentHelperError("HTTP error " + std::to_string(done->ResponseCode()));
  } else if (WebRequestAgentHelperComplete) {
    WebRequestAgentHelperComplete(done->Body());
  }
  // A callback may already have started the next transfer; it is left in place.
  if (m_request == done) m_request.reset();
}

}  // namespace HostQuarnFramework::Runtime
