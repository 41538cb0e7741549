// The process-wide transfer engine under every web request (libcurl's multi interface).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

namespace host {

class WebRequest;

// Main thread only. Nothing runs in the background: Poll() does the non-blocking socket work
// of every running transfer, finishes the completed ones and enforces the time-outs.
class WebClient {
 public:
  using Clock = std::function<int64_t()>;  // milliseconds, monotonic

  static WebClient& Instance();

  void Poll();
  // Blocks until a transfer has socket activity or maxMs pass (tools and tests between frames).
  void Wait(int maxMs);

  // The clock of every time-out; tests install a faster one. Empty restores the steady clock.
  void SetClock(Clock clock);
  int64_t NowMs() const;

  // Hosts that never go through a proxy ("*" for all).
  void SetNoProxy(std::string hosts) { m_noProxy = std::move(hosts); }
  const std::string& NoProxy() const { return m_noProxy; }
  // A CA bundle file for TLS verification; empty uses the system store.
  void SetCaInfo(std::string path) { m_caInfo = std::move(path); }
  const std::string& CaInfo() const { return m_caInfo; }

  size_t ActiveCount() const { return m_active.size(); }

 private:
  friend class WebRequest;
  WebClient();
  ~WebClient();
  bool Add(WebRequest* request);
  void Remove(WebRequest* request);

  void* m_multi = nullptr;
  std::unordered_set<WebRequest*> m_active;
  Clock m_clock;
  std::string m_noProxy = "localhost,127.0.0.1,::1";
  std::string m_caInfo;
};

}  // namespace host
