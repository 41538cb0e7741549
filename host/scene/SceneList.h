// The scene list of the packaged data folder: the scenes built into the client, scene 0 first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

class SceneList {
 public:
  static constexpr const char* kFileName = "scenes.json";

  struct Entry {
    std::string name;            // file name without ".scene.json"
    std::string path;            // relative to the data folder, e.g. "scenes/GameMain.scene.json"
    std::filesystem::path file;  // absolute file
  };

  // Reads DATA_DIR/scenes.json: {"scenes": ["scenes/GameMain.scene.json", ...]}. Each entry
  // must be a safe relative path ending in ".scene.json", and names must be unique. On failure
  // nothing, and `error` names the file and the problem in one line.
  static std::optional<SceneList> Load(const std::filesystem::path& dataDir, std::string& error);

  const std::vector<Entry>& Entries() const { return m_entries; }
  // By index, by name, or by path with or without its extension.
  const Entry* Find(const std::string& nameOrPath) const;
  int IndexOf(const std::string& nameOrPath) const;

 private:
  std::vector<Entry> m_entries;
};

}  // namespace host
