// kvl-client: the headless client on a packaged data folder.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "bindings/registry/SurfaceManifest.h"
#include "client/ClientApp.h"
#include "client/ClientOptions.h"

// Turns the command line into options and picks one of three outcomes: print the usage, write the
// script surface manifest to a file, or run the client. Help wins when both of the first two are
// asked for. Exit code 2 means bad arguments and 1 a failed manifest; otherwise RunClient decides.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = kvlclient::ParseClientOptions(args, kvlclient::DefaultDataDir(),
                                               kvlclient::DefaultPersistentDir(), error);
  if (!options) {
    std::fprintf(stderr, "kvl-client: %s (%s)\n", error.c_str(), kvlclient::ClientUsage());
    return 2;
  }
  if (options->help) {
    std::printf("%s\n", kvlclient::ClientUsage());
    return 0;
  }
  if (!options->scriptSurface.empty()) {
    std::string text;
    try {
      text = ScriptSurfaceManifest();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kvl-client: the registration failed: %s\n", e.what());
      return 1;
    }
    std::ofstream out(options->scriptSurface, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffered text, so the check below also catches a write that fails late.
    out.close();
    if (!out) {
      std::fprintf(stderr, "kvl-client: cannot write %s\n", options->scriptSurface.c_str());
      return 1;
    }
    return 0;
  }
  return kvlclient::RunClient(*options, stderr);
}
