// Built-in resources: object templates and texts shipped in a folder, loaded by name.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/object/Object.h"

namespace host {

class TextAsset;
class GameObject;

// A resource's name is its path below the folder without the extension: "AppUpdater1" for
// "AppUpdater1.template.json", "Localization/ChineseSimplified/Lan" for ".../Lan.txt". Files
// ending in ".template.json" are templates, every other file is a text asset.
class BuiltinResources {
 public:
  explicit BuiltinResources(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return m_folder; }
  std::vector<std::string> Names() const;
  bool Contains(const std::string& name) const { return m_files.count(name) != 0; }

  // The same object for the same name until Clear. Null (and a log line naming the file and
  // the problem) when missing, unreadable, malformed or of another type.
  std::shared_ptr<TextAsset> LoadText(const std::string& name);
  std::shared_ptr<GameObject> LoadTemplate(const std::string& name);
  // `type` is "TextAsset", "GameObject" or "Object" for either.
  ObjectPtr Load(const std::string& name, const std::string& type = "Object");
  void Clear() { m_loaded.clear(); }

  // The resources the running client uses; null until set.
  static BuiltinResources* Current();
  static void SetCurrent(std::shared_ptr<BuiltinResources> resources);

 private:
  struct File {
    std::filesystem::path path;
    bool isTemplate;
  };
  std::filesystem::path m_folder;
  std::map<std::string, File> m_files;
  std::map<std::string, ObjectPtr> m_loaded;
};

}  // namespace host
