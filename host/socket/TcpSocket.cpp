// TcpSocket over asio. Every asio call on the socket runs on the io thread, so the socket object
// is never used from two threads at once; the main thread only posts work and reads atomics.
#include "host/socket/TcpSocket.h"

#include "host/socket/SocketIoThread.h"
#include "host/system/Log.h"

#include <asio/connect.hpp>
#include <asio/dispatch.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <string>

namespace host {

namespace {

using asio::ip::tcp;

SocketError ToError(const asio::error_code& ec) {
  SocketError e;
  if (!ec) return e;
  e.code = ec.value();
  e.message = ec.message();
  e.aborted = ec == asio::error::operation_aborted;
  return e;
}

asio::ip::address ToAsio(const IpAddress& a) {
  if (a.IsV4()) {
    asio::ip::address_v4::bytes_type b;
    std::copy(a.bytes.begin(), a.bytes.begin() + 4, b.begin());
    return asio::ip::address_v4(b);
  }
  asio::ip::address_v6::bytes_type b;
  std::copy(a.bytes.begin(), a.bytes.end(), b.begin());
  return asio::ip::address_v6(b);
}

SocketEndPoint FromAsio(const tcp::endpoint& ep) {
  SocketEndPoint r;
  r.port = ep.port();
  if (ep.address().is_v4()) {
    auto b = ep.address().to_v4().to_bytes();
    r.address = IpAddress::V4(b[0], b[1], b[2], b[3]);
  } else {
    auto b = ep.address().to_v6().to_bytes();
    std::array<uint8_t, 16> v;
    std::copy(b.begin(), b.end(), v.begin());
    r.address = IpAddress::V6(v);
  }
  return r;
}

// Handlers belong to the caller; one that throws must not take the io thread down.
template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    host::Log::Error(std::string("socket ") + what + " handler failed: " + e.what());
  }
}

}  // namespace

struct TcpSocket::Impl : std::enable_shared_from_this<Impl> {
  struct PendingSend {
    std::vector<uint8_t> bytes;
    SendHandler handler;
  };

  Impl(asio::io_context& io, IpAddress::Family f) : io(io), socket(io), timer(io), family(f) {
    socket.open(f == IpAddress::Family::IPv4 ? tcp::v4() : tcp::v6());
  }

  template <class F>
  void OnIo(F&& f) {
    asio::dispatch(io, [self = shared_from_this(), f = std::forward<F>(f)]() mutable { f(); });
  }

