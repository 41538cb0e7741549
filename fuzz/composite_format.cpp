// Fuzz target: the composite "{0}" formatter over format strings from content files.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Format.h"

// Formats the input as a composite format string against four fixed arguments: an integer, a
// double, a string and a boolean. FormatException counts as a normal refusal; another exception
// type would escape and end the process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view format(reinterpret_cast<const char*>(data), size);
  const QuarnFramework::FormatArg args[] = {
      QuarnFramework::FormatArg(-7), QuarnFramework::FormatArg(2.5),
      QuarnFramework::FormatArg("text"), QuarnFramework::FormatArg(true)};
  try {
    (void)QuarnFramework::FormatArgs(format, args);
  } catch (const QuarnFramework::FormatException&) {
  }
  return 0;
}
