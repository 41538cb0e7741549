// kvl-devserver as a child process.
#include "bench/LoopbackDevServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child
// inherits the environment.
extern char** environ;

namespace kvlbench {

namespace {

// The first line of the child's output, waiting at most `timeoutMs`; empty on end or time-out.
std::string FirstLine(int fd, int timeoutMs) {
  std::string buffer;
  // The deadline is fixed once, so output that trickles in without a newline cannot extend the
  // wait.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const size_t nl = buffer.find('\n');
    if (nl != std::string::npos) return buffer.substr(0, nl);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          until - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return {};
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) return {};
    char chunk[512];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0) return {};
    buffer.append(chunk, static_cast<size_t>(n));
  }
}

}  // namespace

LoopbackDevServer::LoopbackDevServer(const std::string& binary, const std::string& root) {
  int fds[2];
  // Close-on-exec keeps both pipe ends out of the child, while the copies made by dup2 below lack
  // the flag and survive as its stdout and stderr.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    m_error = "no pipe for kvl-devserver";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  // Port 0: the server takes a free one and says which in its first line; it binds loopback.
  std::vector<std::string> argv{binary, "--root", root, "--port", "0", "--quiet"};
  // posix_spawn wants a null-terminated array of mutable pointers. These point into argv's
  // strings, so argv must stay unchanged until the spawn returns.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  const int rc = posix_spawn(&m_pid, binary.c_str(), &actions, nullptr, args.data(), environ);
  // The parent's write end is closed next. While it stayed open, a child that died early would
  // never show up as end of file in FirstLine.
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  m_out = fds[0];
  if (rc != 0) {
    // The pid is unspecified after a failed spawn, and -1 makes the destructor skip it.
    m_pid = -1;
    m_error = "cannot start " + binary;
    return;
  }
  // "kvl-devserver <base> game <host>:<port>"
  const std::string line = FirstLine(m_out, 10000);
  const std::string prefix = "kvl-devserver ";
  // Stderr shares the pipe, so a start-up complaint printed as the first line ends up in the error
  // text.
  if (line.rfind(prefix, 0) != 0) {
    m_error = "kvl-devserver did not start: " + line;
    return;
  }
  const size_t end = line.find(' ', prefix.size());
  // The prefix is 14 characters, so "kvl-devserver B game H:P" has its next space at 15 and yields
  // "B". With no further space, the rest of the line is taken.
  m_base = line.substr(prefix.size(), end == std::string::npos ? end : end - prefix.size());
}

LoopbackDevServer::~LoopbackDevServer() {
  // The guard matters because kill with pid -1 would signal every process this one may signal.
  if (m_pid > 0) {
    kill(m_pid, SIGTERM);
    int status = 0;
    // A signal can interrupt the wait. Retrying on EINTR makes sure the child is reaped and leaves
    // no zombie.
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (m_out >= 0) ::close(m_out);
}

}  // namespace kvlbench
