// An in-process HTTP server on 127.0.0.1 with an ephemeral port, for tests of HTTP clients.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace kvltest {

class LoopbackHttp {
 public:
  LoopbackHttp() = default;
  ~LoopbackHttp();
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  // Register routes here, then Start().
  httplib::Server& Server() { return m_server; }
  void Start();
  void Stop();

  int Port() const { return m_port; }
  // "http://127.0.0.1:<port>"
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

 private:
  httplib::Server m_server;
  std::thread m_thread;
  int m_port = 0;
};

}  // namespace kvltest
