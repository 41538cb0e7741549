// The localization module: the current language and a dictionary of formatted texts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Format.h"
#include "core/QuarnFrameworkModule.h"

namespace QuarnFramework::Localization {

enum class Language {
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

class ILocalizationHelper {
 public:
  using InterfaceType = ILocalizationHelper;
  virtual ~ILocalizationHelper() = default;
  virtual Language SystemLanguage() const = 0;
  virtual bool ParseDictionary(const std::string& text) = 0;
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
  virtual void SetLocalizationHelper(std::shared_ptr<ILocalizationHelper> localizationHelper) = 0;
  virtual bool ParseDictionary(const std::string& text) = 0;
  virtual std::string GetString(const std::string& key, std::span<const FormatArg> args) const = 0;
  virtual bool HasRawString(const std::string& key) const = 0;
  virtual std::string GetRawString(const std::string& key) const = 0;
  virtual bool AddRawString(const std::string& key, const std::string& value) = 0;
  virtual bool RemoveRawString(const std::string& key) = 0;

  template <class... A>
  std::string GetString(const std::string& key, const A&... args) const {
    if constexpr (sizeof...(A) == 0) {
      return GetString(key, std::span<const FormatArg>());
    } else {
      const FormatArg list[] = {FormatArg(args)...};
      return GetString(key, std::span<const FormatArg>(list));
    }
  }
};

class LocalizationManager final : public QuarnFrameworkModule, public ILocalizationManager {
 public:
  void Update(float, float) override {}
  void Shutdown() override {}

  Language GetLanguage() const override { return m_Language; }
  void SetLanguage(Language language) override;
  Language SystemLanguage() const override;
  int DictionaryCount() const override { return static_cast<int>(m_Dictionary.size()); }
  void SetLocalizationHelper(std::shared_ptr<ILocalizationHelper> localizationHelper) override;
  bool ParseDictionary(const std::string& text) override;
  // A missing key gives "<NoKey>key"; a value that does not format with the arguments gives
  // "<Error>key,value,arg...,message".
  std::string GetString(const std::string& key, std::span<const FormatArg> args) const override;
  using ILocalizationManager::GetString;
  bool HasRawString(const std::string& key) const override;
  std::string GetRawString(const std::string& key) const override;
  bool AddRawString(const std::string& key, const std::string& value) override;
  bool RemoveRawString(const std::string& key) override;

 private:
  std::map<std::string, std::string> m_Dictionary;
  std::shared_ptr<ILocalizationHelper> m_LocalizationHelper;
  Language m_Language = Language::Unspecified;
};

}  // namespace QuarnFramework::Localization
