// Fuzz target: the version file reader and the version check on its bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/web/WebLog.h"
#include "update/VersionInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet =
      (host::weblog::SetSink([](host::weblog::Level, const std::string&) {}), true);
  (void)quiet;
  VersionInfo v;
  std::string error;
  if (v.parse(std::string(reinterpret_cast<const char*>(data), size), &error)) {
    (void)VersionInfo::check_app("1.4.2", v.versionlowest, v.versionhighest);
  } else if (!v.res_url.empty() || !v.versionhighest.empty()) {
    __builtin_trap();  // a refused document must leave the record untouched
  }
  return 0;
}
