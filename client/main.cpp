// kvl-client: the headless client on a packaged data folder.
#include <cstdio>
#include <string>
#include <vector>

#include "client/ClientApp.h"
#include "client/ClientOptions.h"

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
  return kvlclient::RunClient(*options, stderr);
}
