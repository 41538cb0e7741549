// The client's text lookup: current language, the merged table of texts, and the refresh event.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/IStaticClear.h"
#include "content/ProxyScript.h"
#include "host/lua/Delegate.h"

namespace KVL::Proxy {

class LocalizationManCompProxy : public IStaticClear {
 public:
  struct GameRefreshDelegateTag;
  using GameRefreshDelegate = host::lua::Delegate<GameRefreshDelegateTag, void()>;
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

  // Subscribes to OnLocalize; the token unsubscribes that delegate again.
  int AddLocalizeDelegate(GameRefreshDelegate d);
  void RemoveLocalizeDelegate(int token);
  void PlayLocalizeDelegate();
  // Raised after a language switch; scripts add and remove delegates of their own.
  host::lua::Event<GameRefreshDelegate> OnLocalize;

  const ScriptFunction& Lanmanlua() { return _lanmanlua.Get(); }
  const ScriptFunction& Luamanrefreshcallback() { return _luamanrefreshcallback.Get(); }
  void Clear() override;

  // Chooses the start language (a stored "languagekey" wins over id), reads the language
  // list and loads that language's table. False with the reason when a read fails; what was
  // read before the fault stays in effect.
  bool InitCurLocalization(int32_t id, std::string* error = nullptr);
  // Merges the table of id (the list's default when id is not listed) into the texts.
  bool LoadLanguageTable(int32_t id, std::string* error = nullptr);
  void SaveLanguagetype(int32_t id);

  // id -> table resource name, and the default id, from the language list.
  std::map<int32_t, std::string> updatelandic;
  int32_t updatelanguage = 0;

  // Overrides the table load of a language switch (tests, tools); empty: LoadLanguageTable.
  std::function<void(int32_t id)> loadTable;
  // The settings store's "languagekey"; installed by the layer that owns the store.
  std::function<void(int32_t id)> saveLanguage;
  std::function<std::optional<int32_t>()> storedLanguage;
  // The window title's refresh after a switch; installed by the platform's owner.
  std::function<void()> changeWindowTitle;
  // A built-in text resource by name; nothing when it is absent.
  std::function<std::optional<std::string>(const std::string& name)> builtinText;

 private:
  std::unordered_map<std::string, std::string> languageDic;
  int32_t currentlanguage = kNoLanguage;
  CachedScriptFunction _lanmanlua{"Man.LanMan", "SetLocalzation"};
  CachedScriptFunction _luamanrefreshcallback{"Man.LanMan", "RefreshUILan"};
  std::vector<std::pair<int, GameRefreshDelegate>> m_tokens;
  int m_nextToken = 1;
};

}  // namespace KVL::Proxy
