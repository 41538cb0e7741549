// One HTTP(S) transfer on the shared web client: GET or POST, polled, with explicit time-outs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/web/DownloadHandler.h"
#include "host/web/WebForm.h"

namespace host {

class WebClient;

// Created through Get/Post, configured, then Send(). Transfers advance only while the owner
// polls (WebClient::Poll, which every Update of the callers runs), on the main thread.
// Destroying or aborting a request removes its transfer at once.
class WebRequest {
 public:
  // Receives the body in chunks instead of the in-memory buffer. Returning false ends the
  // transfer as a network error with the text SinkError() gives.
  using Sink = std::function<bool(const uint8_t* data, size_t size)>;

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                          const std::string& contentType);
  static std::shared_ptr<WebRequest> PostForm(std::string url, const WebForm& form);

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Settings, before Send. Times are milliseconds of the web client's clock; 0 or less: none.
  void SetTimeout(int64_t ms) { m_timeoutMs = ms; }
  int64_t TimeoutMs() const { return m_timeoutMs; }
  void SetConnectTimeout(int64_t ms) { m_connectTimeoutMs = ms; }
  void SetStallTimeout(int64_t ms) { m_stallTimeoutMs = ms; }
  // Bodies above this many bytes end the transfer as a network error.
  void SetMaxBodyBytes(uint64_t bytes) { m_maxBodyBytes = bytes; }
  void SetHeader(const std::string& name, const std::string& value);
  // Lets a request for a local path (or a file: address) read the file system. Off by default
  // so that addresses from servers never reach local files.
  void SetAllowLocalFiles(bool allow) { m_allowLocal = allow; }
  void SetSink(Sink sink) { m_sink = std::move(sink); }
  void SetSinkError(std::string text) { m_sinkError = std::move(text); }

  // Starts the transfer; false (and done, as a network error) when it could not start.
  bool Send();
  // Ends a running transfer as a network error "Request aborted"; no effect once done.
  void Abort();

  const std::string& Url() const { return m_url; }
  const std::string& Method() const { return m_method; }
  bool IsSent() const { return m_sent; }
  bool IsDone() const { return m_done; }
  bool IsNetworkError() const { return m_networkError; }
  bool IsHttpError() const { return m_done && !m_networkError && m_responseCode >= 400; }
  // The HTTP status; 0 for local files and for transfers that got no status line.
  long ResponseCode() const { return m_responseCode; }
  const std::string& Error() const { return m_error; }
  const std::vector<uint8_t>& Body() const { return m_body; }
  std::string Text() const { return std::string(m_body.begin(), m_body.end()); }
  uint64_t DownloadedBytes() const { return m_downloaded; }
  // Announced length of the body, or -1 while unknown.
  int64_t ExpectedBytes() const { return m_expected; }
  // 0 to 1; 0 while the length is unknown, 1 once done.
  float DownloadProgress() const;
  // The body's reader, made on first ask; it outlives the request only as an empty view.
  std::shared_ptr<DownloadHandlerBuffer> GetDownloadHandler();

 private:
  friend class WebClient;
  WebRequest(std::string method, std::string url);
  static size_t OnWrite(char* data, size_t size, size_t count, void* self);
  void Finish(bool networkError, std::string error);
  void Detach();

  std::string m_method;
  std::string m_url;
  std::string m_postBody;
  std::vector<std::string> m_headers;
  int64_t m_timeoutMs = 0;
  int64_t m_connectTimeoutMs = 10000;
  int64_t m_stallTimeoutMs = 0;
  uint64_t m_maxBodyBytes = uint64_t{256} << 20;
  bool m_allowLocal = false;
  Sink m_sink;
  std::string m_sinkError = "Download handler failed";

  void* m_easy = nullptr;
  void* m_headerList = nullptr;
  bool m_sent = false;
  bool m_done = false;
  bool m_networkError = false;
  bool m_overflow = false;
  bool m_sinkFailed = false;
  long m_responseCode = 0;
  std::string m_error;
  std::vector<uint8_t> m_body;
  uint64_t m_downloaded = 0;
  int64_t m_expected = -1;
  int64_t m_startMs = 0;
  int64_t m_lastProgressMs = 0;
  std::shared_ptr<DownloadHandlerBuffer> m_handler;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace host
