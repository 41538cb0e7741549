// The localization module: the current language and a dictionary of formatted texts.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandlerList.h"
#include "core/Format.h"
#include "core/QuarnFrameworkModule.h"
#include "core/ResourceManager.h"

namespace QuarnFramework::Localization {

// Keeps the current language and a dictionary from text keys to format strings, and describes the
// language-specific work that is delegated to a helper. A resource manager and a helper are handed
// to the manager through setters, as both pointers start out null. Loading has no return value:
// its outcome is reported through events, while parsing text answers directly with a bool. Lookups
// take a key plus arguments and return finished text, and the typed overloads pack their arguments
// into a span before they reach the one virtual lookup.
enum class Language {
  // Being first, this has the value 0, so a value-initialised Language is Unspecified. The others
  // are numbered by position, English being 14, so inserting a language renumbers all that follow
  // it.
  Unspecified,
  Afrikaans,
  Albanian,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  ChineseSimplified,
  ChineseTraditional,
  Croatian,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  Georgian,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Macedonian,
  Malayalam,
  Norwegian,
  Persian,
  Polish,
  PortugueseBrazil,
  PortuguesePortugal,
  Romanian,
  Russian,
  SerboCroatian,
  SerbianCyrillic,
  SerbianLatin,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
};
// The value's name, spelt as resource paths use it.
const char* ToString(Language language);
// The language of that name; Unspecified for an unknown name.
Language LanguageFromName(const std::string& name);

// The helper takes assets as std::any, so this interface does not fix their concrete type: the
// helper and whatever supplies the asset must agree on it. LoadDictionary and
// ReleaseDictionaryAsset take the asset in the same form.
class ILocalizationHelper {
 public:
  using InterfaceType = ILocalizationHelper;
  virtual ~ILocalizationHelper() = default;
  virtual Language SystemLanguage() const = 0;
  virtual bool LoadDictionary(const std::any& dictionaryAsset, const std::any& userData) = 0;
  virtual bool ParseDictionary(const std::string& text, const std::any& userData) = 0;
  virtual void ReleaseDictionaryAsset(const std::any& dictionaryAsset) = 0;
};

// The four argument types share one layout idea: the asset name identifies the load, UserData
// carries the caller's own object, and the remaining fields describe that stage. A handler serving
// several loads tells them apart by these two.
struct LoadDictionarySuccessEventArgs : QuarnFrameworkEventArgs {
  std::string DictionaryAssetName;
  float Duration = 0;
  std::any UserData;
  // Assigning a default-constructed value resets every field at once, including any added later,
  // and drops the object held in UserData.
  void Clear() override { *this = {}; }
};
struct LoadDictionaryFailureEventArgs : QuarnFrameworkEventArgs {
  std::string DictionaryAssetName;
  std::string ErrorMessage;
  std::any UserData;
  void Clear() override { *this = {}; }
};
struct LoadDictionaryUpdateEventArgs : QuarnFrameworkEventArgs {
  std::string DictionaryAssetName;
  float Progress = 0;
  std::any UserData;
  void Clear() override { *this = {}; }
};
// Reports dependencies as a pair of counts; both are 0 in a fresh or cleared object, so a ratio of
// the two needs a check of TotalCount first.
struct LoadDictionaryDependencyAssetEventArgs : QuarnFrameworkEventArgs {
  std::string DictionaryAssetName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  std::any UserData;
  void Clear() override { *this = {}; }
};

class ILocalizationManager {
 public:
  using InterfaceType = ILocalizationManager;
  virtual ~ILocalizationManager() = default;
  virtual Language GetLanguage() const = 0;
  // Unspecified raises "Language is invalid.".
  virtual void SetLanguage(Language language) = 0;
  virtual Language SystemLanguage() const = 0;
  virtual int DictionaryCount() const = 0;
  virtual void SetResourceManager(std::shared_ptr<Resource::IResourceManager> resourceManager) = 0;
  virtual void SetLocalizationHelper(std::shared_ptr<ILocalizationHelper> localizationHelper) = 0;
  // Starts loading the asset; the outcome arrives through the four load events.
  virtual void LoadDictionary(const std::string& dictionaryAssetName, const std::any& userData) = 0;
  // Not virtual: it forwards to the two-argument overload, so an implementation overrides only
  // that one. The empty std::any means no user data, which has_value() reports as false.
  void LoadDictionary(const std::string& dictionaryAssetName) {
    LoadDictionary(dictionaryAssetName, std::any());
  }
  virtual bool ParseDictionary(const std::string& text, const std::any& userData) = 0;
  bool ParseDictionary(const std::string& text) { return ParseDictionary(text, std::any()); }
  virtual std::string GetString(const std::string& key, std::span<const FormatArg> args) const = 0;
  // Tells a missing key apart from real text, which the result of GetString cannot do reliably,
  // since a miss also comes back as an ordinary string.
  virtual bool HasRawString(const std::string& key) const = 0;
  virtual std::string GetRawString(const std::string& key) const = 0;
  virtual bool AddRawString(const std::string& key, const std::string& value) = 0;
  virtual bool RemoveRawString(const std::string& key) = 0;

