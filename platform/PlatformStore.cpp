// Settings-store access of the platform services.
#include "platform/PlatformStore.h"

#include "host/store/SettingsStore.h"
#include "host/system/Log.h"

namespace KVL::Platform {

// Wraps the default settings store so that, without one, keys read as absent, values as empty and
// writes are dropped.
bool HasSetting(const std::string& key) {
  auto* store = host::SettingsStore::Default();
  return store && store->HasKey(key);
}

// Check HasSetting when a missing store must be told from a stored empty text.
std::string GetSetting(const std::string& key) {
  auto* store = host::SettingsStore::Default();
  return store ? store->GetString(key) : std::string();
}

void SetSetting(const std::string& key, const std::string& value) {
  auto* store = host::SettingsStore::Default();
  if (!store) {
    host::Log::Warning("no settings store; not kept: " + key);
    return;
  }
  store->SetString(key, value);
  store->Save();
}

}  // namespace KVL::Platform
