// libcurl multi driver: non-blocking progress, completion and time-outs of every transfer.
#include "host/web/WebClient.h"

#include <curl/curl.h>

#include <chrono>
#include <vector>

#include "host/web/WebLog.h"
#include "host/web/WebRequest.h"

namespace host {

WebClient& WebClient::Instance() {
  static WebClient client;
  return client;
}

WebClient::WebClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_multi = curl_multi_init();
}

WebClient::~WebClient() {
  // Requests outliving the client (static owners) must not touch the freed multi handle.
  for (WebRequest* r : std::vector<WebRequest*>(m_active.begin(), m_active.end())) r->Detach();
  curl_multi_cleanup(static_cast<CURLM*>(m_multi));
  m_multi = nullptr;
}

void WebClient::SetClock(Clock clock) {
  m_clock = std::move(clock);
}

int64_t WebClient::NowMs() const {
  if (m_clock) return m_clock();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A request enters m_active only after libcurl accepted its handle, so the set matches what the
// multi handle holds. On false, Send finishes the request as failed.
bool WebClient::Add(WebRequest* request) {
  if (!m_multi) return false;
  if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(request->m_easy)) !=
      CURLM_OK)
    return false;
  m_active.insert(request);
  return true;
}

// The erase result is the guard: a request that was never added, or is already out, leaves libcurl
// untouched.
void WebClient::Remove(WebRequest* request) {
  if (m_active.erase(request) && m_multi)
    curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(request->m_easy));
}

// Completions are handled before time-outs, so a transfer that completes in the same poll in which
// its time runs out still counts as completed.
void WebClient::Poll() {
  if (!m_multi || m_active.empty()) return;
  auto* multi = static_cast<CURLM*>(m_multi);
  int running = 0;
  curl_multi_perform(multi, &running);

  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // Everything needed is copied out of the message first, because Finish frees the easy handle
    // and the message does not survive that.
    CURL* easy = msg->easy_handle;
    CURLcode rc = msg->data.result;
    char* priv = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
    auto* request = reinterpret_cast<WebRequest*>(priv);
    if (!request || !m_active.count(request)) continue;
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    request->m_responseCode = code;
    if (rc == CURLE_OK) {
      // CURLE_OK covers any HTTP status: a 404 ends here without a network error and shows up
      // through IsHttpError instead.
      request->Finish(false, {});
    } else if (request->m_overflow) {
      // A chunk refused by OnWrite reaches libcurl as a plain write error, so the request's flags
      // supply the real cause.
      request->Finish(true, "Response body too large");
    } else if (request->m_sinkFailed) {
      request->Finish(true, request->m_sinkError);
    } else {
      request->Finish(true, curl_easy_strerror(rc));
    }
  }

  if (m_active.empty()) return;
  int64_t now = NowMs();
  // Finish erases from m_active, hence the copy again. With a start at 1000 and a time-out of
  // 5000, the request ends at the first poll where the clock reads 6000 or more.
  for (WebRequest* r : std::vector<WebRequest*>(m_active.begin(), m_active.end())) {
    if (r->m_timeoutMs > 0 && now - r->m_startMs >= r->m_timeoutMs) {
      r->Finish(true, "Request timeout");
    } else if (r->m_stallTimeoutMs > 0 && now - r->m_lastProgressMs >= r->m_stallTimeoutMs) {
      r->Finish(true, "Request stalled");
    }
  }
}

void WebClient::Wait(int maxMs) {
  if (!m_multi || m_active.empty()) return;
  int fds = 0;
  curl_multi_poll(static_cast<CURLM*>(m_multi), nullptr, 0, maxMs, &fds);
}

}  // namespace host
