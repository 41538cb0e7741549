// Stall detection by byte count, in whole seconds.
#include "net/HttpRequest.h"

#include "host/web/WebClient.h"
#include "host/web/WebLog.h"

// Runs one GET and gives up when no new bytes arrive for too long. GET resets the flags and
// counters and sends; the owner then calls Update until it returns true and reads the flags, body
// and error text. The request stays held after its end or an abort, so these can be read until the
// next GET.
HttpRequest::~HttpRequest() {
  Abort();
}

int64_t HttpRequest::RealtimeSeconds() {
  int64_t ms = host::WebClient::Instance().NowMs();
  // Rounds down below zero too: -1 ms gives -((1 + 999) / 1000) = -1, where plain division would
  // give 0.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void HttpRequest::SetSink(host::WebRequest::Sink sink, std::string sinkError) {
  m_sink = std::move(sink);
  m_sinkError = std::move(sinkError);
}

void HttpRequest::GET(const std::string& url, int64_t timeout) {
  Abort();
  is_network_error = false;
  is_http_error = false;
  m_stalled = false;
  readcount = 0;
  http = host::WebRequest::Get(url);
  http->SetAllowLocalFiles(m_allowLocal);
  http->SetMaxBodyBytes(m_maxBody);
  if (m_sink) http->SetSink(m_sink);
  if (!m_sinkError.empty()) http->SetSinkError(m_sinkError);
  expired_start = RealtimeSeconds();
  expired_timeout = timeout;
  http->Send();
}

void HttpRequest::Abort() {
  if (http) http->Abort();
}

bool HttpRequest::Update() {
  if (!http) return false;
  host::WebClient::Instance().Poll();
  if (http->IsDone()) {
    // Keeps an error that a stall set earlier, should Update be called again after the abort.
    is_network_error = is_network_error || http->IsNetworkError();
    is_http_error = http->IsHttpError();
    return true;
  }
  int64_t now = RealtimeSeconds();
  uint64_t count = http->DownloadedBytes();
  if (count != readcount) {
    host::weblog::Info("ReadCount:" + std::to_string(readcount) + ":" + std::to_string(count));
    readcount = count;
    expired_start = now;
    return false;
  }
  // Strict on whole seconds: with a start of 10 and a time-out of 5, second 15 still waits and
  // second 16 aborts.
  if (expired_start + expired_timeout < now) {
    is_network_error = true;
    m_stalled = true;
    http->Abort();
    return true;
  }
  return false;
}

const std::vector<uint8_t>& HttpRequest::downloadHandler() const {
  static const std::vector<uint8_t> kEmpty;
  return http ? http->Body() : kEmpty;
}

std::string HttpRequest::error() const {
  if (!http) return {};
  if (m_stalled) return "Request stalled";
  return http->Error();
}
