// The settings module forwards to its helper.
#include "core/SettingManager.h"

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Setting {

// Checks that a helper is installed and that the key is not empty, then passes each setting call
// straight to the helper, which holds the values. Calls on a key go through the keyed Helper
// overload and the rest through the plain one, so the checks live in one place. Shutdown saves
// through the helper if there is one and does nothing otherwise, so it can run before a helper is
// installed.
void SettingManager::Shutdown() {
  if (m_SettingHelper) m_SettingHelper->Save();
}

void SettingManager::SetSettingHelper(std::shared_ptr<ISettingHelper> settingHelper) {
  if (!settingHelper) throw QuarnFrameworkException("Setting helper is invalid.");
  // Replaces an earlier helper without saving it or copying its values across.
  m_SettingHelper = std::move(settingHelper);
}

ISettingHelper& SettingManager::Helper() const {
  if (!m_SettingHelper) throw QuarnFrameworkException("Setting helper is invalid.");
  return *m_SettingHelper;
}

ISettingHelper& SettingManager::Helper(const std::string& key) const {
  // The helper is checked before the key, so an empty key with no helper installed reports the
  // missing helper.
  ISettingHelper& helper = Helper();
  if (key.empty()) throw QuarnFrameworkException("Setting name is invalid.");
  return helper;
}

bool SettingManager::Load() {
  return Helper().Load();
}
bool SettingManager::Save() {
  return Helper().Save();
}
bool SettingManager::HasKey(const std::string& key) const {
  return Helper(key).HasKey(key);
}
void SettingManager::RemoveKey(const std::string& key) {
  Helper(key).RemoveKey(key);
}
void SettingManager::RemoveAllKeys() {
  Helper().RemoveAllKeys();
}
bool SettingManager::GetBool(const std::string& key, bool defaultValue) const {
  // The default goes along to the helper, since the manager does not look up the key itself.
  return Helper(key).GetBool(key, defaultValue);
}
void SettingManager::SetBool(const std::string& key, bool value) {
  Helper(key).SetBool(key, value);
}
int SettingManager::GetInt(const std::string& key, int defaultValue) const {
  return Helper(key).GetInt(key, defaultValue);
}
void SettingManager::SetInt(const std::string& key, int value) {
  Helper(key).SetInt(key, value);
}
float SettingManager::GetFloat(const std::string& key, float defaultValue) const {
  return Helper(key).GetFloat(key, defaultValue);
}
void SettingManager::SetFloat(const std::string& key, float value) {
  Helper(key).SetFloat(key, value);
}
std::string SettingManager::GetString(const std::string& key,
                                      const std::string& defaultValue) const {
  return Helper(key).GetString(key, defaultValue);
}
void SettingManager::SetString(const std::string& key, const std::string& value) {
  Helper(key).SetString(key, value);
}

}  // namespace QuarnFramework::Setting
