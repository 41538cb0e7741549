// Scene objects: creation, activity propagation, component management, lookups, destruction.
#include "host/object/GameObject.h"

#include <fmt/format.h>

#include "host/object/Engine.h"
#include "host/object/RectTransform.h"
#include "host/object/Scene.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

namespace host {

// Creates scene objects, manages their components and activity flags, finds them by name or path,
// and tears them down. CreateIn gives each object a transform, and the tree walks here rely on it.
// Activity changes and destruction first gather the affected objects with owning pointers and then
// call into components from copied lists, because those calls can change both. A component's
// m_owner is a plain back-pointer that says which object it belongs to, so the loops compare it
// before each call. Inside a frame, the engine holds destroyed objects until the frame ends.
GameObject::GameObject(Token, std::string name) : Object(std::move(name)) {}

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
  Engine* e = Engine::Current();
  // Without a current engine the object is still created, but belongs to no scene.
  return CreateIn(std::move(name), e ? e->DefaultSceneForNewObjects() : nullptr);
}

std::shared_ptr<GameObject> GameObject::CreateIn(std::string name, Scene* scene) {
  auto go = std::make_shared<GameObject>(Token{}, std::move(name));
  auto t = std::make_shared<Transform>();
  t->m_owner = go.get();
  go->m_transform = t;
  // m_transform took its copy above, because this move empties t.
  go->m_components.push_back(std::move(t));
  if (scene) scene->AddRoot(go);
  return go;
}

GameObject::~GameObject() {
  // Component handles may outlive the object; they must not point at it afterwards.
  for (auto& c : m_components) c->m_owner = nullptr;
  // DestroyNow empties m_components but keeps m_transform, so the transform's back-pointer is
  // cleared separately.
  if (m_transform) m_transform->m_owner = nullptr;
}

void GameObject::SetActive(bool active) {
  if (IsDestroyed() || m_activeSelf == active) return;
  m_activeSelf = active;
  PropagateActivity();
}

namespace {

// Updates the effective flag of go and descends only where it changed. If a parent is switched on
// while its child's own flag is off, the child stays inactive and nothing below it is visited. The
// update comes in as a function pointer because this free function cannot reach the private flags,
// while a lambda written inside a member function can.
void CollectChanged(GameObject* go, bool parentActive,
                    std::vector<std::shared_ptr<GameObject>>& changed,
                    bool (*update)(GameObject*, bool)) {
  if (!update(go, parentActive)) return;
  changed.push_back(go->SharedAs<GameObject>());
  for (const auto& child : go->TransformPtr()->ChildObjects())
    CollectChanged(child.get(), go->ActiveInHierarchy(), changed, update);
}

}  // namespace

void GameObject::PropagateActivity() {
  Transform* parent = m_transform->ParentPtr();
  const bool parentActive = parent ? parent->GameObjectPtr()->ActiveInHierarchy() : true;
  // The flags of the whole subtree are settled before the first component is called, so hooks see
  // a consistent tree.
  std::vector<std::shared_ptr<GameObject>> changed;
  CollectChanged(this, parentActive, changed, [](GameObject* go, bool pa) {
    bool now = go->m_activeSelf && pa;
    if (now == go->m_activeInHierarchy) return false;
    go->m_activeInHierarchy = now;
    return true;
  });
  if (changed.empty()) return;
  // The collected objects all changed in the same direction, so this one flag speaks for them. It
  // is read before the loop because a hook may switch the object again.
  const bool activating = m_activeInHierarchy;
  for (const auto& go : changed) {
    if (go->IsDestroyed()) continue;
    // Hooks may add or remove components; walk a snapshot.
    std::vector<std::shared_ptr<Component>> comps = go->m_components;
    for (const auto& c : comps) {
      // A hook called earlier in this loop may have removed the component from the object.
      if (c->m_owner != go.get()) continue;
      if (activating)
        c->Activate();
      else
        c->NotifyDisable(true);
    }
  }
}

GameObject* GameObject::ParentObject() const {
  return m_transform ? m_transform->ParentObject() : nullptr;
}

// The scene is read from the topmost ancestor, so an object under a parent needs no scene pointer
// of its own.
Scene* GameObject::GetScene() const {
  const GameObject* go = this;
  while (GameObject* p = go->m_transform->ParentObject()) go = p;
  return go->m_scene;
}

bool GameObject::IsKeptAcrossLoads() const {
  Engine* e = Engine::Current();
  Scene* s = GetScene();
  return e && s && s == e->DontDestroyOnLoadScene().get();
}

