// Deep copies of object trees.
#include "host/object/Instantiate.h"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "host/object/Engine.h"
#include "host/object/RectTransform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

namespace host {

// Clones a tree in two passes. The first walks the original depth-first, building each object with
// its transform and components and recording original-to-copy pairs in remap. The second copies
// component fields once remap is complete, so a reference to an object built later can still be
// redirected. The Instantiate overloads wrap this in a batch, then place and rename the root
// before hooks run. InstantiateComponent clones the owning object and finds the counterpart by its
// rank among components of the same type.
std::shared_ptr<GameObject> InstantiateTree(const GameObject& original, Scene* scene) {
  std::map<const Object*, ObjectPtr> remap;
  std::vector<std::pair<const Component*, Component*>> pairs;
  const TypeRegistry& registry = TypeRegistry::Instance();
  // Inside a caller's batch this only nests, so hooks wait for the caller. Called alone, it
  // releases them on return, after the fields are copied.
  LifecycleBatch batch;

  std::function<std::shared_ptr<GameObject>(const GameObject&, Transform*)> clone =
      [&](const GameObject& src, Transform* parent) {
        // Only the clone's root receives the scene; descendants reach theirs through the root.
        auto go = GameObject::CreateIn(src.GetName(), parent ? nullptr : scene);
        go->m_activeSelf = src.m_activeSelf;
        go->m_layer = src.m_layer;
        go->m_tag = src.m_tag;
        // The upgrade replaces the transform, so it must precede the copy of anchor values, the
        // remap entry and any child's parent pointer.
        if (dynamic_cast<const RectTransform*>(src.m_transform.get())) go->UpgradeToRectTransform();
        go->m_transform->CopyLocalFrom(*src.m_transform);
        if (parent) {
          go->m_transform->m_parent = parent;
          parent->m_children.push_back(go);
        }
        const GameObject* parentObject = parent ? parent->GameObjectPtr() : nullptr;
        // Parents are finished before their children, so one look upward is enough: an active
        // child under an inactive parent gets false.
        go->m_activeInHierarchy =
            go->m_activeSelf && (!parentObject || parentObject->m_activeInHierarchy);
        remap[&src] = go;
        remap[src.m_transform.get()] = go->m_transform;
        for (const auto& c : src.m_components) {
          // The new object already has its transform, copied and remapped above.
          if (c == src.m_transform) continue;
          const ComponentType* type = registry.TypeOf(*c);
          if (!type || !type->create) {
            Log::Error(fmt::format(
                "Instantiate: component type '{}' on '{}' is not registered; not copied.",
                c->TypeName(), src.GetName()));
            continue;
          }
          auto copy = type->create();
          go->AddComponentImpl(copy);
          remap[c.get()] = copy;
          pairs.emplace_back(c.get(), copy.get());
        }
        for (const auto& child : src.m_transform->ChildObjects())
          clone(*child, go->m_transform.get());
        return go;
      };

  auto root = clone(original, nullptr);
  // Running this inside the walk would miss references to siblings not yet cloned.
  for (const auto& [src, dst] : pairs) CopyFields(*src, *dst, &remap);
  return root;
}

namespace {

bool CheckOriginal(const std::shared_ptr<GameObject>& original) {
  if (Object::IsNull(original)) {
    Log::Error("The object you want to instantiate is null.");
    return false;
  }
  return true;
}

Scene* SceneFor(Transform* parent) {
  // A clone meant for a parent starts outside every scene and joins one by being parented.
  if (parent) return nullptr;
  Engine* e = Engine::Current();
  return e ? e->DefaultSceneForNewObjects() : nullptr;
}

}  // namespace

std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<GameObject>& original) {
  if (!CheckOriginal(original)) return nullptr;
  LifecycleBatch batch;
  auto copy = InstantiateTree(*original, SceneFor(nullptr));
  // The copied values are local to the original's parent, while the clone is a root. With an
  // unrotated, unscaled parent at x 10 and local x 1, the clone must move to 11.
  copy->GetTransform()->SetPositionAndRotation(original->GetTransform()->GetPosition(),
                                               original->GetTransform()->GetRotation());
  copy->SetName(original->GetName() + "(Clone)");
  return copy;
}

std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<GameObject>& original,
                                        Transform* parent, bool instantiateInWorldSpace) {
  if (!CheckOriginal(original)) return nullptr;
  // A destroyed parent counts as none. This comes before SceneFor so that the clone still gets a
  // scene.
  if (parent && Object::IsNull(parent)) parent = nullptr;
  LifecycleBatch batch;
  auto copy = InstantiateTree(*original, SceneFor(parent));
  const auto& t = copy->GetTransform();
  if (instantiateInWorldSpace) {
    const auto& src = original->GetTransform();
    t->SetPositionAndRotation(src->GetPosition(), src->GetRotation());
    // While the clone is a root, its local scale is its world scale: 2 under a parent scaled 3
    // becomes 6. Parenting comes afterwards and keeps that world pose.
    t->SetLocalScale(src->GetLossyScale());
    if (parent) t->SetParent(parent, true);
  } else if (parent) {
    t->SetParent(parent, false);
  }
  copy->SetName(original->GetName() + "(Clone)");
  return copy;
}

std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<GameObject>& original,
                                        Vector3 position, Quaternion rotation, Transform* parent) {
  if (!CheckOriginal(original)) return nullptr;
  if (parent && Object::IsNull(parent)) parent = nullptr;
  LifecycleBatch batch;
  auto copy = InstantiateTree(*original, SceneFor(parent));
  const auto& t = copy->GetTransform();
  // Parenting with false keeps local values and so shifts the world pose; the requested pose is
  // therefore set last.
  if (parent) t->SetParent(parent, false);
  t->SetPositionAndRotation(position, rotation);
  copy->SetName(original->GetName() + "(Clone)");
  return copy;
}

std::shared_ptr<Component> InstantiateComponent(const std::shared_ptr<Component>& original,
                                                Transform* parent, bool instantiateInWorldSpace) {
  if (Object::IsNull(original) || !original->GameObjectPtr()) {
    Log::Error("The object you want to instantiate is null.");
    return nullptr;
  }
  auto go = original->GetGameObject();
  // The copy's component is the one at the same place among components of the same type.
  const std::string type = original->TypeName();
  // For components A, B, A and the second A as original, rank is 1. The search below lowers it
  // only on a type match, passing the first A and returning the second.
  int rank = 0;
  for (const auto& c : go->GetAllComponents()) {
    if (c == original) break;
    if (c->TypeName() == type) ++rank;
  }
  auto copy = parent ? Instantiate(go, parent, instantiateInWorldSpace) : Instantiate(go);
  if (!copy) return nullptr;
  for (const auto& c : copy->GetAllComponents())
    if (c->TypeName() == type && rank-- == 0) return c;
  return nullptr;
}

}  // namespace host
