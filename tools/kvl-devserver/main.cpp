// kvl-devserver: serves update content over HTTP on loopback for the demo and tests, and a
// scripted game peer on loopback TCP.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/kvl-devserver/DevGame.h"
#include "tools/kvl-devserver/DevHttp.h"

namespace {

// Gives back 2 for main to return, so a bad command line can be told from the 1 of a port that
// cannot be opened.
int Usage() {
  std::fprintf(stderr,
               "usage: kvl-devserver --root DIR [--host 127.0.0.1] [--port 0] [--game-port 0]\n"
               "                     [--quiet]\n"
               "                     [--fault ROUTE=MODE[:COUNT[:PARAM]]]...\n"
               "modes: 404 500 stall trickle truncate wrong reset\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root, host = "127.0.0.1";
  int port = 0, gamePort = 0;
  bool quiet = false;
  std::vector<std::pair<std::string, devserver::DevHttp::Fault>> faults;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i onto the value, so the loop's own ++i then lands on the next option. Each branch
    // tests i + 1 < argc first; an option left without its value therefore falls through to Usage.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--root" && i + 1 < argc) {
      root = next();
    } else if (a == "--host" && i + 1 < argc) {
      host = next();
    } else if (a == "--port" && i + 1 < argc) {
      port = std::atoi(next());
    } else if (a == "--game-port" && i + 1 < argc) {
      gamePort = std::atoi(next());
    } else if (a == "--quiet") {
      quiet = true;
    } else if (a == "--fault" && i + 1 < argc) {
      std::string faultArg = next();
      // "/notice=trickle:3:50" splits at index 7 into the route "/notice" and "trickle:3:50",
      // whose colons at 7 and 9 yield mode trickle, count 3 and param 50. Since param is third,
      // setting it needs a count too; -1 keeps all requests affected.
      size_t eq = faultArg.find('=');
      if (eq == std::string::npos) return Usage();
      std::string rest = faultArg.substr(eq + 1);
      devserver::DevHttp::Fault f;
      std::string mode = rest.substr(0, rest.find(':'));
      if (!devserver::DevHttp::ParseMode(mode, f.mode)) return Usage();
      size_t c1 = rest.find(':');
      if (c1 != std::string::npos) {
        f.count = std::atoi(rest.c_str() + c1 + 1);
        size_t c2 = rest.find(':', c1 + 1);
        if (c2 != std::string::npos) f.param = std::atoi(rest.c_str() + c2 + 1);
      }
      faults.emplace_back(faultArg.substr(0, eq), f);
    } else {
      return Usage();
    }
  }
  if (root.empty()) return Usage();

  devserver::DevHttp http(root, quiet);
  // Faults go in before the server listens, so they already hold for the first request.
  for (auto& [route, f] : faults) http.SetFault(route, f);
  if (!http.Bind(host, port)) {
    std::fprintf(stderr, "kvl-devserver: cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  devserver::DevGame game;
  if (!game.Start(host, gamePort)) {
    std::fprintf(stderr, "kvl-devserver: cannot listen for the game peer on %s:%d\n", host.c_str(),
                 gamePort);
    return 1;
  }
  // The port is known only once the game peer has started, and it must be set before Run blocks.
  http.SetGamePort(game.Port());
  // Stopping must not wait for kept-alive or stalled connections.
  std::signal(SIGTERM, [](int) { std::_Exit(0); });
  std::signal(SIGINT, [](int) { std::_Exit(0); });
  // One line, the address first: readers take the second word as the HTTP base.
  std::printf("kvl-devserver %s game %s:%d\n", http.Base().c_str(), host.c_str(), game.Port());
  // Run does not return while serving and _Exit flushes nothing, so without this a reader on a
  // pipe could wait forever for the line.
  std::fflush(stdout);
  http.Run();
  return 0;
}
