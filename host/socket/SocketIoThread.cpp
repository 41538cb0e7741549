// Runs the socket completions; a handler that throws is logged and the loop goes on.
#include "host/socket/SocketIoThread.h"
#include "host/system/Log.h"

#include <asio/error.hpp>

#include <exception>
#include <string>

namespace host {

namespace {

// Stops the io thread when static objects are destroyed at exit.
struct StopAtExit {
  SocketIoThread& thread;
  ~StopAtExit() { thread.Stop(); }
};

}  // namespace

SocketIoThread& SocketIoThread::Instance() {
  static SocketIoThread* instance = [] {
    // Completions compare and print error codes of these categories. They are function-local
    // statics of the socket library: creating them first makes them outlive the stop below.
    asio::error::get_misc_category();
    asio::error::get_netdb_category();
    asio::error::get_addrinfo_category();
    asio::system_category();
    return new SocketIoThread();
  }();
  static StopAtExit stopAtExit{*instance};
  return *instance;
}

SocketIoThread::SocketIoThread()
    : m_work(asio::make_work_guard(m_context)), m_thread([this] { Run(); }) {}

void SocketIoThread::Stop() {
  std::lock_guard lock(m_stopLock);
  if (IsCurrentThread() || !m_thread.joinable()) return;
  m_work.reset();
  m_context.stop();
  m_thread.join();
  m_stopped = true;
}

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
