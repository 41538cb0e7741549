// POSIX implementation of the scripted loopback server.
#include "support/ScriptedTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace kvltest {

namespace {

// Also true when the peer has closed or the socket has an error, since poll reports those too; the
// recv that follows tells them apart from data.
bool WaitReadable(int fd, std::chrono::milliseconds wait) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, static_cast<int>(wait.count())) > 0;
}

// Lowest byte first: 0x1234 in width 2 gives 34 12. Bytes past the eighth are zero, because
// shifting a 64-bit value by 64 or more is undefined; the 12-byte field in RawHeader needs this.
void PutLe(Bytes& out, uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(i < 8 ? static_cast<uint8_t>(v >> (8 * i)) : 0);
}

}  // namespace

ScriptedTcpServer::Connection::Connection(int fd) : m_fd(fd) {
  int one = 1;
  ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

ScriptedTcpServer::Connection::~Connection() {
  Close();
}

bool ScriptedTcpServer::Connection::Write(const Bytes& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // peer into a false return instead of a SIGPIPE that would end the test binary.
    ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ScriptedTcpServer::Connection::WriteSplit(const Bytes& bytes,
                                               const std::vector<size_t>& offsets) {
  size_t from = 0;
  for (size_t to : offsets) {
    // Offsets that do not advance or lie past the end are skipped. Ten bytes with offsets 4, 4,
    // 12, 7 go out as 0-4, 4-7 and then the rest, 7-10.
    if (to <= from || to > bytes.size()) continue;
    if (!Write(Bytes(bytes.begin() + from, bytes.begin() + to))) return false;
    from = to;
  }
  return from == bytes.size() || Write(Bytes(bytes.begin() + from, bytes.end()));
}

std::optional<Bytes> ScriptedTcpServer::Connection::Read(size_t n, std::chrono::milliseconds wait) {
  Bytes out(n);
  size_t got = 0;
  // One deadline covers all the pieces, so a slow trickle cannot extend the wait. Bytes already
  // taken are dropped when it runs out.
  auto deadline = std::chrono::steady_clock::now() + wait;
  while (got < n) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !WaitReadable(m_fd, left)) return std::nullopt;
    ssize_t r = ::recv(m_fd, out.data() + got, n - got, 0);
    if (r <= 0) return std::nullopt;
    got += static_cast<size_t>(r);
  }
  return out;
}

bool ScriptedTcpServer::Connection::WaitPeerClosed(std::chrono::milliseconds wait) {
  auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !WaitReadable(m_fd, left)) return false;
    // Pending data is read and thrown away, since the close only shows once everything before it
    // has been consumed.
    uint8_t buf[4096];
    ssize_t r = ::recv(m_fd, buf, sizeof buf, 0);
    if (r <= 0) return true;
  }
}

void ScriptedTcpServer::Connection::ShutdownWrite() {
  ::shutdown(m_fd, SHUT_WR);
}

void ScriptedTcpServer::Connection::Reset() {
  if (m_fd < 0) return;
  // Linger on with zero seconds makes close drop unsent data and send an RST.
  linger l{1, 0};
  ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
  Close();
}

void ScriptedTcpServer::Connection::Close() {
  if (m_fd >= 0) ::close(m_fd);
  // Marks the descriptor as gone, so a second Close, or the destructor after Reset, does not close
  // a number that has been reused.
  m_fd = -1;
}

ScriptedTcpServer::ScriptedTcpServer(bool ipv6) : m_ipv6(ipv6) {
  m_fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
  if (m_fd < 0) throw std::runtime_error("socket() failed");
  int one = 1;
  ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  // The zeroed address leaves the port at 0, so bind picks a free one; getsockname reads it back
  // below.
  sockaddr_storage ss{};
  socklen_t len;
  if (ipv6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
    a->sin6_family = AF_INET6;
    a->sin6_addr = in6addr_loopback;
    len = sizeof *a;
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&ss);
    a->sin_family = AF_INET;
    a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    len = sizeof *a;
  }
  if (::bind(m_fd, reinterpret_cast<sockaddr*>(&ss), len) != 0 || ::listen(m_fd, 16) != 0)
    throw std::runtime_error(std::string("bind/listen failed: ") + std::strerror(errno));
  ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&ss), &len);
  m_port = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port
                      : reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
}

ScriptedTcpServer::~ScriptedTcpServer() {
  if (m_fd >= 0) ::close(m_fd);
}

std::unique_ptr<ScriptedTcpServer::Connection> ScriptedTcpServer::Accept(
    std::chrono::milliseconds wait) {
  if (!WaitReadable(m_fd, wait)) return nullptr;
  int fd = ::accept(m_fd, nullptr, nullptr);
  if (fd < 0) return nullptr;
  // The connection owns the descriptor from here and closes it when destroyed.
  return std::make_unique<Connection>(fd);
}

// Field widths 4 + 4 + 2 + 2 + 12 make 24 bytes. msgSize is written as given and not checked
// against any body.
Bytes RawHeader(uint32_t msgSize, uint16_t msgId, uint32_t magic) {
  Bytes h;
  PutLe(h, msgSize, 4);
  PutLe(h, magic, 4);
  PutLe(h, 0, 2);
  PutLe(h, msgId, 2);
  PutLe(h, 0, 12);
  return h;
}

Bytes Frame(uint16_t msgId, const Bytes& body, uint32_t magic) {
  // The size field counts the header too: a 5-byte body gives 29.
  Bytes out = RawHeader(static_cast<uint32_t>(body.size() + 24), msgId, magic);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes Concat(const std::vector<Bytes>& parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace kvltest
