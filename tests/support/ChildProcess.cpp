/*
 * Spawns a program with both its output streams on one pipe and reads that pipe by line or to its
 * end. The constructor starts the child, ReadLine keeps bytes past a line feed in m_buffer for the
 * next call, and Wait stores the exit status that Terminate and the destructor rely on.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

extern char** environ;

namespace kvltest {

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe ends are close-on-exec but their dup2 copies are not, so the child keeps just
  // descriptors 1 and 2.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int rc = posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  // The parent's write end is closed by now; otherwise reads would never see end of output.
  m_out = fds[0];
  if (rc != 0) {
    ::close(m_out);
    throw std::runtime_error("cannot start " + argv[0]);
  }
}

ChildProcess::~ChildProcess() {
  Terminate();
  if (m_out >= 0) ::close(m_out);
}

std::string ChildProcess::ReadLine(int timeoutMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    size_t nl = m_buffer.find('\n');
    if (nl != std::string::npos) {
      std::string line = m_buffer.substr(0, nl);
      m_buffer.erase(0, nl + 1);
      return line;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd p{m_out, POLLIN, 0};
    if (poll(&p, 1, int(left.count())) <= 0) return {};
    char buf[4096];
    ssize_t n = ::read(m_out, buf, sizeof buf);
    if (n <= 0) return {};
    m_buffer.append(buf, size_t(n));
  }
}

int ChildProcess::Wait() {
  if (!m_waited && m_pid > 0) {
    int st = 0;
    // A child is reaped once; m_waited makes later calls return the stored status. Death by
    // SIGTERM (15) gives 143.
    while (waitpid(m_pid, &st, 0) < 0 && errno == EINTR) {
    }
    m_waited = true;
    m_status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }
  return m_status;
}

void ChildProcess::Terminate() {
  // After reaping, the pid may belong to another process, so it is not signalled.
  if (m_pid > 0 && !m_waited) {
    kill(m_pid, SIGTERM);
    Wait();
  }
}

int ChildProcess::Run(const std::vector<std::string>& argv, std::string* output) {
  ChildProcess child(argv);
  std::string all;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(child.m_out, buf, sizeof buf)) > 0) all.append(buf, size_t(n));
  if (output) *output = all;
  return child.Wait();
}

}  // namespace kvltest
