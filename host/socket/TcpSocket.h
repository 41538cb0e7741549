// A TCP client socket whose connect, receive and send complete on the host's socket io thread.
#pragma once

#include "host/socket/IpAddress.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// The outcome of one socket operation. `aborted` marks an operation cut short because this
// side closed the socket, which callers treat as "stop silently".
struct SocketError {
  int code = 0;
  std::string message;
  bool aborted = false;

  explicit operator bool() const { return code != 0 || aborted; }
};

struct SocketEndPoint {
  IpAddress address;
  uint16_t port = 0;
};

class TcpSocket {
 public:
  using ConnectHandler = std::function<void(const SocketError&)>;
  // `size` 0 without an error means the peer closed its side. Returning false stops receiving.
  using ReceiveHandler =
      std::function<bool(const uint8_t* data, size_t size, const SocketError& error)>;
  using SendHandler = std::function<void(size_t bytesSent, const SocketError& error)>;
  // Where the next read puts its bytes, asked on the io thread before each read; the memory
  // must stay valid until that read's handler has returned. The caller can then keep what was
  // read without a copy. An empty span reads into the socket's own buffer.
  using ReadTarget = std::function<std::span<uint8_t>()>;

  static constexpr size_t kReadChunk = 262144;

  // Opens a socket of the family; throws std::system_error when the system refuses one.
  static std::shared_ptr<TcpSocket> Create(IpAddress::Family family);
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // A zero time-out waits as long as the system does. The handler runs once, on the io thread.
  void AsyncConnect(const IpAddress& address, uint16_t port, std::chrono::milliseconds timeout,
                    ConnectHandler handler);
  // Keeps one read in flight and hands every chunk to the handler until it returns false,
  // the peer closes, a read fails or the socket is closed. Without a target the chunks are read
  // into the socket's own buffer of kReadChunk bytes.
  void StartReceive(ReceiveHandler handler, ReadTarget target = {});
  // Queues the bytes behind earlier sends so that the bytes of two sends never interleave.
  // Returns false (and never calls the handler) when the socket is already closed.
  bool AsyncSend(std::vector<uint8_t> bytes, SendHandler handler);
  // Shuts down both directions and closes; outstanding operations complete as aborted.
  // Safe from any thread and more than once.
  void Close();

  bool IsOpen() const;
  bool IsConnected() const;
  IpAddress::Family Family() const;
  std::optional<SocketEndPoint> LocalEndPoint() const;
  std::optional<SocketEndPoint> RemoteEndPoint() const;
  int ReceiveBufferSize() const;
  void SetReceiveBufferSize(int size);
  int SendBufferSize() const;
  void SetSendBufferSize(int size);

 private:
  struct Impl;
  explicit TcpSocket(std::shared_ptr<Impl> impl);
  std::shared_ptr<Impl> m_impl;
};

}  // namespace host
