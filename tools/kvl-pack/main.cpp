// kvl-pack: builds a content bundle from a folder, or lists what a bundle holds.
#include <cstdio>
#include <string>

#include "host/content/AssetBundle.h"
#include "host/content/BundlePacker.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: kvl-pack build SRC_DIR OUT_BUNDLE\n"
               "       kvl-pack list BUNDLE\n");
  return 2;
}

int Fail(const std::string& line) {
  std::fprintf(stderr, "kvl-pack: %s\n", line.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "build" && argc == 4) {
    std::string error;
    if (!host::BundlePacker::Pack(argv[2], argv[3], error)) return Fail(error);
    return 0;
  }
  if (command == "list" && argc == 3) {
    std::string error;
    // The bundle's own error line goes to stdout through the log; stderr gets the one line.
    auto bundle = host::AssetBundle::LoadFromFile(argv[2], &error);
    if (!bundle) return Fail(error);
    for (const auto& a : bundle->GetManifest().assets)
      std::printf("%s\t%s\n", a.type.c_str(), a.name.c_str());
    for (const auto& s : bundle->GetManifest().scenes) std::printf("Scene\t%s\n", s.path.c_str());
    return 0;
  }
  return Usage();
}
