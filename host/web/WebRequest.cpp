// Set-up, body collection and completion of one libcurl transfer.
#include "host/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>

#include "host/web/WebClient.h"
#include "host/web/WebForm.h"
#include "host/web/WebLog.h"

namespace host {

namespace {

// Local paths become file: addresses; each segment is escaped like a form value.
std::string FileUrl(const std::string& path) {
  std::string out = "file://";
  size_t begin = 0;
  for (;;) {
    size_t slash = path.find('/', begin);
    out += WebForm::Escape(std::string_view(path).substr(begin, slash - begin));
    if (slash == std::string::npos) break;
    out.push_back('/');
    begin = slash + 1;
  }
  return out;
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url)
    : m_method(std::move(method)), m_url(std::move(url)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  // The constructor is private, which std::make_shared cannot reach, so the object is made with
  // new.
  return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             const std::string& contentType) {
  auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
  r->m_postBody = std::move(body);
  if (!contentType.empty()) r->SetHeader("Content-Type", contentType);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const WebForm& form) {
  return Post(std::move(url), form.Data(), form.ContentType());
}

WebRequest::~WebRequest() {
  if (m_handler) m_handler->m_request = nullptr;
  Detach();
}

std::shared_ptr<DownloadHandlerBuffer> WebRequest::GetDownloadHandler() {
  // The handler points back with a raw pointer, so request and handler do not keep each other
  // alive; the destructor clears that pointer.
  if (!m_handler) m_handler = std::make_shared<DownloadHandlerBuffer>(this);
  return m_handler;
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
  m_headers.push_back(name + ": " + value);
}

float WebRequest::DownloadProgress() const {
  // Done is tested first, so a failed transfer also reads 1. An announced length of 0 reads 0
  // until then, which also avoids dividing by zero.
  if (m_done) return 1.0f;
  if (m_expected <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(m_downloaded) /
                                           static_cast<double>(m_expected)));
}

// libcurl calls this for each received chunk. Returning anything but n makes it end the transfer
// with a write error, which Poll turns into the request's own error text.
size_t WebRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
  auto* r = static_cast<WebRequest*>(self);
  size_t n = size * count;
  WebClient& client = WebClient::Instance();
  r->m_lastProgressMs = client.NowMs();
  if (r->m_expected < 0) {
    curl_off_t len = -1;
    if (curl_easy_getinfo(static_cast<CURL*>(r->m_easy), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                          &len) == CURLE_OK &&
        len >= 0)
      r->m_expected = static_cast<int64_t>(len);
  }
  // Compared by subtraction so the sum cannot wrap; the first test keeps the difference from going
  // below zero. With a limit of 100, 90 bytes received and a chunk of 20, 90 > 80 refuses the
  // chunk.
  if (n > r->m_maxBodyBytes || r->m_downloaded > r->m_maxBodyBytes - n) {
    r->m_overflow = true;
    return 0;
  }
  r->m_downloaded += n;
  if (r->m_sink) {
    bool ok = false;
    // A standard exception must not unwind through libcurl's C code, so it is caught here and its
    // text becomes the request's error.
    try {
      ok = r->m_sink(reinterpret_cast<const uint8_t*>(data), n);
    } catch (const std::exception& e) {
      r->m_sinkError = e.what();
    }
    if (!ok) {
      r->m_sinkFailed = true;
      return 0;
    }
  } else {
    r->m_body.insert(r->m_body.end(), data, data + n);
  }
  return n;
}

bool WebRequest::Send() {
  if (m_sent) {
    weblog::Warning("web request sent twice: " + m_url);
    return false;
  }
  m_sent = true;
  WebClient& client = WebClient::Instance();
  // Both clocks start before connecting, so the stall time-out also covers the wait for the first
  // byte.
  m_startMs = m_lastProgressMs = client.NowMs();

  CURL* easy = curl_easy_init();
  if (!easy) {
    Finish(true, "Cannot create transfer");
    return false;
  }
  m_easy = easy;
  // A leading slash marks a local path. Unless local files are allowed, the protocol list below
  // makes libcurl refuse the resulting file: address, and the error arrives through Poll, not from
  // Send.
  bool local = !m_url.empty() && m_url[0] == '/';
  std::string address = local ? FileUrl(m_url) : m_url;
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  // Lets Poll get from a finished easy handle back to its request.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(this));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, m_allowLocal ? "http,https,file" : "http,https");
  // A redirect never leads to a local file, whatever the first address was.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!client.CaInfo().empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, client.CaInfo().c_str());
  if (!client.NoProxy().empty()) curl_easy_setopt(easy, CURLOPT_NOPROXY, client.NoProxy().c_str());
  if (m_connectTimeoutMs > 0)
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(m_connectTimeoutMs));
  if (m_method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The size must be set before the copy: libcurl then copies exactly that many bytes, where it
    // would otherwise stop at the first zero byte of the body.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_postBody.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, m_postBody.c_str());
  }
  curl_slist* list = nullptr;
  for (const auto& h : m_headers) list = curl_slist_append(list, h.c_str());
  if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  // libcurl does not copy the header list, so it has to live as long as the easy handle; Detach
  // frees it.
  m_headerList = list;

  if (!client.Add(this)) {
    Finish(true, "Cannot start transfer");
    return false;
  }
  return true;
}

void WebRequest::Abort() {
  // An unsent request is left as it is and can still be sent.
  if (m_sent && !m_done) Finish(true, "Request aborted");
}

void WebRequest::Finish(bool networkError, std::string error) {
  // The first outcome stands; later calls change nothing. Detach then drops the handle, while
  // body, status and error stay readable.
  if (m_done) return;
  m_done = true;
  m_networkError = networkError;
  m_error = std::move(error);
  Detach();
}

// Shared by Finish, the destructor and the client's own shutdown. The handle leaves the multi
// handle before it is freed, and the header list goes last because the handle refers to it.
// Cleared pointers make a repeated call harmless. Detaching alone does not mark the request done.
void WebRequest::Detach() {
  if (m_easy) {
    WebClient::Instance().Remove(this);
    curl_easy_cleanup(static_cast<CURL*>(m_easy));
    m_easy = nullptr;
  }
  if (m_headerList) {
    curl_slist_free_all(static_cast<curl_slist*>(m_headerList));
    m_headerList = nullptr;
  }
}

}  // namespace host
