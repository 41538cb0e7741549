// The client's text lookup: current language, the merged table of texts, and the refresh event.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/IStaticClear.h"
#include "content/ProxyScript.h"

namespace KVL::Proxy {

class LocalizationManCompProxy : public IStaticClear {
 public:
  using GameRefreshDelegate = std::function<void()>;
  static constexpr const char* currentlanguagekey = "languagekey";
  static constexpr const char* currentlanguagelistkey = "LanguageSetting";
  static constexpr int32_t kNoLanguage = 42;

  static LocalizationManCompProxy& Instance();

  // The text of the key; the key itself when it is empty or has no text.
  std::string GetLanguageKeyToValue(const std::string& key) const;
  // Merges the pairs into the texts; existing keys are replaced.
  void SetLanguageDic(const std::map<std::string, std::string>& pairs);
  int32_t GetCurrentLanguage() const { return currentlanguage; }
  // Switches the language and tells the scripts and the text components; the same id again
  // does nothing.
  void SetCurrentLanguage(int32_t id);

  // Returns a token for RemoveLocalizeDelegate.
  int AddLocalizeDelegate(GameRefreshDelegate d);
  void RemoveLocalizeDelegate(int token);
  void PlayLocalizeDelegate();

  const ScriptFunction& Lanmanlua() { return _lanmanlua.Get(); }
  const ScriptFunction& Luamanrefreshcallback() { return _luamanrefreshcallback.Get(); }
  void Clear() override;

  // Where a language id's table comes from and where the chosen id is kept; the content layer
  // above installs them (built-in texts, the settings store).
  std::function<void(int32_t id)> loadTable;
  std::function<void(int32_t id)> saveLanguage;

 private:
  std::unordered_map<std::string, std::string> languageDic;
  int32_t currentlanguage = kNoLanguage;
  CachedScriptFunction _lanmanlua{"Man.LanMan", "SetLocalzation"};
  CachedScriptFunction _luamanrefreshcallback{"Man.LanMan", "RefreshUILan"};
  std::vector<std::pair<int, GameRefreshDelegate>> OnLocalize;
  int m_nextToken = 1;
};

}  // namespace KVL::Proxy
