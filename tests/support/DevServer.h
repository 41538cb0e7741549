// The kvl-devserver binary on a loopback port, serving a test's content folder, with its game
// peer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace kvltest {

class DevServer {
 public:
  explicit DevServer(const std::filesystem::path& root);

  // "http://127.0.0.1:<port>"
  const std::string& Base() const { return m_base; }
  std::string Url(const std::string& path) const { return m_base + path; }
  // The scripted game peer: "127.0.0.1:<port>" and its port.
  const std::string& GameAddress() const { return m_game; }
  int GamePort() const { return m_gamePort; }

  // Sets the fault mode of a route prefix (404 500 stall trickle truncate wrong reset off),
  // for count requests (-1: all); param is the trickle gap in milliseconds.
  void Fault(const std::string& route, const std::string& mode, int count = -1, int param = 0);
  void Reset();
  // "METHOD PATH STATUS" per request served so far.
  std::vector<std::string> Log();

  static std::string Binary();

 private:
  std::unique_ptr<ChildProcess> m_child;
  std::string m_base;
  int m_port = 0;
  std::string m_game;
  int m_gamePort = 0;
};

}  // namespace kvltest
