// Runs the socket completions; a handler that throws is logged and the loop goes on.
#include "host/socket/SocketIoThread.h"

#include <cstdio>
#include <exception>

namespace host {

SocketIoThread& SocketIoThread::Instance() {
  static SocketIoThread* instance = new SocketIoThread();
  return *instance;
}

SocketIoThread::SocketIoThread()
    : m_work(asio::make_work_guard(m_context)), m_thread([this] { Run(); }) {}

void SocketIoThread::Run() {
  for (;;) {
    try {
      m_context.run();
      return;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "socket io thread: handler failed: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "socket io thread: handler failed\n");
    }
  }
}

}  // namespace host
