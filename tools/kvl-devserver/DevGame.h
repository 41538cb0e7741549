// The dev server's scripted game peer on loopback TCP, in the client's channel framing: each
// message is a 24-byte little-endian header (size with the header, magic, type, id, error,
// two parameters) followed by its body.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

// One connection runs the same script:
//   client -> login (id kLoginId, body: the account name)
//   peer   -> login reply (id kLoginId, body {"ret":0,"uid":"u_<account>"})
//   peer   -> pushed notice (id kNoticeId, body {"notice":"..."})
//   peer closes.
// A first message that is not a login gets a reply with MsgError 1 and the close. A header
// with the wrong magic, or announcing more than kMaxBody bytes, closes at once.
class DevGame {
 public:
  static constexpr uint16_t kLoginId = 1;
  static constexpr uint16_t kNoticeId = 2;
  static constexpr uint32_t kMagic = 0xF1E2D3C4;
  static constexpr size_t kHeaderLength = 24;
  static constexpr uint32_t kMaxBody = 64 * 1024;
  static constexpr const char* kNotice = "welcome to the dev server";

  DevGame() = default;
  ~DevGame();
  DevGame(const DevGame&) = delete;
  DevGame& operator=(const DevGame&) = delete;

  // Listens on host:port (0 for any free port) and serves on its own thread; false when it
  // cannot bind.
  bool Start(const std::string& host, int port);
  void Stop();
  int Port() const { return m_port; }

  static std::vector<uint8_t> Frame(uint16_t msgId, uint32_t error, const std::string& body);

 private:
  void AcceptLoop();
  static void Serve(int fd);

  int m_listen = -1;
  int m_port = 0;
  std::atomic<bool> m_stopping{false};
  std::thread m_thread;
};

}  // namespace devserver
