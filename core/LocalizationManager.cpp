// The localization module's language and dictionary.
#include "core/LocalizationManager.h"

#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework::Localization {

namespace {

constexpr const char* kNames[] = {
    "Unspecified",
    "Afrikaans",
    "Albanian",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "Georgian",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Macedonian",
    "Malayalam",
    "Norwegian",
    "Persian",
    "Polish",
    "PortugueseBrazil",
    "PortuguesePortugal",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "SerbianCyrillic",
    "SerbianLatin",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
};
static_assert(std::size(kNames) == 51);

void CheckKey(const std::string& key) {
  if (key.empty()) throw QuarnFrameworkException("Key is invalid.");
}

}  // namespace

const char* ToString(Language language) {
  auto index = static_cast<size_t>(language);
  return index < std::size(kNames) ? kNames[index] : "Unspecified";
}

Language LanguageFromName(const std::string& name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<Language>(i);
  return Language::Unspecified;
}

void LocalizationManager::SetLanguage(Language language) {
  if (language == Language::Unspecified) throw QuarnFrameworkException("Language is invalid.");
  m_Language = language;
}

Language LocalizationManager::SystemLanguage() const {
  if (!m_LocalizationHelper)
    throw QuarnFrameworkException("You must set localization helper first.");
  return m_LocalizationHelper->SystemLanguage();
}

void LocalizationManager::SetLocalizationHelper(
    std::shared_ptr<ILocalizationHelper> localizationHelper) {
  if (!localizationHelper) throw QuarnFrameworkException("Localization helper is invalid.");
  m_LocalizationHelper = std::move(localizationHelper);
}

bool LocalizationManager::ParseDictionary(const std::string& text) {
  if (!m_LocalizationHelper)
    throw QuarnFrameworkException("You must set localization helper first.");
  return m_LocalizationHelper->ParseDictionary(text);
}

std::string LocalizationManager::GetString(const std::string& key,
                                           std::span<const FormatArg> args) const {
  CheckKey(key);
  auto it = m_Dictionary.find(key);
  if (it == m_Dictionary.end()) return Utility::Text::Format("<NoKey>{0}", key);
  try {
    return FormatArgs(it->second, args);
  } catch (const std::exception& e) {
    std::string text = Utility::Text::Format("<Error>{0},{1}", key, it->second);
    for (const auto& arg : args) text += "," + arg.ToString();
    return text + "," + e.what();
  }
}

bool LocalizationManager::HasRawString(const std::string& key) const {
  CheckKey(key);
  return m_Dictionary.count(key) > 0;
}

std::string LocalizationManager::GetRawString(const std::string& key) const {
  CheckKey(key);
  auto it = m_Dictionary.find(key);
  return it == m_Dictionary.end() ? Utility::Text::Format("<NoKey>{0}", key) : it->second;
}

bool LocalizationManager::AddRawString(const std::string& key, const std::string& value) {
  CheckKey(key);
  return m_Dictionary.emplace(key, value).second;
}

bool LocalizationManager::RemoveRawString(const std::string& key) {
  CheckKey(key);
  return m_Dictionary.erase(key) > 0;
}

}  // namespace QuarnFramework::Localization
