// Scene objects: a named node with a transform, components, activity, layer and tag.
//
// Naming follows the rest of the host: values are GetX/SetX, flags read as ActiveSelf(),
// ActiveInHierarchy(). Handles are shared pointers; a destroyed object stays allocated while
// handles exist and tests as null (Object::IsNull).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/object/Component.h"
#include "host/object/Object.h"

namespace host {

class Scene;
class Transform;
class RectTransform;

class GameObject final : public Object {
  HOST_CLASS(GameObject, Object, "HostEngine.GameObject")

 public:
  // A new root object in the running engine's active scene (none without an engine).
  static std::shared_ptr<GameObject> Create(std::string name = "New Game Object");
  // A new root object in the given scene; nullptr makes an object that belongs to no scene.
  static std::shared_ptr<GameObject> CreateIn(std::string name, Scene* scene);
  ~GameObject() override;

  // Never null for a live object; RectTransform after AddComponent<RectTransform>().
  const std::shared_ptr<Transform>& GetTransform() const { return m_transform; }
  Transform* TransformPtr() const { return m_transform.get(); }

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  // Activating runs Awake (first time) and OnEnable on the subtree's components that become
  // active; deactivating runs OnDisable and stops their routines.
  void SetActive(bool active);

  int GetLayer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }
  const std::string& GetTag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }

  // The scene of the object's root; null for objects outside every scene.
  Scene* GetScene() const;
  // True when the object lives in the scene that survives scene loads.
  bool IsKeptAcrossLoads() const;

  // Adds a new component. Adding a RectTransform replaces the plain Transform in place;
  // adding a second transform returns the existing one.
  template <class T>
  std::shared_ptr<T> AddComponent();
  // By registered full or short type name; null (with an error logged) when unknown.
  std::shared_ptr<Component> AddComponent(std::string_view typeName);
  // Attaches a component made elsewhere (type registry factories); runs its lifecycle.
  std::shared_ptr<Component> AttachComponent(std::shared_ptr<Component> component);

  // First component of type T, exact or derived.
  template <class T>
  std::shared_ptr<T> GetComponent() const;
  // By registered full or short type name, exact or derived; null when unknown.
  std::shared_ptr<Component> GetComponent(std::string_view typeName) const;
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponents() const;
  // Self first, then descendants depth-first in child order; inactive objects are skipped
  // unless includeInactive.
  template <class T>
  std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
  std::vector<std::shared_ptr<Component>> GetComponentsInChildren(
      std::string_view typeName, bool includeInactive = false) const;
  // Self first, then ancestors.
  template <class T>
  std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponentsInParent(bool includeInactive = false) const;
  const std::vector<std::shared_ptr<Component>>& GetAllComponents() const { return m_components; }

  // Active object by name, or by "/"-separated path from a root ("a/b", "/a/b" anchors at a
  // root), across the loaded scenes and the kept-across-loads scene.
  static std::shared_ptr<GameObject> Find(std::string_view nameOrPath);
  // Descendant by relative path ("a/b"), inactive ones included.
  std::shared_ptr<GameObject> FindChild(std::string_view path) const;

  // The parent's object; null for roots.
  GameObject* ParentObject() const;
  // Objects of the subtree in depth-first pre-order (self first).
  void CollectTree(bool includeInactive, std::vector<GameObject*>& out) const;

 protected:
  void DestroyNow() override;

 private:
  struct Token {};

 public:
  GameObject(Token, std::string name);

 private:
  friend class Transform;
  friend class RectTransform;
  friend class Component;
  friend class Scene;
  friend class Engine;
  friend class LifecycleBatch;
  friend std::shared_ptr<GameObject> InstantiateTree(const GameObject&, Scene*);

  std::shared_ptr<Component> AddComponentImpl(std::shared_ptr<Component> c);
  std::shared_ptr<RectTransform> UpgradeToRectTransform();
  // Recomputes active-in-hierarchy below this object and runs the enable/disable hooks.
  void PropagateActivity();
  void RemoveComponent(Component* c);

  std::shared_ptr<Transform> m_transform;
  std::vector<std::shared_ptr<Component>> m_components;
  Scene* m_scene = nullptr;  // set on roots only
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroying = false;
};

using GameObjectPtr = std::shared_ptr<GameObject>;

// While one is alive, Awake/OnEnable of newly added components wait; they run in creation
// order when the outermost batch ends. Scene loading and Instantiate build whole trees and
// set fields inside a batch, so hooks see finished objects.
class LifecycleBatch {
 public:
  LifecycleBatch();
  ~LifecycleBatch();
  LifecycleBatch(const LifecycleBatch&) = delete;
  LifecycleBatch& operator=(const LifecycleBatch&) = delete;
  static bool IsOpen();
  static void Enqueue(Component* c);
};

template <class T>
std::shared_ptr<T> GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  if constexpr (std::is_base_of_v<Transform, T>) {
    if constexpr (std::is_same_v<T, RectTransform>) return UpgradeToRectTransform();
    return std::dynamic_pointer_cast<T>(m_transform);
  } else {
    return std::static_pointer_cast<T>(AddComponentImpl(std::make_shared<T>()));
  }
}

template <class T>
std::shared_ptr<T> GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, Transform>) {
    return m_transform;
  } else {
    for (const auto& c : m_components)
      if (auto p = std::dynamic_pointer_cast<T>(c)) return p;
    return nullptr;
  }
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponents() const {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& c : m_components)
    if (auto p = std::dynamic_pointer_cast<T>(c)) out.push_back(std::move(p));
  return out;
}

template <class T>
std::shared_ptr<T> GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<GameObject*> tree;
  CollectTree(includeInactive, tree);
  for (GameObject* go : tree)
    if (auto p = go->GetComponent<T>()) return p;
  return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<GameObject*> tree;
  CollectTree(includeInactive, tree);
  std::vector<std::shared_ptr<T>> out;
  for (GameObject* go : tree)
    for (const auto& c : go->m_components)
      if (auto p = std::dynamic_pointer_cast<T>(c)) out.push_back(std::move(p));
  return out;
}

}  // namespace host

#include "host/object/Transform.h"

namespace host {

template <class T>
std::shared_ptr<T> GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go; go = go->ParentObject()) {
    if (!includeInactive && !go->m_activeInHierarchy) continue;
    if (auto p = go->GetComponent<T>()) return p;
  }
  return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<std::shared_ptr<T>> out;
  for (const GameObject* go = this; go; go = go->ParentObject()) {
    if (!includeInactive && !go->m_activeInHierarchy) continue;
    for (const auto& c : go->m_components)
      if (auto p = std::dynamic_pointer_cast<T>(c)) out.push_back(std::move(p));
  }
  return out;
}

template <class T>
std::shared_ptr<T> Component::GetComponent() const {
  return m_owner ? m_owner->GetComponent<T>() : nullptr;
}
template <class T>
std::shared_ptr<T> Component::GetComponentInChildren(bool includeInactive) const {
  return m_owner ? m_owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<std::shared_ptr<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return m_owner ? m_owner->GetComponentsInChildren<T>(includeInactive)
                 : std::vector<std::shared_ptr<T>>{};
}
template <class T>
std::shared_ptr<T> Component::GetComponentInParent(bool includeInactive) const {
  return m_owner ? m_owner->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace host
