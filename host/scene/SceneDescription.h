// Scenes and object templates as data: the parsed, checked form of their JSON description.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The check takes json's noexcept move for one that throws.
struct ComponentDesc {  // NOLINT(bugprone-exception-escape)
  std::string type;     // full or short name in the type registry
  bool enabled = true;
  nlohmann::json fields;  // editor field values by name; {"ref": ...} values point at objects
};

struct RectDesc {
  std::array<float, 2> anchoredPosition{0, 0};
  std::array<float, 2> sizeDelta{100, 100};
  std::array<float, 2> anchorMin{0.5f, 0.5f};
  std::array<float, 2> anchorMax{0.5f, 0.5f};
  std::array<float, 2> pivot{0.5f, 0.5f};
};

struct ObjectDesc {
  std::string name;
  bool active = true;
  int32_t layer = 0;
  std::string tag = "Untagged";
  std::array<float, 3> localPosition{0, 0, 0};
  std::array<float, 3> localEulerAngles{0, 0, 0};
  std::array<float, 3> localScale{1, 1, 1};
  std::optional<RectDesc> rect;  // present: the object has a rect transform
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
};

// A reference inside a description: {"ref": "Root/Child"} names an object by "/" path from a
// root object's name, {"ref": "Root/Child", "component": "Type"} one of its components, and
// {"ref": null} is an explicit null.
struct RefDesc {
  std::string path;
  std::string component;  // empty: the object itself
  bool isNull = false;
};

class SceneDescription {
 public:
  std::string
      name;  // the "name" the file gives (templates: the root's); loaders name scenes by file
  std::vector<ObjectDesc> roots;  // root objects in order

  // Scene file: {"name"?: text, "objects": [object, ...]}.
  // Template file: one object, {"name": ..., "components": [...], "children": [...]}.
  // Both check every member's kind, the depth, and that every reference resolves inside the
  // file. On failure nothing, and `error` is one line: "<label>: <problem at where>".
  static std::optional<SceneDescription> ParseScene(std::string_view text, const std::string& label,
                                                    std::string& error);
  static std::optional<SceneDescription> ParseTemplate(std::string_view text,
                                                       const std::string& label,
                                                       std::string& error);

  static bool IsRef(const nlohmann::json& value);
  static RefDesc ReadRef(const nlohmann::json& value);
  // The object a "/" path names, or null.
  const ObjectDesc* Resolve(const std::string& path) const;

  static constexpr size_t kMaxDepth = 128;
  // Of the JSON text itself: room for kMaxDepth objects (two levels each) holding fields
  // kMaxDepth deep.
  static constexpr size_t kMaxJsonDepth = 3 * kMaxDepth + 16;
  static constexpr size_t kMaxBytes = 64u << 20;
};

}  // namespace host
