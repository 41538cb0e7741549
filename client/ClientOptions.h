// Command line of kvl-client.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kvlclient {

struct ClientOptions {
  std::filesystem::path dataDir;        // packaged data folder
  std::filesystem::path persistentDir;  // persistent (read-write) root
  std::optional<int64_t> frames;        // run this many frames with a fixed step, unpaced
  std::optional<double> seconds;        // run this long, paced at the target frame rate
  std::string appInfo;  // the version file's address instead of GameSeting.txt's "appinfo"
  std::vector<std::pair<std::string, std::string>> sets;  // --set key=value, in order
  std::filesystem::path scriptSurface;                    // write the script surface here and stop
  bool help = false;
};

// Parses the arguments after the program name. Nothing on bad input, with `error` set to one
// line saying what is wrong.
std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& args,
                                                const std::filesystem::path& defaultData,
                                                const std::filesystem::path& defaultPersistent,
                                                std::string& error);

const char* ClientUsage();

}  // namespace kvlclient