std::shared_ptr<Component> GameObject::AddComponentImpl(std::shared_ptr<Component> c) {
  if (IsDestroyed()) {
    Log::Error(fmt::format("Cannot add a component to the destroyed object '{}'.", GetName()));
    return nullptr;
  }
  c->m_owner = this;
  m_components.push_back(c);
  // Owner and list entry are already set here, so code run by the activation can find the
  // component on its object. While a batch is open the activation is queued instead.
  if (LifecycleBatch::IsOpen())
    LifecycleBatch::Enqueue(c.get());
  else
    c->Activate();
  return c;
}

std::shared_ptr<Component> GameObject::AttachComponent(std::shared_ptr<Component> component) {
  if (!component || component->IsDestroyed() || component->m_owner) {
    Log::Error(fmt::format(
        "Cannot attach that component to '{}': it is null, destroyed or already attached.",
        GetName()));
    return nullptr;
  }
  // A second transform would compete with m_transform, which the parent and child links go
  // through.
  if (dynamic_cast<Transform*>(component.get())) {
    Log::Error(fmt::format("Cannot attach a transform to '{}'; objects own theirs.", GetName()));
    return nullptr;
  }
  return AddComponentImpl(std::move(component));
}

std::shared_ptr<Component> GameObject::AddComponent(std::string_view typeName) {
  const ComponentType* type = TypeRegistry::Instance().FindComponent(typeName);
  if (!type) {
    Log::Error(
        fmt::format("AddComponent on '{}': unknown component type '{}'.", GetName(), typeName));
    return nullptr;
  }
  // Asking for either transform type adds no extra component: the first converts the existing
  // transform, the second returns it.
  if (type->fullName == RectTransform::kTypeName) return UpgradeToRectTransform();
  if (type->fullName == Transform::kTypeName) return m_transform;
  auto c = TypeRegistry::Instance().CreateComponent(type->fullName);
  if (!c) return nullptr;
  return AddComponentImpl(std::move(c));
}

// Replaces the transform while keeping the object, its parent, children, rotation and scale. The
// parent's child list holds game objects, not transforms, so it needs no change. An object that
// already has a RectTransform gets that one back.
std::shared_ptr<RectTransform> GameObject::UpgradeToRectTransform() {
  if (auto rt = std::dynamic_pointer_cast<RectTransform>(m_transform)) return rt;
  if (IsDestroyed()) return nullptr;
  auto rt = std::make_shared<RectTransform>();
  Transform& old = *m_transform;
  rt->m_owner = this;
  rt->m_parent = old.m_parent;
  rt->m_localRotation = old.m_localRotation;
  rt->m_localScale = old.m_localScale;
  rt->MoveChildrenFrom(old);
  // The object stays where it was: its position becomes the anchored position.
  rt->SetLocalPosition(old.m_localPosition);
  // Replaced in its slot, so the order of the components does not change.
  for (auto& c : m_components)
    if (c.get() == &old) c = rt;
  old.m_owner = nullptr;
  old.m_parent = nullptr;
  old.MarkDestroyed();
  // Must come after the last use of old, which refers to the transform that m_transform has been
  // keeping alive.
  m_transform = rt;
  return rt;
}

// Detaches c without calling its hooks; a component that is not in the list is ignored. The owner
// is cleared before the erase, since the erase may drop the last reference to c.
void GameObject::RemoveComponent(Component* c) {
  for (auto it = m_components.begin(); it != m_components.end(); ++it) {
    if (it->get() == c) {
      c->m_owner = nullptr;
      m_components.erase(it);
      return;
    }
  }
}

std::shared_ptr<Component> GameObject::GetComponent(std::string_view typeName) const {
  const ComponentType* type = TypeRegistry::Instance().FindComponent(typeName);
  if (!type) return nullptr;
  for (const auto& c : m_components)
    if (type->isInstance(*c)) return c;
  return nullptr;
}

// The object's own components come first, then those of its descendants, depth first. If this
// object is inactive and includeInactive is false, the result is empty.
std::vector<std::shared_ptr<Component>> GameObject::GetComponentsInChildren(
    std::string_view typeName, bool includeInactive) const {
  std::vector<std::shared_ptr<Component>> out;
  const ComponentType* type = TypeRegistry::Instance().FindComponent(typeName);
  if (!type) return out;
  std::vector<GameObject*> tree;
  CollectTree(includeInactive, tree);
  for (GameObject* go : tree)
    for (const auto& c : go->m_components)
      if (type->isInstance(*c)) out.push_back(c);
  return out;
}

// Parents are added before their children. Stopping at an inactive object loses no active one,
// because everything below it is inactive in the hierarchy too. The pointers are not owning, so
// callers must use or lock them before other code can free the objects.
void GameObject::CollectTree(bool includeInactive, std::vector<GameObject*>& out) const {
  if (!includeInactive && !m_activeInHierarchy) return;
  out.push_back(const_cast<GameObject*>(this));
  for (const auto& child : m_transform->ChildObjects()) child->CollectTree(includeInactive, out);
}

