// A loopback TCP server that a test scripts step by step: accept, read, write in chosen pieces,
// half-close, reset, or stay silent. Plain blocking sockets; every wait has a generous bound.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kvltest {

using Bytes = std::vector<uint8_t>;

class ScriptedTcpServer {
 public:
  static constexpr std::chrono::milliseconds kWait{10000};

  class Connection {
   public:
    explicit Connection(int fd);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // One send per call (Nagle off), so each call tends to arrive as its own segment.
    bool Write(const Bytes& bytes);
    // Writes the bytes in pieces ending at each offset (ascending), then the rest.
    bool WriteSplit(const Bytes& bytes, const std::vector<size_t>& offsets);
    // Reads exactly n bytes; nullopt on time-out or close.
    std::optional<Bytes> Read(size_t n, std::chrono::milliseconds wait = kWait);
    // True once the client has closed its side (read returns 0 or fails) within the wait.
    bool WaitPeerClosed(std::chrono::milliseconds wait = kWait);
    void ShutdownWrite();
    // Closes with an RST instead of a FIN.
    void Reset();
    void Close();

   private:
    int m_fd;
  };

  explicit ScriptedTcpServer(bool ipv6 = false);
  ~ScriptedTcpServer();
  ScriptedTcpServer(const ScriptedTcpServer&) = delete;
  ScriptedTcpServer& operator=(const ScriptedTcpServer&) = delete;

  uint16_t Port() const { return m_port; }
  std::string Address() const { return m_ipv6 ? "::1" : "127.0.0.1"; }
  // Waits for the next client; null on time-out.
  std::unique_ptr<Connection> Accept(std::chrono::milliseconds wait = kWait);

 private:
  int m_fd = -1;
  uint16_t m_port = 0;
  bool m_ipv6;
};

// Builds one framed message: the 24-byte little-endian header, then the body.
Bytes Frame(uint16_t msgId, const Bytes& body, uint32_t magic = 0xF1E2D3C4);
// A raw header with a chosen size field (for short, long and hostile sizes).
Bytes RawHeader(uint32_t msgSize, uint16_t msgId, uint32_t magic = 0xF1E2D3C4);
Bytes Concat(const std::vector<Bytes>& parts);

}  // namespace kvltest
