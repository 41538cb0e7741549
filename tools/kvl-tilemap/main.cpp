// kvl-tilemap: writes tile-map assets from a map description.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/kvl-tilemap/TileMapBuild.h"

// Takes the word build, a description path and an output folder, hands the paths to BuildFile and
// prints its summary lines. Exits with 0 on success, 1 with the error on stderr when the build
// fails, and 2 when the arguments are wrong.
int main(int argc, char** argv) {
  if (argc != 4 || std::string(argv[1]) != "build") {
    std::fprintf(stderr, "usage: kvl-tilemap build DESCRIPTION.json OUT_DIR\n");
    return 2;
  }
  std::vector<std::string> summary;
  std::string error;
  if (!kvltilemap::BuildFile(argv[2], argv[3], summary, error)) {
    std::fprintf(stderr, "kvl-tilemap: %s\n", error.c_str());
    return 1;
  }
  for (const auto& line : summary) std::printf("kvl-tilemap: %s\n", line.c_str());
  return 0;
}
