// The settings module: typed values by key, kept by an installed helper.
#pragma once

#include <memory>
#include <string>

#include "core/QuarnFrameworkModule.h"

namespace QuarnFramework::Setting {

// Splits settings into a storage side and a framework side with nearly the same calls. The helper
// interface is what a storage backend implements; the manager interface is what callers use, and
// it adds installing a helper and default values for the getters. SettingManager joins the two: it
// shares ownership of one helper and forwards to it after checking. A helper must be installed
// before the first load, save or key access.
class ISettingHelper {
 public:
  using InterfaceType = ISettingHelper;
  virtual ~ISettingHelper() = default;
  virtual bool Load() = 0;
  virtual bool Save() = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void RemoveKey(const std::string& key) = 0;
  virtual void RemoveAllKeys() = 0;
  // Getters here have no default argument, so the fallback value is passed explicitly by whoever
  // calls the helper.
  virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

// Code that depends on this interface does not see which helper stores the values, so the helper
// can be swapped without touching it.
class ISettingManager {
 public:
  using InterfaceType = ISettingManager;
  virtual ~ISettingManager() = default;
  // A null helper raises "Setting helper is invalid.".
  virtual void SetSettingHelper(std::shared_ptr<ISettingHelper> settingHelper) = 0;
  virtual bool Load() = 0;
  virtual bool Save() = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void RemoveKey(const std::string& key) = 0;
  virtual void RemoveAllKeys() = 0;
  // Default arguments are taken from the static type at the call, not from the override that runs.
  // The same defaults are repeated in SettingManager, and the two sets must stay equal or a call
  // would change meaning with the type it is made through.
  virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual std::string GetString(const std::string& key,
                                const std::string& defaultValue = std::string()) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

// Every operation raises "Setting helper is invalid." until a helper is installed, and
// "Setting name is invalid." for an empty key.
class SettingManager final : public QuarnFrameworkModule, public ISettingManager {
 public:
  // Nothing needs doing per frame, as each call reaches the helper at once.
  void Update(float, float) override {}
  // Unlike the other calls, this one accepts a missing helper.
  void Shutdown() override;

  void SetSettingHelper(std::shared_ptr<ISettingHelper> settingHelper) override;
  bool Load() override;
  bool Save() override;
  bool HasKey(const std::string& key) const override;
  void RemoveKey(const std::string& key) override;
  void RemoveAllKeys() override;
  bool GetBool(const std::string& key, bool defaultValue = false) const override;
  void SetBool(const std::string& key, bool value) override;
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  void SetInt(const std::string& key, int value) override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  void SetFloat(const std::string& key, float value) override;
  std::string GetString(const std::string& key,
                        const std::string& defaultValue = std::string()) const override;
  void SetString(const std::string& key, const std::string& value) override;

 private:
  // Both overloads return a reference into the shared helper, valid only while that helper stays
  // installed or is owned elsewhere. Use it at once and do not store it.
  ISettingHelper& Helper() const;
  ISettingHelper& Helper(const std::string& key) const;

  // Null until SetSettingHelper succeeds; a rejected null argument leaves the earlier helper in
  // place.
  std::shared_ptr<ISettingHelper> m_SettingHelper;
};

}  // namespace QuarnFramework::Setting
