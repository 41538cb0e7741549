// Fuzz target: the start-up settings file parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/GameSetting.h"

// Parses the input as settings text and, only if it is accepted, builds a GameSetting from the
// result and queries it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KVL::GameSettingData out;
  std::string reason;
  std::string text(reinterpret_cast<const char*>(data), size);
  if (KVL::GameSetting::Parse(text, out, reason)) (void)KVL::GameSetting(out).IsGuide();
  return 0;
}
