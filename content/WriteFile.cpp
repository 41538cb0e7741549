// Settings-store texts for scripts.
#include "content/WriteFile.h"

#include "host/store/SettingsStore.h"
#include "host/system/Log.h"

// Failures are only logged, so a caller gets no sign that the text was not stored. The log names
// the key and leaves the value out.
void WriteFile::SetString(const std::string& key, const std::string& value) {
  host::SettingsStore* store = host::SettingsStore::Default();
  if (!store) {
    host::Log::Error("settings store is missing; \"" + key + "\" is not stored");
    return;
  }
  store->SetString(key, value);
  if (!store->Save()) host::Log::Error("settings store could not be saved after \"" + key + "\"");
}

std::string WriteFile::GetString(const std::string& key) const {
  host::SettingsStore* store = host::SettingsStore::Default();
  // A missing store reads the same as an absent key: both give the empty text.
  return store ? store->GetString(key, "") : std::string();
}

void WriteFile::DeleteKey(const std::string& key) {
  if (host::SettingsStore* store = host::SettingsStore::Default()) store->DeleteKey(key);
}
