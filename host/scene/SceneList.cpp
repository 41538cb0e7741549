// Reading the packaged scene list.
#include "host/scene/SceneList.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace host {

namespace {
// Turns the packaged list file into checked entries and answers lookups on them. Load refuses the
// whole list at the first bad entry and keeps the array's order, so an entry's position is its
// scene index. IndexOf scans that order, Find turns the position into a pointer, and Load uses
// Find on the entries gathered so far to catch duplicates.
constexpr const char* kSuffix = ".scene.json";

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The strict comparison refuses text that is only the suffix and keeps the subtraction below
  // from wrapping.
  return s.size() > suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The same rule content names follow; the scene layer sits below the content layer.
bool IsSafe(const std::string& p) {
  // The colon test catches drive forms such as "C:x", which have no leading slash.
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos ||
      p.find('\0') != std::string::npos || (p.size() >= 2 && p[1] == ':'))
    return false;
  std::stringstream ss(p);
  std::string seg;
  size_t segments = 0;
  while (std::getline(ss, seg, '/')) {
    ++segments;
    if (seg.empty() || seg == "." || seg == "..") return false;
  }
  // getline yields no empty last segment for "a/", so a trailing slash needs its own test.
  return segments > 0 && p.back() != '/';
}
}  // namespace

std::optional<SceneList> SceneList::Load(const std::filesystem::path& dataDir, std::string& error) {
  const auto file = dataDir / kFileName;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the scene list";
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions off, malformed text gives a discarded value, which is tested first below.
  nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") ||
      !doc["scenes"].is_array()) {
    error = file.string() + ": not a JSON object with an array \"scenes\"";
    return std::nullopt;
  }
  SceneList list;
  for (const auto& item : doc["scenes"]) {
    if (!item.is_string()) {
      error = file.string() + ": a scene entry is not text";
      return std::nullopt;
    }
    const std::string path = item.get<std::string>();
    if (!IsSafe(path) || !EndsWith(path, kSuffix)) {
      error = file.string() + ": scene entry '" + path +
              "' is not a relative path ending in .scene.json";
      return std::nullopt;
    }
    const std::string fileName = std::filesystem::path(path).filename().string();
    // "scenes/GameMain.scene.json" has a 19-character file name; taking off the 11 of the suffix
    // leaves "GameMain".
    Entry e{fileName.substr(0, fileName.size() - std::string(kSuffix).size()), path,
            dataDir / path};
    // Names ignore folders: "a/X.scene.json" followed by "b/X.scene.json" is refused, since both
    // are named X.
    if (list.Find(e.name)) {
      error = file.string() + ": scene '" + e.name + "' is listed twice";
      return std::nullopt;
    }
    list.m_entries.push_back(std::move(e));
  }
  return list;
}

int SceneList::IndexOf(const std::string& nameOrPath) const {
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const Entry& e = m_entries[i];
    if (e.name == nameOrPath || e.path == nameOrPath ||
        e.path.substr(0, e.path.size() - std::string(kSuffix).size()) == nameOrPath)
      return static_cast<int>(i);
  }
  return -1;
}

const SceneList::Entry* SceneList::Find(const std::string& nameOrPath) const {
  int i = IndexOf(nameOrPath);
  return i < 0 ? nullptr : &m_entries[static_cast<size_t>(i)];
}

}  // namespace host
