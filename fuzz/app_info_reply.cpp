// Fuzz target: the application-information reply of the procedure start path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/UpdateManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KVL::Startup::UpdateManager manager;
  bool ok = manager.ParseGameInitInfo(std::string(reinterpret_cast<const char*>(data), size));
  if (!ok && !manager.newAppVersion.empty()) __builtin_trap();  // a refused reply changes nothing
  if (ok) (void)manager.IsAppNeedUpdate();
  return 0;
}
