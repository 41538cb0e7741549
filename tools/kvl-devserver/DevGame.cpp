// The scripted game peer's sockets: one thread accepts, one short-lived thread per connection.
#include "tools/kvl-devserver/DevGame.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace devserver {

namespace {

// Reads exactly n bytes, waiting at most timeoutMs for each piece; false on close, error or
// time-out.
bool ReadExact(int fd, uint8_t* out, size_t n, int timeoutMs) {
  size_t got = 0;
  while (got < n) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    ssize_t r = recv(fd, out + got, n - got, 0);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t w = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    sent += static_cast<size_t>(w);
  }
  return true;
}

uint32_t Le(const uint8_t* p, size_t width) {
  uint32_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= uint32_t(p[i]) << (8 * i);
  return v;
}

void PutLe(std::vector<uint8_t>& out, uint32_t v, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The account name goes back inside a JSON string: only plain name characters are kept.
std::string SafeName(const std::vector<uint8_t>& body) {
  std::string out;
  for (uint8_t c : body) {
    if (out.size() >= 64) break;
    if (std::isalnum(c) || c == '_' || c == '-' || c == '.') out.push_back(static_cast<char>(c));
  }
  return out.empty() ? "guest" : out;
}

constexpr int kReadTimeoutMs = 10000;

}  // namespace

DevGame::~DevGame() {
  Stop();
}

std::vector<uint8_t> DevGame::Frame(uint16_t msgId, uint32_t error, const std::string& body) {
  std::vector<uint8_t> out;
  out.reserve(kHeaderLength + body.size());
  PutLe(out, static_cast<uint32_t>(kHeaderLength + body.size()), 4);
  PutLe(out, kMagic, 4);
  PutLe(out, 0, 2);
  PutLe(out, msgId, 2);
  PutLe(out, error, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

bool DevGame::Start(const std::string& host, int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (port < 0 || port > 65535 || inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1)
    return false;
  m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_listen < 0) return false;
  int one = 1;
  setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  socklen_t len = sizeof addr;
  if (bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(m_listen, 16) != 0 ||
      getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(m_listen);
    m_listen = -1;
    return false;
  }
  m_port = ntohs(addr.sin_port);
  m_thread = std::thread([this] { AcceptLoop(); });
  return true;
}

void DevGame::Stop() {
  if (m_stopping.exchange(true)) return;
  if (m_listen >= 0) shutdown(m_listen, SHUT_RDWR);
  if (m_thread.joinable()) m_thread.join();
  if (m_listen >= 0) close(m_listen);
  m_listen = -1;
}

void DevGame::AcceptLoop() {
  while (!m_stopping) {
    pollfd p{m_listen, POLLIN, 0};
    if (poll(&p, 1, 200) <= 0) continue;
    int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Each connection ends by itself (its script closes, or a read times out).
    std::thread([fd] { Serve(fd); }).detach();
  }
}

void DevGame::Serve(int fd) {
  uint8_t header[kHeaderLength];
  if (ReadExact(fd, header, kHeaderLength, kReadTimeoutMs)) {
    const uint32_t size = Le(header, 4);
    const uint32_t magic = Le(header + 4, 4);
    const auto id = static_cast<uint16_t>(Le(header + 10, 2));
    // The announced size is checked before anything is allocated for it.
    if (magic == kMagic && size >= kHeaderLength && size - kHeaderLength <= kMaxBody) {
      std::vector<uint8_t> body(size - kHeaderLength);
      if (ReadExact(fd, body.data(), body.size(), kReadTimeoutMs)) {
        if (id == kLoginId) {
          WriteAll(fd, Frame(kLoginId, 0, "{\"ret\":0,\"uid\":\"u_" + SafeName(body) + "\"}"));
          WriteAll(fd, Frame(kNoticeId, 0, std::string("{\"notice\":\"") + kNotice + "\"}"));
        } else {
          WriteAll(fd, Frame(id, 1, "{\"ret\":1}"));
        }
      }
    }
  }
  // The peer's close: a FIN after what was sent, and whatever the client still sends is read
  // away first, since closing on unread bytes would reset the connection and could drop the
  // replies in flight.
  shutdown(fd, SHUT_WR);
  uint8_t sink[512];
  for (int i = 0; i < 64; ++i) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0 || recv(fd, sink, sizeof sink, 0) <= 0) break;
  }
  close(fd);
}

}  // namespace devserver
