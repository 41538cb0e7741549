// Makes live object trees from scene and template descriptions through the type registry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/SceneDescription.h"

namespace host {

class GameObject;
class Scene;

class SceneBuilder {
 public:
  // Builds every root of `desc` as an object outside all scenes: objects, transforms,
  // components by type name, editor field values, then references. Hooks wait for the
  // caller's LifecycleBatch. On any problem (unknown component type or field, a value of the
  // wrong kind, a reference that fits no field) nothing is left behind and `error` is one
  // line "<label>: <problem> at <object path>".
  static std::vector<std::shared_ptr<GameObject>> BuildRoots(const SceneDescription& desc,
                                                             const std::string& label,
                                                             std::string& error);

  // A template: its root lives under a hidden inactive holder, so its components stay
  // dormant (no hooks) while clones made from it come alive.
  static std::shared_ptr<GameObject> BuildTemplate(const SceneDescription& desc,
                                                   const std::string& label, std::string& error);
};

}  // namespace host