std::shared_ptr<GameObject> GameObject::FindChild(std::string_view path) const {
  auto t = m_transform->Find(path);
  return t ? t->GetGameObject() : nullptr;
}

namespace {

// Pre-order search of active objects for one whose name is first and whose descendants
// follow rest.
std::shared_ptr<GameObject> FindActiveBelow(GameObject& go, std::string_view first,
                                            std::string_view rest) {
  if (!go.ActiveInHierarchy()) return nullptr;
  if (go.GetName() == first) {
    if (rest.empty()) return go.SharedAs<GameObject>();
    // When the rest of the path does not resolve to an active object, the search goes on below, so
    // a deeper object of the same name can still match.
    if (auto hit = go.FindChild(rest); hit && hit->ActiveInHierarchy()) return hit;
  }
  for (const auto& child : go.TransformPtr()->ChildObjects())
    if (auto hit = FindActiveBelow(*child, first, rest)) return hit;
  return nullptr;
}

}  // namespace

std::shared_ptr<GameObject> GameObject::Find(std::string_view nameOrPath) {
  Engine* e = Engine::Current();
  if (!e || nameOrPath.empty()) return nullptr;
  // A leading slash ties the first name to root objects; without it that name may match at any
  // depth.
  const bool anchored = nameOrPath.front() == '/';
  if (anchored) nameOrPath.remove_prefix(1);
  const size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  // "A/B/C" splits into first "A" and rest "B/C"; a plain "A" leaves rest empty.
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  std::vector<Scene*> scenes;
  for (const auto& s : e->LoadedScenes()) scenes.push_back(s.get());
  // Kept objects are searched last, so an equal match in a loaded scene wins.
  scenes.push_back(e->DontDestroyOnLoadScene().get());
  for (Scene* s : scenes) {
    for (const auto& root : s->GetRootGameObjects()) {
      if (anchored) {
        if (!root->ActiveInHierarchy() || root->GetName() != first) continue;
        if (rest.empty()) return root;
        if (auto hit = root->FindChild(rest); hit && hit->ActiveInHierarchy()) return hit;
      } else if (auto hit = FindActiveBelow(*root, first, rest)) {
        return hit;
      }
    }
  }
  return nullptr;
}

// Works in passes over the whole tree: all disable calls, then all destroy calls, then detaching
// and teardown. Hooks thus run while parents, children and components are still linked. Inactive
// objects are included.
void GameObject::DestroyNow() {
  if (IsDestroyed() || m_destroying) return;
  auto keep = SharedAs<GameObject>();
  std::vector<GameObject*> raw;
  CollectTree(true, raw);
  std::vector<std::shared_ptr<GameObject>> tree;
  tree.reserve(raw.size());
  Engine* engine = Engine::Current();
  for (GameObject* go : raw) {
    // Marked before the first hook runs, so a hook that destroys this object or one of its
    // descendants returns at once instead of starting a second teardown.
    go->m_destroying = true;
    tree.push_back(go->SharedAs<GameObject>());
    // Nothing of the tree is freed before the frame ends: its code may be running now.
    if (engine) engine->KeepUntilFrameEnd(tree.back());
  }
  for (const auto& go : tree) {
    std::vector<std::shared_ptr<Component>> comps = go->m_components;
    for (const auto& c : comps)
      if (c->m_owner == go.get()) c->NotifyDisable(true);
  }
  for (const auto& go : tree) {
    std::vector<std::shared_ptr<Component>> comps = go->m_components;
    for (const auto& c : comps)
      if (c->m_owner == go.get()) c->NotifyDestroy();
  }
  // Detach the tree's root from its parent or scene, then tear the tree down.
  if (Transform* parent = m_transform->ParentPtr()) {
    auto& siblings = parent->m_children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == this) {
        siblings.erase(it);
        break;
      }
    m_transform->m_parent = nullptr;
  } else if (m_scene) {
    m_scene->RemoveRoot(this);
  }
  for (const auto& go : tree) {
    for (const auto& c : go->m_components) {
      // Held separately from the object, because clearing m_components below may drop the last
      // reference to a component whose code is still running.
      if (engine) engine->KeepUntilFrameEnd(c);
      c->HostOnDestroyed();
      ClearReferenceFields(*c);
      c->MarkDestroyed();
      c->m_owner = nullptr;
    }
    go->m_components.clear();
    // The children's parent pointers go before the list does. The tree vector still owns the
    // children, so clearing the list cannot free one that this loop has yet to reach.
    for (const auto& child : go->m_transform->m_children) child->m_transform->m_parent = nullptr;
    go->m_transform->m_children.clear();
    go->m_scene = nullptr;
    go->m_activeInHierarchy = false;
    go->MarkDestroyed();
  }
}

}  // namespace host
