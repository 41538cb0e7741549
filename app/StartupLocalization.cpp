// Reading the start-up text tables.
#include "app/StartupLocalization.h"

#include <pugixml.hpp>

#include "host/content/Assets.h"
#include "host/content/BuiltinResources.h"
#include "host/system/Log.h"

namespace KVL::Startup {

void Localization::LoadDictionary(const std::string& languageName) {
  // Cleared before the lookup, so a language without a table does not keep the texts of the
  // previous one.
  localizationDic.clear();
  // For "English" the resource name is "Localization/English/Lan".
  std::string name = "Localization/" + languageName + "/Lan";
  host::BuiltinResources* resources = host::BuiltinResources::Current();
  std::shared_ptr<host::TextAsset> text = resources ? resources->LoadText(name) : nullptr;
  if (!text) {
    host::Log::Warning("start-up texts '" + name + "' are missing; keys show as they are");
    return;
  }
  ParseDictionary(text->GetText());
}

// The result is true on each path; trouble shows in the log and in keys that answer as themselves.
// Existing entries are kept here, which is why LoadDictionary clears the table first.
bool Localization::ParseDictionary(const std::string& dictionaryString) {
  pugi::xml_document document;
  pugi::xml_parse_result parsed =
      document.load_buffer(dictionaryString.data(), dictionaryString.size());
  if (!parsed) {
    host::Log::Warning(std::string("start-up texts cannot be read: ") + parsed.description());
    return true;
  }
  pugi::xml_node root = document.child("Dictionary");
  if (!root) {
    host::Log::Warning("start-up texts have no \"Dictionary\" root");
    return true;
  }
  for (pugi::xml_node node : root.children("String")) {
    pugi::xml_attribute key = node.attribute("Key");
    pugi::xml_attribute value = node.attribute("Value");
    // Only an absent attribute skips the entry. An empty Value is stored, and GetString then gives
    // an empty text instead of the key.
    if (!key || !value) continue;
    // try_emplace leaves an existing key untouched, so neither a later duplicate nor a second
    // parsed table replaces a text.
    localizationDic.try_emplace(key.value(), value.value());
  }
  return true;
}

std::string Localization::GetString(const std::string& key) const {
  auto it = localizationDic.find(key);
  return it == localizationDic.end() ? key : it->second;
}

}  // namespace KVL::Startup
