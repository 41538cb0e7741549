// kvl-devserver as a child process on a free loopback port, serving the built demo's update
// site, for benchmarks that start the client the way the demo does.
#pragma once

#include <string>

namespace kvlbench {

class LoopbackDevServer {
 public:
  // Starts the server and reads its address line; on failure Ok() is false and Error() says why.
  LoopbackDevServer(const std::string& binary, const std::string& root);
  ~LoopbackDevServer();
  LoopbackDevServer(const LoopbackDevServer&) = delete;
  LoopbackDevServer& operator=(const LoopbackDevServer&) = delete;

  bool Ok() const { return !m_base.empty(); }
  const std::string& Error() const { return m_error; }
  // "http://127.0.0.1:<port>"
  const std::string& Base() const { return m_base; }

 private:
  int m_pid = -1;
  int m_out = -1;
  std::string m_base;
  std::string m_error;
};

}  // namespace kvlbench
