/*
 * Starts the server binary as a child process and drives it over HTTP. The constructor reads the
 * ports from the child's first output line, and Fault, Reset and Log then each open a short-lived
 * client to the HTTP port. The child lives as long as this object.
 */
#include "support/DevServer.h"

#include <httplib.h>

#include <sstream>
#include <stdexcept>

namespace kvltest {

std::string DevServer::Binary() {
  return KVL_DEVSERVER_PATH;
}

DevServer::DevServer(const std::filesystem::path& root) {
  // Port 0 lets the system choose, so servers in parallel tests do not collide.
  m_child = std::make_unique<ChildProcess>(
      std::vector<std::string>{Binary(), "--root", root.string(), "--port", "0", "--quiet"});
  std::string line = m_child->ReadLine();
  const std::string prefix = "kvl-devserver ";
  if (line.rfind(prefix, 0) != 0) throw std::runtime_error("kvl-devserver did not start: " + line);
  // "kvl-devserver <base> game <host>:<port>"
  std::istringstream words(line.substr(prefix.size()));
  std::string word;
  words >> m_base >> word >> m_game;
  m_port = std::stoi(m_base.substr(m_base.rfind(':') + 1));
  if (word != "game" || m_game.find(':') == std::string::npos)
    throw std::runtime_error("kvl-devserver gave no game peer: " + line);
  m_gamePort = std::stoi(m_game.substr(m_game.rfind(':') + 1));
}

void DevServer::Fault(const std::string& route, const std::string& mode, int count, int param) {
  httplib::Client c("127.0.0.1", m_port);
  httplib::Params q{{"route", route},
                    {"mode", mode},
                    {"count", std::to_string(count)},
                    {"param", std::to_string(param)}};
  auto res = c.Post(("/_fault?" + httplib::detail::params_to_query_str(q)).c_str());
  if (!res || res->status != 200)
    throw std::runtime_error("cannot set fault " + mode + " on " + route);
}

void DevServer::Reset() {
  httplib::Client c("127.0.0.1", m_port);
  c.Post("/_reset");
}

std::vector<std::string> DevServer::Log() {
  httplib::Client c("127.0.0.1", m_port);
  auto res = c.Get("/_log");
  std::vector<std::string> out;
  // A failed request gives an empty log, the same as no requests.
  if (!res) return out;
  std::stringstream ss(res->body);
  for (std::string line; std::getline(ss, line);) out.push_back(line);
  return out;
}

}  // namespace kvltest
