// The small text table of the procedure start path, loaded before the game's own texts exist.
#pragma once

#include <map>
#include <string>

namespace KVL::Startup {

class Localization {
 public:
  // Reads the built-in table "Localization/<languageName>/Lan" in place of the current texts.
  // A missing or malformed table leaves the texts empty, so every key answers as itself.
  void LoadDictionary(const std::string& languageName);
  // Adds the "String" entries (Key, Value) below a "Dictionary" root; the first of a key counts.
  bool ParseDictionary(const std::string& dictionaryString);
  // The text of the key, or the key itself.
  std::string GetString(const std::string& key) const;

  std::map<std::string, std::string> localizationDic;
};

}  // namespace KVL::Startup
