// Feeds arbitrary SDK notice texts to the dispatcher, which must never fail.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/system/Log.h"
#include "platform/SDKProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (host::Log::SetEchoToStdout(false), true);
  (void)quiet;
  SDKProxy::Instance().SDKCallBack(std::string(reinterpret_cast<const char*>(data), size));
  SDKProxy::Instance().Reset();
  return 0;
}
