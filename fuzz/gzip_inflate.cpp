// Fuzz target: GZip decompression of content data through the framework's zip helper.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/QuarnFrameworkException.h"
#include "core/runtime/ZipHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HostQuarnFramework::Runtime::ZipHelper zip(size_t{16} << 20);
  try {
    (void)zip.Decompress(std::span<const uint8_t>(data, size));
  } catch (const QuarnFramework::QuarnFrameworkException&) {
  }
  return 0;
}
