// The settings-store keys the platform services keep, reached null-safely.
#pragma once

#include <string>

namespace KVL::Platform {

bool HasSetting(const std::string& key);
std::string GetSetting(const std::string& key);
// Stores and saves at once: consent and purchase keys must survive a crash.
void SetSetting(const std::string& key, const std::string& value);

}  // namespace KVL::Platform