  // Runs f on the io thread and waits for it; used by the rare option accessors. Once the
  // thread has stopped nothing else touches the socket, so f runs here instead.
  template <class F>
  auto OnIoWait(F&& f) -> decltype(f()) {
    auto& thread = SocketIoThread::Instance();
    if (thread.IsCurrentThread() || thread.Stopped()) return f();
    auto task = std::make_shared<std::packaged_task<decltype(f())()>>(std::forward<F>(f));
    auto claimed = std::make_shared<std::atomic<bool>>(false);
    auto result = task->get_future();
    asio::post(io, [task, claimed] {
      if (!claimed->exchange(true)) (*task)();
    });
    // A stop can strand the posted task in the queue; whoever claims it first runs it.
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
      if (thread.Stopped() && !claimed->exchange(true)) (*task)();
    }
    return result.get();
  }

  void DoClose() {
    timer.cancel();
    asio::error_code ignored;
    if (socket.is_open()) {
      socket.shutdown(tcp::socket::shutdown_both, ignored);
      socket.close(ignored);
    }
  }

  void ReadNext() {
    if (closed.load()) {
      // Closed between two reads, so no read is left to complete as aborted: end the receive
      // here. The handler usually holds its socket's owner; keeping it would be a cycle.
      SocketError e;
      e.aborted = true;
      e.message = "socket closed";
      connected.store(false);
      if (receiveHandler) Guarded("receive", [&] { receiveHandler(nullptr, 0, e); });
      receiveHandler = nullptr;
      readTarget = nullptr;
      return;
    }
    readInto = {};
    if (readTarget) Guarded("read target", [&] { readInto = readTarget(); });
    if (readInto.empty()) readInto = readBuffer;
    socket.async_read_some(
        asio::buffer(readInto.data(), readInto.size()),
        [self = shared_from_this()](const asio::error_code& ec, size_t n) { self->OnRead(ec, n); });
  }

  void OnRead(const asio::error_code& ec, size_t n) {
    SocketError err;
    if (ec == asio::error::eof) {
      n = 0;  // a clean close by the peer
    } else {
      err = ToError(ec);
    }
    if (closed.load()) {
      // Bytes that raced with a local close belong to nobody any more.
      err.aborted = true;
      if (err.message.empty()) err.message = "socket closed";
    }
    if (n == 0 || err) connected.store(false);
    bool more = false;
    Guarded("receive", [&] { more = receiveHandler(readInto.data(), n, err); });
    readInto = {};
    if (more && n > 0 && !err) {
      ReadNext();
    } else {
      // The handler usually holds its socket's owner; dropping it breaks that cycle.
      receiveHandler = nullptr;
      readTarget = nullptr;
    }
  }

  void WriteNext() {
    // The front of the queue is the write in flight; later sends wait behind it.
    std::vector<uint8_t>* front = nullptr;
    {
      std::lock_guard lock(mutex);
      if (sendQueue.empty()) {
        writing = false;
        return;
      }
      front = &sendQueue.front().bytes;
    }
    asio::async_write(socket, asio::buffer(*front),
                      [self = shared_from_this()](const asio::error_code& ec, size_t n) {
                        self->OnWritten(ec, n);
                      });
  }

  void OnWritten(const asio::error_code& ec, size_t n) {
    PendingSend done;
    {
      std::lock_guard lock(mutex);
      done = std::move(sendQueue.front());
      sendQueue.pop_front();
    }
    SocketError err = ToError(ec);
    if (ec && closed.load()) err.aborted = true;
    if (done.handler) Guarded("send", [&] { done.handler(n, err); });
    if (err) {
      // A failed write leaves the stream in an unknown state: drop what waits behind it.
      std::deque<PendingSend> rest;
      {
        std::lock_guard lock(mutex);
        rest.swap(sendQueue);
        writing = false;
      }
      SocketError abortedErr = err;
      abortedErr.aborted = true;
      for (auto& p : rest)
        if (p.handler) Guarded("send", [&] { p.handler(0, abortedErr); });
      return;
    }
    WriteNext();
  }

  asio::io_context& io;
  tcp::socket socket;
  asio::steady_timer timer;
  IpAddress::Family family;
  std::atomic<bool> connected{false};
  std::atomic<bool> closed{false};
  bool timedOut = false;  // io thread only
  ReceiveHandler receiveHandler;
  ReadTarget readTarget;
  std::vector<uint8_t> readBuffer = std::vector<uint8_t>(kReadChunk);
  std::span<uint8_t> readInto;  // the read in flight's memory

  mutable std::mutex mutex;  // guards the members below
  std::deque<PendingSend> sendQueue;
  bool writing = false;
  std::optional<SocketEndPoint> local, remote;
};

std::shared_ptr<TcpSocket> TcpSocket::Create(IpAddress::Family family) {
  auto impl = std::make_shared<Impl>(SocketIoThread::Instance().Context(), family);
  return std::shared_ptr<TcpSocket>(new TcpSocket(std::move(impl)));
}

TcpSocket::TcpSocket(std::shared_ptr<Impl> impl) : m_impl(std::move(impl)) {}

TcpSocket::~TcpSocket() {
  Close();
}

