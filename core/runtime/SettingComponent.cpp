// The settings service over the host settings store.
#include "core/runtime/SettingComponent.h"

#include "host/store/SettingsStore.h"

namespace HostQuarnFramework::Runtime {

// Joins the settings module to the host settings store. The helper passes each call on to the
// store it shares, converting booleans to integers on the way. The component's Awake takes the
// shared default store, wraps it in a helper, hands that to the module and then loads.
bool DefaultSettingHelper::Save() {
  return m_store.Save();
}
bool DefaultSettingHelper::HasKey(const std::string& key) const {
  return m_store.HasKey(key);
}
void DefaultSettingHelper::RemoveKey(const std::string& key) {
  m_store.DeleteKey(key);
}
void DefaultSettingHelper::RemoveAllKeys() {
  m_store.DeleteAll();
}
bool DefaultSettingHelper::GetBool(const std::string& key, bool defaultValue) const {
  // The default travels as 1 or 0 and meets the same test as a stored value. Any non-zero integer
  // reads as true, so a key set to 2 through SetInt gives true here.
  return m_store.GetInt(key, defaultValue ? 1 : 0) != 0;
}
void DefaultSettingHelper::SetBool(const std::string& key, bool value) {
  m_store.SetInt(key, value ? 1 : 0);
}
int DefaultSettingHelper::GetInt(const std::string& key, int defaultValue) const {
  return m_store.GetInt(key, defaultValue);
}
void DefaultSettingHelper::SetInt(const std::string& key, int value) {
  m_store.SetInt(key, value);
}
float DefaultSettingHelper::GetFloat(const std::string& key, float defaultValue) const {
  return m_store.GetFloat(key, defaultValue);
}
void DefaultSettingHelper::SetFloat(const std::string& key, float value) {
  m_store.SetFloat(key, value);
}
std::string DefaultSettingHelper::GetString(const std::string& key,
                                            const std::string& defaultValue) const {
  return m_store.GetString(key, defaultValue);
}
void DefaultSettingHelper::SetString(const std::string& key, const std::string& value) {
  m_store.SetString(key, value);
}

void SettingComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Setting manager is invalid.");
  std::shared_ptr<host::SettingsStore> store = host::SettingsStore::SharedDefault();
  // Without a store no helper is installed and Load is not called.
  if (store == nullptr) {
    QuarnFramework::Log::Error("Can not create setting helper.");
    return;
  }
  // The helper goes in first, so the module already has it when Load runs.
  Module()->SetSettingHelper(std::make_shared<DefaultSettingHelper>(std::move(store)));
  Module()->Load();
}

}  // namespace HostQuarnFramework::Runtime
