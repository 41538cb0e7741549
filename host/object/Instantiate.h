// Cloning of object trees: every object, transform and declared component field is copied,
// references into the copied tree point at the copy, and the clone's name gets "(Clone)".
#pragma once

#include <memory>
#include <type_traits>

#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/object/GameObject.h"

namespace host {

// A root clone in the active scene, at the original's world pose.
std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<GameObject>& original);
// A clone under parent (null: a root in the active scene). With instantiateInWorldSpace the
// clone keeps the original's world pose, otherwise its local values.
std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<GameObject>& original,
                                        Transform* parent, bool instantiateInWorldSpace = false);
// A clone at a world position and rotation, optionally under parent.
std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<GameObject>& original,
                                        Vector3 position, Quaternion rotation,
                                        Transform* parent = nullptr);

// Cloning a component clones its whole object and returns the matching component.
std::shared_ptr<Component> InstantiateComponent(const std::shared_ptr<Component>& original,
                                                Transform* parent, bool instantiateInWorldSpace);
template <class T>
requires std::is_base_of_v<Component, T> std::shared_ptr<T> Instantiate(
    const std::shared_ptr<T>& original, Transform* parent = nullptr,
    bool instantiateInWorldSpace = false) {
  return std::dynamic_pointer_cast<T>(
      InstantiateComponent(original, parent, instantiateInWorldSpace));
}

// The copy itself: a new tree with the same names (no suffix) and local values, not yet
// parented, as a root of scene (may be null). Lifecycle hooks wait for the caller's
// LifecycleBatch when one is open.
std::shared_ptr<GameObject> InstantiateTree(const GameObject& original, Scene* scene);

}  // namespace host
