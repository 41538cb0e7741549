// Text lookup and language switches.
#include "content/LocalizationManCompProxy.h"

namespace KVL::Proxy {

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
  if (loadTable) loadTable(id);
  _lanmanlua.Call({static_cast<double>(id)});
  PlayLocalizeDelegate();
}

int LocalizationManCompProxy::AddLocalizeDelegate(GameRefreshDelegate d) {
  OnLocalize.emplace_back(m_nextToken, std::move(d));
  return m_nextToken++;
}

void LocalizationManCompProxy::RemoveLocalizeDelegate(int token) {
  std::erase_if(OnLocalize, [token](const auto& e) { return e.first == token; });
}

void LocalizationManCompProxy::PlayLocalizeDelegate() {
  _luamanrefreshcallback.Call({});
  // A handler may subscribe or unsubscribe others; walk a copy.
  auto handlers = OnLocalize;
  for (auto& [token, d] : handlers)
    if (d) d();
}

void LocalizationManCompProxy::Clear() {
  _lanmanlua.Clear();
  _luamanrefreshcallback.Clear();
}

}  // namespace KVL::Proxy
