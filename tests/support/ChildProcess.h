// Runs a program with its standard output on a pipe, and stops it (by its own pid) at the end.
#pragma once

#include <string>
#include <vector>

namespace kvltest {

class ChildProcess {
 public:
  // Starts argv[0] with the arguments; throws when it cannot.
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of its output without the line feed; empty on end of output or time-out.
  std::string ReadLine(int timeoutMs = 5000);
  // Waits for the exit and returns the exit code (128 + signal when killed).
  int Wait();
  void Terminate();
  int Pid() const { return m_pid; }

  // Runs to the end and returns the exit code, with all output in *output when given.
  static int Run(const std::vector<std::string>& argv, std::string* output = nullptr);

 private:
  int m_pid = -1;
  int m_out = -1;
  std::string m_buffer;
  bool m_waited = false;
  int m_status = 0;
};

}  // namespace kvltest
