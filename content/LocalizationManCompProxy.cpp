// Text lookup and language switches.
#include "content/LocalizationManCompProxy.h"

#include <algorithm>

#include "content/LanguageTables.h"
#include "host/web/WebLog.h"

namespace KVL::Proxy {

// Keeps the texts in one merged dictionary and switches between languages. InitCurLocalization
// reads the list of tables and loads the first one; a switch then saves the id, merges the new
// table, tells the scripts and last the subscribers. Nothing empties the dictionary, so a key the
// new table lacks keeps its earlier text. Storage, resources and the window title are reached
// through function members that their owners install.
LocalizationManCompProxy& LocalizationManCompProxy::Instance() {
  static LocalizationManCompProxy instance;
  return instance;
}

std::string LocalizationManCompProxy::GetLanguageKeyToValue(const std::string& key) const {
  if (key.empty()) return key;
  auto it = languageDic.find(key);
  return it == languageDic.end() ? key : it->second;
}

void LocalizationManCompProxy::SetLanguageDic(const std::map<std::string, std::string>& pairs) {
  for (const auto& [k, v] : pairs) languageDic[k] = v;
}

void LocalizationManCompProxy::SetCurrentLanguage(int32_t id) {
  if (id == currentlanguage) return;
  if (saveLanguage) saveLanguage(id);
  currentlanguage = id;
  // The new table is merged before the refresh, so refreshed texts show the new language.
  if (loadTable) {
    loadTable(id);
  } else {
    std::string error;
    // A failed load is only logged: the switch goes on with the new id, and the texts merged so
    // far stay in use.
    if (!LoadLanguageTable(id, &error)) host::weblog::Error("language table: " + error);
  }
  _lanmanlua.Call({static_cast<double>(id)});
  PlayLocalizeDelegate();
  if (changeWindowTitle) changeWindowTitle();
}

int LocalizationManCompProxy::AddLocalizeDelegate(GameRefreshDelegate d) {
  OnLocalize.Add(d);
  // The delegate is kept beside its token because the event removes by delegate, not by number.
  m_tokens.emplace_back(m_nextToken, std::move(d));
  // Tokens start at 1, which leaves 0 free for callers to mean "not subscribed".
  return m_nextToken++;
}

void LocalizationManCompProxy::RemoveLocalizeDelegate(int token) {
  auto it = std::find_if(m_tokens.begin(), m_tokens.end(),
                         [token](const auto& e) { return e.first == token; });
  if (it == m_tokens.end()) return;
  OnLocalize.Remove(it->second);
  m_tokens.erase(it);
}

void LocalizationManCompProxy::PlayLocalizeDelegate() {
  _luamanrefreshcallback.Call({});
  // A handler may subscribe or unsubscribe others: the subscribers of this moment all run.
  auto handlers = OnLocalize.Get();
  if (handlers) handlers();
}

bool LocalizationManCompProxy::InitCurLocalization(int32_t id, std::string* error) {
  if (storedLanguage)
    if (auto stored = storedLanguage()) id = *stored;
  currentlanguage = id;
  // Only the list is reset; updatelanguage changes when an entry is marked as default.
  updatelandic.clear();
  auto list = builtinText ? builtinText(currentlanguagelistkey) : std::nullopt;
  std::string why;
  if (!list) why = std::string("no resource ") + currentlanguagelistkey;
  // The test for a missing list comes first, so it is not dereferenced and why keeps its "no
  // resource" text.
  if (!list || !LanguageTables::ParseList(*list, updatelandic, updatelanguage, &why)) {
    if (error) *error = std::string(currentlanguagelistkey) + ": " + why;
    return false;
  }
  return LoadLanguageTable(currentlanguage, error);
}

bool LocalizationManCompProxy::LoadLanguageTable(int32_t id, std::string* error) {
  auto it = updatelandic.find(id);
  // If 7 is not listed and the default is 1, the table of 1 is loaded while currentlanguage
  // remains 7.
  if (it == updatelandic.end()) it = updatelandic.find(updatelanguage);
  if (it == updatelandic.end()) {
    if (error) *error = "no table listed for language " + std::to_string(id);
    return false;
  }
  auto text = builtinText ? builtinText(it->second) : std::nullopt;
  std::string why;
  if (!text) why = "no resource";
  // Entries go straight into languageDic, so a fault midway leaves the earlier ones merged.
  if (!text ||
      !LanguageTables::ParseTable(
          *text, [this](const std::string& k, const std::string& v) { languageDic[k] = v; },
          &why)) {
    if (error) *error = it->second + ": " + why;
    return false;
  }
  return true;
}

void LocalizationManCompProxy::SaveLanguagetype(int32_t id) {
  if (saveLanguage) saveLanguage(id);
}

// Drops only the script functions; texts, language and subscribers remain.
void LocalizationManCompProxy::Clear() {
  _lanmanlua.Clear();
  _luamanrefreshcallback.Clear();
}

}  // namespace KVL::Proxy
