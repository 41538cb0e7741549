// The host's socket io thread: one io context run by one worker thread for the whole process.
// Included only by host/socket sources, so the socket library's headers stay out of the rest.
#pragma once

// Before any socket library header: the library reads the standard library's configuration
// macros when its first header is seen, and a source that saw none would pair its own
// allocation with a different release than the other sources do.
#include <cstddef>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <atomic>
#include <mutex>
#include <thread>

namespace host {

class SocketIoThread {
 public:
  // Started on first use. The context itself is never destroyed, so sockets held by
  // process-wide singletons may still post to it at any time; the thread is stopped and joined
  // at exit, before the static objects its completions use are torn down.
  static SocketIoThread& Instance();

  asio::io_context& Context() { return m_context; }
  bool IsCurrentThread() const { return std::this_thread::get_id() == m_thread.get_id(); }
  // True once the thread has been stopped: nothing posted runs any more.
  bool Stopped() const { return m_stopped.load(); }
  // Lets the handler in progress finish, then stops the thread and joins it. Work posted later
  // stays queued and never runs. Safe more than once; a no-op on the io thread itself.
  void Stop();

 private:
  SocketIoThread();
  void Run();

  asio::io_context m_context;
  asio::executor_work_guard<asio::io_context::executor_type> m_work;
  std::mutex m_stopLock;
  std::atomic<bool> m_stopped{false};
  std::thread m_thread;
};

}  // namespace host
