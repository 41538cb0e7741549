// The localization module's language and dictionary.
#include "core/LocalizationManager.h"

#include <exception>

#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework::Localization {

namespace {

// Turns language values into names and back, and keeps a dictionary of texts by key.
// LoadDictionary asks the resource manager for an asset; its callbacks return here, where the
// helper reads the asset and the result is raised as an event. GetString then formats an entry
// with the caller's arguments. A resource manager and a helper must be set before loading, while
// the key lookups need neither.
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
// The position in the table is the enum value, so a language added to the enum needs its name at
// the same place. This catches a wrong count, not a wrong order.
static_assert(std::size(kNames) == 51);

void CheckKey(const std::string& key) {
  if (key.empty()) throw QuarnFrameworkException("Key is invalid.");
}

}  // namespace

const char* ToString(Language language) {
  // As an unsigned index a negative value becomes huge, so the single comparison below covers both
  // ends.
  auto index = static_cast<size_t>(language);
  return index < std::size(kNames) ? kNames[index] : "Unspecified";
}

Language LanguageFromName(const std::string& name) {
  // The match is exact: "English" gives index 14, while "english" falls through to Unspecified.
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<Language>(i);
  return Language::Unspecified;
}

LocalizationManager::LocalizationManager() {
  // One callback object serves every load. The lambdas capture this, so the manager must outlive
  // any load that may still call them.
  m_LoadAssetCallbacks = std::make_shared<Resource::LoadAssetCallbacks>(
      [this](const std::string& n, const std::any& a, float d, const std::any& u) {
        OnLoadSuccess(n, a, d, u);
      },
      [this](const std::string& n, Resource::LoadResourceStatus s, const std::string& m,
             const std::any& u) { OnLoadFailure(n, s, m, u); },
      [this](const std::string& n, float progress, const std::any& u) {
        // Without subscribers there is nobody to tell, so the arguments are not built.
        if (m_LoadDictionaryUpdateEventHandler.Empty()) return;
        LoadDictionaryUpdateEventArgs e;
        e.DictionaryAssetName = n;
        e.Progress = progress;
        e.UserData = u;
        m_LoadDictionaryUpdateEventHandler(nullptr, e);
      },
      [this](const std::string& n, const std::string& dependency, int loaded, int total,
             const std::any& u) {
        if (m_LoadDictionaryDependencyAssetEventHandler.Empty()) return;
        LoadDictionaryDependencyAssetEventArgs e;
        e.DictionaryAssetName = n;
        e.DependencyAssetName = dependency;
        e.LoadedCount = loaded;
        e.TotalCount = total;
        e.UserData = u;
        m_LoadDictionaryDependencyAssetEventHandler(nullptr, e);
      });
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

void LocalizationManager::SetResourceManager(
    std::shared_ptr<Resource::IResourceManager> resourceManager) {
  if (!resourceManager) throw QuarnFrameworkException("Resource manager is invalid.");
  m_ResourceManager = std::move(resourceManager);
}

void LocalizationManager::LoadDictionary(const std::string& dictionaryAssetName,
                                         const std::any& userData) {
  if (!m_ResourceManager) throw QuarnFrameworkException("You must set resource manager first.");
  // Checked before the load starts, because OnLoadSuccess uses the helper without testing it
  // again.
  if (!m_LocalizationHelper)
    throw QuarnFrameworkException("You must set localization helper first.");
  m_ResourceManager->LoadAsset(dictionaryAssetName, m_LoadAssetCallbacks, userData);
}

bool LocalizationManager::ParseDictionary(const std::string& text, const std::any& userData) {
  if (!m_LocalizationHelper)
    throw QuarnFrameworkException("You must set localization helper first.");
  return m_LocalizationHelper->ParseDictionary(text, userData);
}

void LocalizationManager::OnLoadSuccess(const std::string& assetName, const std::any& asset,
                                        float duration, const std::any& userData) {
  try {
    // A false result becomes an exception so that it shares the path below with anything the
    // helper throws itself.
    if (!m_LocalizationHelper->LoadDictionary(asset, userData))
      throw QuarnFrameworkException(
          Utility::Text::Format("Load dictionary failure in helper, asset name '{0}'.", assetName));
  } catch (const std::exception& e) {
    // The asset is given back before the failure is reported, so it is released even when the
    // report throws.
    m_LocalizationHelper->ReleaseDictionaryAsset(asset);
    // With no subscriber, the original exception goes on to whoever called the callback, so the
    // failure is not lost.
    if (m_LoadDictionaryFailureEventHandler.Empty()) throw;
    LoadDictionaryFailureEventArgs failure;
    failure.DictionaryAssetName = assetName;
    failure.ErrorMessage = e.what();
    failure.UserData = userData;
    m_LoadDictionaryFailureEventHandler(nullptr, failure);
    return;
  }
  // Release and success event stand outside the try block. A subscriber that throws is therefore
  // not reported as a failed load, and the asset is not released a second time.
  m_LocalizationHelper->ReleaseDictionaryAsset(asset);
  if (m_LoadDictionarySuccessEventHandler.Empty()) return;
  LoadDictionarySuccessEventArgs success;
  success.DictionaryAssetName = assetName;
  success.Duration = duration;
  success.UserData = userData;
  m_LoadDictionarySuccessEventHandler(nullptr, success);
}

void LocalizationManager::OnLoadFailure(const std::string& assetName,
                                        Resource::LoadResourceStatus status,
                                        const std::string& errorMessage, const std::any& userData) {
  std::string message = Utility::Text::Format(
      "Load dictionary failure, asset name '{0}', status '{1}', error message '{2}'.", assetName,
      Resource::ToString(status), errorMessage);
  // There is no asset to release here. Without a subscriber the same message is thrown instead.
  if (m_LoadDictionaryFailureEventHandler.Empty()) throw QuarnFrameworkException(message);
  LoadDictionaryFailureEventArgs failure;
  failure.DictionaryAssetName = assetName;
  failure.ErrorMessage = message;
  failure.UserData = userData;
  m_LoadDictionaryFailureEventHandler(nullptr, failure);
}

// Apart from an empty key, problems come back as visible text, not as exceptions: a missing key
// "title" gives "<NoKey>title".
std::string LocalizationManager::GetString(const std::string& key,
                                           std::span<const FormatArg> args) const {
  CheckKey(key);
  auto it = m_Dictionary.find(key);
  if (it == m_Dictionary.end()) return Utility::Text::Format("<NoKey>{0}", key);
  try {
    return FormatArgs(it->second, args);
  } catch (const std::exception& e) {
    // Reached for example when the entry "Level {1}" is given the single argument 5: the result is
    // "<Error>key,Level {1},5," followed by the exception's message. The entry is passed as an
    // argument, not as the format, so its braces are not parsed again.
    std::string text = Utility::Text::Format("<Error>{0},{1}", key, it->second);
    for (const auto& arg : args) text += "," + arg.ToString();
    return text + "," + e.what();
  }
}

bool LocalizationManager::HasRawString(const std::string& key) const {
  CheckKey(key);
  return m_Dictionary.count(key) > 0;
}

// Returns the entry unformatted, so "Level {0}" keeps its braces. Use HasRawString to tell a
// missing key from a text that merely looks like the "<NoKey>" marker.
std::string LocalizationManager::GetRawString(const std::string& key) const {
  CheckKey(key);
  auto it = m_Dictionary.find(key);
  return it == m_Dictionary.end() ? Utility::Text::Format("<NoKey>{0}", key) : it->second;
}

// An existing key keeps its old text and the call returns false; to replace a text, remove the key
// first.
bool LocalizationManager::AddRawString(const std::string& key, const std::string& value) {
  CheckKey(key);
  return m_Dictionary.emplace(key, value).second;
}

bool LocalizationManager::RemoveRawString(const std::string& key) {
  CheckKey(key);
  return m_Dictionary.erase(key) > 0;
}

}  // namespace QuarnFramework::Localization