  // Handlers can be added through this interface but not removed, so whatever a handler refers to
  // must stay valid for as long as the manager may raise the event.
  virtual void AddLoadDictionarySuccess(const EventHandler<LoadDictionarySuccessEventArgs>& h) = 0;
  virtual void AddLoadDictionaryFailure(const EventHandler<LoadDictionaryFailureEventArgs>& h) = 0;
  virtual void AddLoadDictionaryUpdate(const EventHandler<LoadDictionaryUpdateEventArgs>& h) = 0;
  virtual void AddLoadDictionaryDependencyAsset(
      const EventHandler<LoadDictionaryDependencyAssetEventArgs>& h) = 0;

  // Accepts arguments of any type that FormatArg can be built from. The inner calls pass a real
  // span, for which overload resolution prefers the non-template virtual over this template, so
  // the call does not recurse.
  template <class... A>
  std::string GetString(const std::string& key, const A&... args) const {
    // The empty case needs its own branch because an array of zero elements is not valid C++.
    if constexpr (sizeof...(A) == 0) {
      return GetString(key, std::span<const FormatArg>());
    } else {
      // GetString(key, 3, 7) builds a two-element array here. The span only points into it, so an
      // implementation must not keep the span after returning.
      const FormatArg list[] = {FormatArg(args)...};
      return GetString(key, std::span<const FormatArg>(list));
    }
  }
};

class LocalizationManager final : public QuarnFrameworkModule, public ILocalizationManager {
 public:
  LocalizationManager();
  void Update(float, float) override {}
  // Nothing is dropped here: the dictionary, the handlers and the shared pointers live until the
  // manager itself is destroyed.
  void Shutdown() override {}

  Language GetLanguage() const override { return m_Language; }
  void SetLanguage(Language language) override;
  Language SystemLanguage() const override;
  // Counts the entries in the dictionary, not the assets or texts they came from.
  int DictionaryCount() const override { return static_cast<int>(m_Dictionary.size()); }
  void SetResourceManager(std::shared_ptr<Resource::IResourceManager> resourceManager) override;
  void SetLocalizationHelper(std::shared_ptr<ILocalizationHelper> localizationHelper) override;
  // Declaring this override hides the inherited one-argument overload, and the using-declaration
  // brings it back for callers holding the concrete class. ParseDictionary and GetString follow
  // the same pattern.
  void LoadDictionary(const std::string& dictionaryAssetName, const std::any& userData) override;
  using ILocalizationManager::LoadDictionary;
  bool ParseDictionary(const std::string& text, const std::any& userData) override;
  using ILocalizationManager::ParseDictionary;
  // A missing key gives "<NoKey>key"; a value that does not format with the arguments gives
  // "<Error>key,value,arg...,message".
  std::string GetString(const std::string& key, std::span<const FormatArg> args) const override;
  using ILocalizationManager::GetString;
  bool HasRawString(const std::string& key) const override;
  std::string GetRawString(const std::string& key) const override;
  bool AddRawString(const std::string& key, const std::string& value) override;
  bool RemoveRawString(const std::string& key) override;

  void AddLoadDictionarySuccess(const EventHandler<LoadDictionarySuccessEventArgs>& h) override {
    m_LoadDictionarySuccessEventHandler.Add(h);
  }
  void AddLoadDictionaryFailure(const EventHandler<LoadDictionaryFailureEventArgs>& h) override {
    m_LoadDictionaryFailureEventHandler.Add(h);
  }
  void AddLoadDictionaryUpdate(const EventHandler<LoadDictionaryUpdateEventArgs>& h) override {
    m_LoadDictionaryUpdateEventHandler.Add(h);
  }
  void AddLoadDictionaryDependencyAsset(
      const EventHandler<LoadDictionaryDependencyAssetEventArgs>& h) override {
    m_LoadDictionaryDependencyAssetEventHandler.Add(h);
  }

 private:
  // The asset arrives as std::any, the form the helper's methods accept, together with the user
  // data of the load.
  void OnLoadSuccess(const std::string& assetName, const std::any& asset, float duration,
                     const std::any& userData);
  void OnLoadFailure(const std::string& assetName, Resource::LoadResourceStatus status,
                     const std::string& errorMessage, const std::any& userData);

  // Holds one value per key, with keys compared exactly, so case matters.
  std::map<std::string, std::string> m_Dictionary;
  std::shared_ptr<Resource::LoadAssetCallbacks> m_LoadAssetCallbacks;
  std::shared_ptr<Resource::IResourceManager> m_ResourceManager;
  std::shared_ptr<ILocalizationHelper> m_LocalizationHelper;
  // SetLanguage refuses Unspecified, so once a language has been set the setter cannot bring this
  // initial state back.
  Language m_Language = Language::Unspecified;
  EventHandlerList<LoadDictionarySuccessEventArgs> m_LoadDictionarySuccessEventHandler;
  EventHandlerList<LoadDictionaryFailureEventArgs> m_LoadDictionaryFailureEventHandler;
  EventHandlerList<LoadDictionaryUpdateEventArgs> m_LoadDictionaryUpdateEventHandler;
  EventHandlerList<LoadDictionaryDependencyAssetEventArgs>
      m_LoadDictionaryDependencyAssetEventHandler;
};

}  // namespace QuarnFramework::Localization
