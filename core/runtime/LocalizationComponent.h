// The framework localization service: the current language, the device's language and the
// dictionaries loaded from text assets.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/EventArgs.h"
#include "core/LocalizationManager.h"
#include "core/runtime/ModuleComponents.h"
#include "host/object/ScriptComponent.h"
#include "host/system/Application.h"

namespace HostQuarnFramework::Runtime {

// Travels as the resource load's user data.
struct LoadDictionaryInfo {
  std::string DictionaryName;
  std::any UserData;
};

#define KVL_DICTIONARY_EVENT(Class, ...)                                \
  class Class : public QuarnFramework::Event::QuarnEventArgs {          \
   public:                                                              \
    static int EventId() { return QuarnFramework::EventIdOf<Class>(); } \
    int Id() const override { return EventId(); }                       \
    void Clear() override { *this = Class(); }                          \
    std::string DictionaryAssetName;                                    \
    __VA_ARGS__                                                         \
    std::any UserData;                                                  \
  };
KVL_DICTIONARY_EVENT(LoadDictionarySuccessEventArgs, float Duration = 0;)
KVL_DICTIONARY_EVENT(LoadDictionaryFailureEventArgs, std::string ErrorMessage;)
KVL_DICTIONARY_EVENT(LoadDictionaryUpdateEventArgs, float Progress = 0;)
KVL_DICTIONARY_EVENT(LoadDictionaryDependencyAssetEventArgs, std::string DependencyAssetName;
                     int LoadedCount = 0; int TotalCount = 0;)
#undef KVL_DICTIONARY_EVENT

// Dictionaries of four tab-separated columns; maps the device language by name: Chinese is
// ChineseSimplified, Portuguese is PortuguesePortugal, an unknown language is Unspecified.
class DefaultLocalizationHelper : public host::ScriptComponent,
                                  public QuarnFramework::Localization::ILocalizationHelper {
  HOST_CLASS(DefaultLocalizationHelper, host::ScriptComponent,
             "HostQuarnFramework.Runtime.DefaultLocalizationHelper")

 public:
  static QuarnFramework::Localization::Language FromSystemLanguage(host::SystemLanguage language);
  QuarnFramework::Localization::Language SystemLanguage() const override;
  // Takes the dictionary name and the caller's data from the LoadDictionaryInfo in userData.
  bool LoadDictionary(const std::any& dictionaryAsset, const std::any& userData) override;
  // Only a text asset is a dictionary; its text goes through the module's parse.
  virtual bool LoadDictionary(const std::string& dictionaryName, const std::any& dictionaryAsset,
                              const std::any& userData);
  // Lines of four tab-separated columns, key in the second and value in the fourth; empty
  // lines and lines starting with "#" are skipped. Every pair goes to the manager.
  bool ParseDictionary(const std::string& text, const std::any& userData) override;
  bool ParseDictionary(const std::string& text) { return ParseDictionary(text, std::any()); }
  // The framework resource module keeps loaded assets in its own pools; nothing to give back.
  void ReleaseDictionaryAsset(const std::any& dictionaryAsset) override;
  // The module that owns this helper; the component sets it.
  void SetManager(QuarnFramework::Localization::ILocalizationManager* manager) {
    m_manager = manager;
  }

 protected:
  void Start() override;
  QuarnFramework::Localization::ILocalizationManager* Manager() const { return m_manager; }

 private:
  QuarnFramework::Localization::ILocalizationManager* m_manager = nullptr;
};

// Dictionaries as XML: "Dictionaries" holds one "Dictionary" per "Language", whose "String"
// elements carry "Key" and "Value"; only the current language's dictionary is read.
class XmlLocalizationHelper : public DefaultLocalizationHelper {
  HOST_CLASS(XmlLocalizationHelper, DefaultLocalizationHelper,
             "HostQuarnFramework.Runtime.XmlLocalizationHelper")

 public:
  bool ParseDictionary(const std::string& text, const std::any& userData) override;
  using DefaultLocalizationHelper::ParseDictionary;
};

class LocalizationComponent
    : public ModuleComponent<QuarnFramework::Localization::ILocalizationManager> {
  HOST_CLASS(LocalizationComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.LocalizationComponent")

 public:
  QuarnFramework::Localization::Language Language() const { return Module()->GetLanguage(); }
  void SetLanguage(QuarnFramework::Localization::Language language) {
    Module()->SetLanguage(language);
  }
  QuarnFramework::Localization::Language SystemLanguage() const {
    return Module()->SystemLanguage();
  }
  int DictionaryCount() const { return Module()->DictionaryCount(); }
  // Loads a dictionary asset; the outcome is fired through the event component.
  void LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName,
                      const std::any& userData = {});
  bool ParseDictionary(const std::string& text, const std::any& userData = {}) {
    return Module()->ParseDictionary(text, userData);
  }
  std::string GetString(const std::string& key) const { return Module()->GetString(key); }
  bool HasRawString(const std::string& key) const { return Module()->HasRawString(key); }
  std::string GetRawString(const std::string& key) const { return Module()->GetRawString(key); }
  bool RemoveRawString(const std::string& key) { return Module()->RemoveRawString(key); }

  static void DeclareFields(host::FieldBuilder<LocalizationComponent>& f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Subscribe();
  static std::any UserDataOf(const std::any& userData);

  bool m_EnableLoadDictionarySuccessEvent = true;
  bool m_EnableLoadDictionaryFailureEvent = true;
  bool m_EnableLoadDictionaryUpdateEvent = false;
  bool m_EnableLoadDictionaryDependencyAssetEvent = false;
  std::string m_LocalizationHelperTypeName = "HostQuarnFramework.Runtime.DefaultLocalizationHelper";
};

}  // namespace HostQuarnFramework::Runtime
