// Runs the socket completions; a handler that throws is logged and the loop goes on.
#include "host/socket/SocketIoThread.h"
#include "host/system/Log.h"

#include <exception>
#include <string>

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
      host::Log::Error(std::string("socket io thread: handler failed: ") + e.what());
    } catch (...) {
      host::Log::Error("socket io thread: handler failed");
    }
  }
}

}  // namespace host
