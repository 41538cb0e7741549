#include "support/LoopbackHttp.h"

#include <chrono>
#include <stdexcept>

namespace kvltest {

LoopbackHttp::~LoopbackHttp() {
  Stop();
}

void LoopbackHttp::Start() {
  // One request per connection: a kept-alive socket would hold Stop() for the idle time-out.
  m_server.set_keep_alive_max_count(1);
  m_port = m_server.bind_to_any_port("127.0.0.1");
  if (m_port <= 0) throw std::runtime_error("cannot bind a loopback port");
  m_thread = std::thread([this] { m_server.listen_after_bind(); });
  while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackHttp::Stop() {
  if (m_thread.joinable()) {
    m_server.stop();
    m_thread.join();
  }
}

}  // namespace kvltest
