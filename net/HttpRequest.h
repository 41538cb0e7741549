// One GET with a stall time-out in whole seconds, polled by its owner (the update downloader).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/web/WebRequest.h"

class HttpRequest {
 public:
  bool is_network_error = false;
  bool is_http_error = false;
  host::WebRequestPtr http;
  int64_t expired_start = 0;    // whole seconds since start-up at the start or the last progress
  int64_t expired_timeout = 0;  // allowed stall, whole seconds
  uint64_t readcount = 0;

  HttpRequest() = default;
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // Sends a GET; a transfer still running is aborted first, so its late end never mixes in.
  void GET(const std::string& url, int64_t timeout);
  // True once the request has ended: finished, or aborted after a stall.
  bool Update();
  void Abort();

  // Options for the next GET.
  void SetSink(host::WebRequest::Sink sink, std::string sinkError = {});
  void SetAllowLocalFiles(bool allow) { m_allowLocal = allow; }
  void SetMaxBodyBytes(uint64_t bytes) { m_maxBody = bytes; }

  std::string url() const { return http ? http->Url() : std::string(); }
  const std::vector<uint8_t>& downloadHandler() const;
  float downloadProgress() const { return http ? http->DownloadProgress() : 0.0f; }
  bool isNetworkError() const { return is_network_error; }
  bool isHttpError() const { return is_http_error; }
  long responseCode() const { return http ? http->ResponseCode() : 0; }
  std::string error() const;

  // Real time since start-up on the web client's clock, truncated to whole seconds.
  static int64_t RealtimeSeconds();

 private:
  host::WebRequest::Sink m_sink;
  std::string m_sinkError;
  bool m_allowLocal = false;
  bool m_stalled = false;
  uint64_t m_maxBody = uint64_t{256} << 20;
};