void TcpSocket::AsyncConnect(const IpAddress& address, uint16_t port,
                             std::chrono::milliseconds timeout, ConnectHandler handler) {
  tcp::endpoint ep(ToAsio(address), port);
  m_impl->OnIo([impl = m_impl.get(), ep, timeout, handler = std::move(handler)]() mutable {
    if (impl->closed.load()) {
      SocketError e;
      e.aborted = true;
      e.message = "socket closed";
      Guarded("connect", [&] { handler(e); });
      return;
    }
    if (timeout.count() > 0) {
      impl->timer.expires_after(timeout);
      impl->timer.async_wait([self = impl->shared_from_this()](const asio::error_code& ec) {
        if (ec) return;
        self->timedOut = true;
        asio::error_code ignored;
        self->socket.close(ignored);
      });
    }
    impl->socket.async_connect(ep, [self = impl->shared_from_this(), handler = std::move(handler)](
                                       const asio::error_code& ec) mutable {
      self->timer.cancel();
      SocketError err = ToError(ec);
      if (self->timedOut) {
        err.code = static_cast<int>(asio::error::timed_out);
        err.message = asio::error_code(asio::error::timed_out).message();
        err.aborted = self->closed.load();
      } else if (ec && self->closed.load()) {
        err.aborted = true;
      }
      if (!err) {
        asio::error_code e1, e2;
        auto l = self->socket.local_endpoint(e1);
        auto r = self->socket.remote_endpoint(e2);
        std::lock_guard lock(self->mutex);
        if (!e1) self->local = FromAsio(l);
        if (!e2) self->remote = FromAsio(r);
        self->connected.store(true);
      }
      Guarded("connect", [&] { handler(err); });
    });
  });
}

void TcpSocket::StartReceive(ReceiveHandler handler, ReadTarget target) {
  m_impl->OnIo(
      [impl = m_impl.get(), handler = std::move(handler), target = std::move(target)]() mutable {
        impl->receiveHandler = std::move(handler);
        impl->readTarget = std::move(target);
        impl->ReadNext();
      });
}

bool TcpSocket::AsyncSend(std::vector<uint8_t> bytes, SendHandler handler) {
  if (m_impl->closed.load()) return false;
  bool start = false;
  {
    std::lock_guard lock(m_impl->mutex);
    m_impl->sendQueue.push_back({std::move(bytes), std::move(handler)});
    if (!m_impl->writing) m_impl->writing = start = true;
  }
  if (start) m_impl->OnIo([impl = m_impl.get()] { impl->WriteNext(); });
  return true;
}

void TcpSocket::Close() {
  if (m_impl->closed.exchange(true)) return;
  m_impl->connected.store(false);
  m_impl->OnIo([impl = m_impl.get()] { impl->DoClose(); });
}

bool TcpSocket::IsOpen() const {
  return !m_impl->closed.load();
}
bool TcpSocket::IsConnected() const {
  return m_impl->connected.load();
}
IpAddress::Family TcpSocket::Family() const {
  return m_impl->family;
}

std::optional<SocketEndPoint> TcpSocket::LocalEndPoint() const {
  std::lock_guard lock(m_impl->mutex);
  return m_impl->local;
}

std::optional<SocketEndPoint> TcpSocket::RemoteEndPoint() const {
  std::lock_guard lock(m_impl->mutex);
  return m_impl->remote;
}

int TcpSocket::ReceiveBufferSize() const {
  return m_impl->OnIoWait([impl = m_impl.get()] {
    asio::socket_base::receive_buffer_size opt;
    asio::error_code ec;
    impl->socket.get_option(opt, ec);
    return ec ? 0 : opt.value();
  });
}

void TcpSocket::SetReceiveBufferSize(int size) {
  m_impl->OnIoWait([impl = m_impl.get(), size] {
    asio::error_code ec;
    impl->socket.set_option(asio::socket_base::receive_buffer_size(size), ec);
  });
}

int TcpSocket::SendBufferSize() const {
  return m_impl->OnIoWait([impl = m_impl.get()] {
    asio::socket_base::send_buffer_size opt;
    asio::error_code ec;
    impl->socket.get_option(opt, ec);
    return ec ? 0 : opt.value();
  });
}

void TcpSocket::SetSendBufferSize(int size) {
  m_impl->OnIoWait([impl = m_impl.get(), size] {
    asio::error_code ec;
    impl->socket.set_option(asio::socket_base::send_buffer_size(size), ec);
  });
}

}  // namespace host
