// The host's socket io thread: one io context run by one worker thread for the whole process.
// Included only by host/socket sources, so the socket library's headers stay out of the rest.
#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <thread>

namespace host {

class SocketIoThread {
 public:
  // Started on first use and never stopped: sockets held by process-wide singletons may still
  // complete while static objects are being torn down, so the thread must outlive them all.
  static SocketIoThread& Instance();

  asio::io_context& Context() { return m_context; }
  bool IsCurrentThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

 private:
  SocketIoThread();
  void Run();

  asio::io_context m_context;
  asio::executor_work_guard<asio::io_context::executor_type> m_work;
  std::thread m_thread;
};

}  // namespace host
