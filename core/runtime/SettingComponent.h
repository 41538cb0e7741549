// The settings service: typed values by key in the device's settings store.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/SettingManager.h"
#include "core/UtilityHelpers.h"
#include "core/runtime/ModuleComponents.h"

namespace host {
// Offers typed settings to scene code through a chain: the component forwards to the setting
// module, and the helper is the far end that reads and writes the host store. Neither class here
// keeps a copy of the values. Objects travel as JSON text through the string accessors. The
// component's accessors need the module that Awake fetches, so they are for use after Awake.
class SettingsStore;
}

namespace HostQuarnFramework::Runtime {

// The "Setting Helper": values in the host settings store; booleans are stored as 0 or 1.
class DefaultSettingHelper : public QuarnFramework::Setting::ISettingHelper {
 public:
  // Shares the store: the setting module outlives a client run that replaced the default one.
  explicit DefaultSettingHelper(std::shared_ptr<host::SettingsStore> store)
      : m_keep(std::move(store)), m_store(*m_keep) {}
  // Nothing to read ahead: each getter asks the store at the time of the call, so loading succeeds
  // without work.
  bool Load() override { return true; }
  bool Save() override;
  bool HasKey(const std::string& key) const override;
  void RemoveKey(const std::string& key) override;
  void RemoveAllKeys() override;
  bool GetBool(const std::string& key, bool defaultValue) const override;
  void SetBool(const std::string& key, bool value) override;
  int GetInt(const std::string& key, int defaultValue) const override;
  void SetInt(const std::string& key, int value) override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  void SetFloat(const std::string& key, float value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetString(const std::string& key, const std::string& value) override;

 private:
  // Must stay declared before m_store: members are initialised in declaration order, and the
  // reference is bound by dereferencing this pointer, which therefore must not be null.
  std::shared_ptr<host::SettingsStore> m_keep;
  // Refers to the object m_keep owns, so it is valid for the helper's whole life.
  host::SettingsStore& m_store;
};

class SettingComponent : public ModuleComponent<QuarnFramework::Setting::ISettingManager> {
  HOST_CLASS(SettingComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.SettingComponent")

 public:
  bool Save() { return Module()->Save(); }
  bool HasKey(const std::string& key) const { return Module()->HasKey(key); }
  void RemoveKey(const std::string& key) { Module()->RemoveKey(key); }
  void RemoveAllKeys() { Module()->RemoveAllKeys(); }
  bool GetBool(const std::string& key, bool defaultValue = false) const {
    return Module()->GetBool(key, defaultValue);
  }
  void SetBool(const std::string& key, bool value) { Module()->SetBool(key, value); }
  int GetInt(const std::string& key, int defaultValue = 0) const {
    return Module()->GetInt(key, defaultValue);
  }
  void SetInt(const std::string& key, int value) { Module()->SetInt(key, value); }
  float GetFloat(const std::string& key, float defaultValue = 0) const {
    return Module()->GetFloat(key, defaultValue);
  }
  void SetFloat(const std::string& key, float value) { Module()->SetFloat(key, value); }
  // A missing key gives the store's empty default.
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const {
    return Module()->GetString(key, defaultValue);
  }
  void SetString(const std::string& key, const std::string& value) {
    Module()->SetString(key, value);
  }
  // Objects are kept as their JSON text.
  template <class T>
  T GetObject(const std::string& key) const {
    // T cannot be deduced and must be named by the caller. GetString is called without a default,
    // so a missing key hands the JSON parser an empty string.
    return QuarnFramework::Utility::Json::ToObject<T>(GetString(key));
  }
  void SetObject(const std::string& key, const std::any& obj) {
    // Nothing here records the object's type under the key; the reader has to ask GetObject for a
    // T that fits the text.
    SetString(key, QuarnFramework::Utility::Json::ToJson(obj));
  }

 protected:
  void Awake() override;
};

}  // namespace HostQuarnFramework::Runtime
