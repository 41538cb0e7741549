// Entity groups, showing entities from their templates, hiding them and the attach tree.
#include "core/runtime/EntityComponent.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/QuarnFrameworkException.h"
#include "host/object/Instantiate.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

namespace HostQuarnFramework::Runtime {
namespace {

using QuarnFramework::QuarnFrameworkException;

// Keeps the entities of the scene by id and moves each through two maps. ShowEntity checks its
// arguments, records the request in m_loading and asks the template hook; OnTemplate takes the
// record out again and, on success, instantiates the template and enters the entity in m_entities
// and its group. HideEntity undoes this, children first. The attach calls link entities through
// weak pointers on both sides while moving their transforms to match. Calls that take an entity
// pointer pass it through Checked, so a destroyed or hidden entity raises an exception before
// anything changes.
bool IsGone(const std::shared_ptr<Entity>& e) {
  return !e || host::Object::IsNull(e);
}

}  // namespace

// One set of hooks shared by every EntityComponent, returned by reference so that the content
// layer can fill it in.
EntityComponent::Hooks& EntityComponent::GetHooks() {
  static Hooks hooks;
  return hooks;
}

void EntityComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Entity manager is invalid.");
}

std::shared_ptr<EntityGroup> EntityComponent::GetEntityGroup(const std::string& name) const {
  auto it = m_groups.find(name);
  return it == m_groups.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<EntityGroup>> EntityComponent::GetAllEntityGroups() const {
  std::vector<std::shared_ptr<EntityGroup>> all;
  all.reserve(m_groups.size());
  for (const auto& [name, g] : m_groups) all.push_back(g);
  return all;
}

bool EntityComponent::AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval,
                                     int instanceCapacity, float instanceExpireTime,
                                     int instancePriority) {
  if (name.empty()) throw QuarnFrameworkException("Entity group name is invalid.");
  // Checked before the root object is created, so a taken name leaves no stray object behind.
  if (HasEntityGroup(name)) return false;
  auto root = host::GameObject::Create("Entity Group - " + name);
  if (auto* t = TransformPtr()) root->GetTransform()->SetParent(t, false);
  m_groups[name] =
      std::make_shared<EntityGroup>(name, instanceAutoReleaseInterval, instanceCapacity,
                                    instanceExpireTime, instancePriority, std::move(root));
  return true;
}

EntityComponent::EntityPtr EntityComponent::GetEntity(int entityId) const {
  auto it = m_entities.find(entityId);
  return it == m_entities.end() ? nullptr : it->second;
}

// A linear search in id order, so the lowest id wins: if entities 7 and 3 share an asset, this
// returns 3, whichever was shown first.
EntityComponent::EntityPtr EntityComponent::GetEntity(const std::string& asset) const {
  if (asset.empty()) throw QuarnFrameworkException("Entity asset name is invalid.");
  for (const auto& [id, e] : m_entities)
    if (e->EntityAssetName() == asset) return e;
  return nullptr;
}

// Results come in ascending id order and are empty when nothing matches; an empty name raises
// instead.
std::vector<EntityComponent::EntityPtr> EntityComponent::GetEntities(
    const std::string& asset) const {
  if (asset.empty()) throw QuarnFrameworkException("Entity asset name is invalid.");
  std::vector<EntityPtr> found;
  for (const auto& [id, e] : m_entities)
    if (e->EntityAssetName() == asset) found.push_back(e);
  return found;
}

std::vector<EntityComponent::EntityPtr> EntityComponent::GetAllLoadedEntities() const {
  std::vector<EntityPtr> all;
  all.reserve(m_entities.size());
  for (const auto& [id, e] : m_entities) all.push_back(e);
  return all;
}

// The ids of shows still waiting for their template. None of them is in m_entities yet, so
// GetEntity returns null for them.
std::vector<int> EntityComponent::GetAllLoadingEntityIds() const {
  std::vector<int> ids;
  ids.reserve(m_loading.size());
  for (const auto& [id, l] : m_loading) ids.push_back(id);
  return ids;
}

// Compares the object as well as the id. If entity 5 is hidden and another is shown as 5, the old
// pointer still says 5 but is no longer valid.
bool EntityComponent::IsValidEntity(const EntityPtr& entity) const {
  if (IsGone(entity)) return false;
  auto it = m_entities.find(entity->Id());
  return it != m_entities.end() && it->second == entity;
}

EntityComponent::EntityPtr EntityComponent::RequireEntity(int entityId) const {
  auto e = GetEntity(entityId);
  if (!e) throw QuarnFrameworkException(fmt::format("Can not find entity '{}'.", entityId));
  return e;
}

// Tells a null or destroyed entity apart from one that lives but is not registered here. It
// returns the caller's own reference, so that a member access can follow in the same expression.
const EntityComponent::EntityPtr& EntityComponent::Checked(const EntityPtr& entity) const {
  if (IsGone(entity)) throw QuarnFrameworkException("Entity is invalid.");
  if (!IsValidEntity(entity))
    throw QuarnFrameworkException(fmt::format("Can not find entity '{}'.", entity->Id()));
  return entity;
}

// Every check runs before m_loading is touched, so a call that throws leaves no trace. Success
// means only that the show was requested; a template that fails later is logged and added to
// m_failures, not thrown.
void EntityComponent::ShowEntity(int entityId, const std::string& logicType,
                                 const std::string& asset, const std::string& group,
                                 const UserData& userData) {
  if (asset.empty()) throw QuarnFrameworkException("Entity asset name is invalid.");
  if (group.empty()) throw QuarnFrameworkException("Entity group name is invalid.");
  if (!logicType.empty() && !host::TypeRegistry::Instance().FindComponent(logicType))
    throw QuarnFrameworkException(
        fmt::format("Entity logic type '{}' is not a component type.", logicType));
  // This and the next check keep an id in at most one of the two maps, which HideEntity relies on
  // when it looks in m_loading first.
  if (HasEntity(entityId))
    throw QuarnFrameworkException(fmt::format("Entity id '{}' is already exist.", entityId));
  if (IsLoadingEntity(entityId))
    throw QuarnFrameworkException(fmt::format("Entity '{}' is already being loaded.", entityId));
  if (!HasEntityGroup(group))
    throw QuarnFrameworkException(fmt::format("Entity group '{}' is not exist.", group));
  // Has to be stored before the loader is called: a loader may answer at once, and OnTemplate
  // ignores an id it does not find here.
  m_loading[entityId] = Loading{logicType, asset, group, userData};
  auto& hooks = GetHooks();
  // Goes through OnTemplate so that a missing loader is logged and recorded like any other failed
  // load, and the id leaves m_loading again.
  if (!hooks.loadTemplate) {
    OnTemplate(entityId, nullptr, "no template loader");
    return;
  }
  // The answer may come after this component is gone. The weak pointer covers a freed object, and
  // the IsNull test one that the host has destroyed while something still holds it.
  std::weak_ptr<EntityComponent> self = SharedAs<EntityComponent>();
  hooks.loadTemplate(asset, entityId,
                     [self, entityId](const host::ObjectPtr& obj, const std::string& err) {
                       if (auto me = self.lock(); me && !host::Object::IsNull(me))
                         me->OnTemplate(entityId, obj, err);
                     });
}

void EntityComponent::OnTemplate(int entityId, const host::ObjectPtr& asset,
                                 const std::string& error) {
  auto it = m_loading.find(entityId);
  // Hidden while loading: the template is not used.
  if (it == m_loading.end()) return;
  // Taken out before the outcome is known, so that a failed id is free and can be shown again.
  Loading l = std::move(it->second);
  m_loading.erase(it);
  // An asset that is not a game object becomes null here and ends as a failure, with "template
  // missing" when the loader gave no error text.
  auto tmpl = std::dynamic_pointer_cast<host::GameObject>(asset);
  auto group = GetEntityGroup(l.group);
  if (host::Object::IsNull(tmpl) || !group) {
    std::string msg =
        fmt::format("Show entity failure, entity id '{}', asset name '{}', error message '{}'.",
                    entityId, l.asset, error.empty() ? "template missing" : error);
    host::Log::Warning(msg);
    m_failures.push_back(msg);
    return;
  }
  auto go = host::Instantiate(tmpl, group->Root()->TransformPtr(), false);
  // A copy of an inactive template would otherwise stay inactive.
  go->SetActive(true);
  // A template may already carry an Entity component; it is reused, so the object does not get a
  // second one.
  auto entity = go->GetComponent<Entity>();
  if (!entity) entity = go->AddComponent<Entity>();
  // Added only when the copy lacks it, so a template that comes with its logic component keeps the
  // one it has.
  if (!l.logicType.empty() && !go->GetComponent(l.logicType)) go->AddComponent(l.logicType);
  entity->m_id = entityId;
  entity->m_assetName = l.asset;
  entity->m_group = group;
  entity->m_userData = l.userData;
  entity->m_parent.reset();
  entity->m_children.clear();
  // The group's list and m_entities both own the entity, and HideEntity has to remove it from
  // both.
  group->entities.push_back(entity);
  m_entities[entityId] = entity;
}

// An id still loading is only forgotten, and userData goes unused. An id that is neither loading
// nor shown raises.
void EntityComponent::HideEntity(int entityId, const UserData& userData) {
  if (m_loading.erase(entityId) > 0) return;
  HideEntity(RequireEntity(entityId), userData);
}

// With B under A and C under B, hiding A hides C, then B, then A. The recursion walks a copy of
// the child list, because each child's Unlink edits the list of its parent. All children receive
// the same userData.
void EntityComponent::HideEntity(const EntityPtr& entity, const UserData& userData) {
  Checked(entity);
  // Children go first, so that no shown entity is left under a destroyed object.
  for (const auto& child : GetChildEntities(entity)) HideEntity(child, userData);
  Unlink(*entity);
  entity->m_userData = userData;
  // Removed from the map and the group before the unload hook runs, so a hook that asks this
  // component no longer finds the entity.
  m_entities.erase(entity->Id());
  if (auto group = entity->GetEntityGroup()) std::erase(group->entities, entity);
  auto& hooks = GetHooks();
  // Called once for each hidden entity, as loadTemplate is for each show, even when others of the
  // same asset remain.
  if (hooks.unloadTemplate) hooks.unloadTemplate(entity->EntityAssetName());
  // Last, because the steps above still read the entity's id, group and asset name.
  if (auto go = entity->GetGameObject()) host::Object::Destroy(go);
}

// Starts over from the map after each hide, since one hide can erase many entries and would
// invalidate an iterator. With 1 attached under 2, and 3 alone, the first pass climbs from 1 to 2
// and hides both; the second hides 3. The loop holds its own pointer to the entity, as HideEntity
// erases the one in the map.
void EntityComponent::HideAllLoadedEntities(const UserData& userData) {
  while (!m_entities.empty()) {
    // A root of the attach tree, so that its hide takes its children along.
    EntityPtr e = m_entities.begin()->second;
    while (auto parent = e->m_parent.lock()) e = parent;
    HideEntity(e, userData);
  }
}

void EntityComponent::HideAllLoadingEntities() {
  // Loads already requested are not cancelled; an answer that finds no record is ignored.
  m_loading.clear();
}

EntityComponent::EntityPtr EntityComponent::GetParentEntity(int childEntityId) const {
  return GetParentEntity(RequireEntity(childEntityId));
}

EntityComponent::EntityPtr EntityComponent::GetParentEntity(const EntityPtr& child) const {
  return Checked(child)->m_parent.lock();
}

std::vector<EntityComponent::EntityPtr> EntityComponent::GetChildEntities(int parentId) const {
  return GetChildEntities(RequireEntity(parentId));
}

// Returns a new vector, in attach order and without children that are gone, so callers may attach,
// detach or hide while they walk it.
std::vector<EntityComponent::EntityPtr> EntityComponent::GetChildEntities(
    const EntityPtr& parent) const {
  std::vector<EntityPtr> children;
  for (const auto& w : Checked(parent)->m_children)
    if (auto c = w.lock(); !IsGone(c)) children.push_back(c);
  return children;
}

// Clears both sides of the link and does nothing more for an entity without a parent. The
// transform is left where it is; moving it is up to the caller.
void EntityComponent::Unlink(Entity& child) {
  auto parent = child.m_parent.lock();
  child.m_parent.reset();
  if (!parent) return;
  // Also drops entries whose entity no longer exists, so dead links do not pile up in the parent.
  std::erase_if(parent->m_children, [&child](const std::weak_ptr<Entity>& w) {
    auto c = w.lock();
    return !c || c.get() == &child;
  });
}

// The common end of all attach calls. The checks come first, so a refused attach keeps the old
// parent. A null under means the parent's own transform.
void EntityComponent::Place(const EntityPtr& child, const EntityPtr& parent, host::Transform* under,
                            const UserData& userData) {
  Checked(child);
  Checked(parent);
  if (child == parent)
    throw QuarnFrameworkException(
        fmt::format("Entity '{}' can not be attached to itself.", child->Id()));
  // Walks up from the parent to keep the links a tree. With 2 under 1 and 3 under 2, attaching 1
  // under 3 visits 2, then 1, and raises. A cycle would make the recursion in HideEntity and the
  // climb in HideAllLoadedEntities endless.
  for (auto up = parent->m_parent.lock(); up; up = up->m_parent.lock())
    if (up == child)
      throw QuarnFrameworkException(fmt::format(
          "Entity '{}' can not be attached under its own child '{}'.", child->Id(), parent->Id()));
  // Leaves the old parent first, so that an entity is in one child list at most. Attaching again
  // to the same parent moves it to the end of the list without a duplicate.
  Unlink(*child);
  child->m_parent = parent;
  parent->m_children.push_back(child);
  child->m_userData = userData;
  if (auto* t = child->TransformPtr()) t->SetParent(under ? under : parent->TransformPtr(), false);
}

void EntityComponent::AttachEntity(const EntityPtr& child, const EntityPtr& parent,
                                   const UserData& userData) {
  Place(child, parent, nullptr, userData);
}

void EntityComponent::AttachEntity(const EntityPtr& child, const EntityPtr& parent,
                                   const std::string& path, const UserData& userData) {
  host::Transform* under = nullptr;
  // Guards the lookup only: an invalid parent falls through to Place, which raises. An empty path
  // means the parent's object and logs no warning.
  if (!IsGone(parent) && !path.empty()) {
    auto* root = parent->TransformPtr();
    auto found = root ? root->Find(path) : nullptr;
    if (found)
      under = found.get();
    else
      host::Log::Warning(fmt::format(
          "Can not find transform path '{}' in entity '{}', attached to its object instead.", path,
          parent->Id()));
  }
  Place(child, parent, under, userData);
}

void EntityComponent::AttachEntity(const EntityPtr& child, const EntityPtr& parent,
                                   const std::shared_ptr<host::Transform>& parentTransform,
                                   const UserData& userData) {
  // Needed before the parent's transform is read below; Place checks again, but too late for that.
  Checked(parent);
  // A transform outside the parent would tie the child's object to something the parent's
  // hide does not take along.
  if (parentTransform && !host::Object::IsNull(parentTransform)) {
    auto* root = parent->TransformPtr();
    bool inside = false;
    // The walk begins at the given transform itself, so the parent's own transform counts as
    // inside.
    for (auto* t = parentTransform.get(); t; t = t->ParentPtr())
      if (t == root) inside = true;
    if (!inside)
      throw QuarnFrameworkException(
          fmt::format("Parent transform is not inside entity '{}'.", parent->Id()));
  }
  Place(child, parent, parentTransform ? parentTransform.get() : nullptr, userData);
}

void EntityComponent::DetachEntity(const EntityPtr& child, const UserData& userData) {
  Checked(child);
  // Returns before the user data is stored, so an unattached entity keeps its earlier data.
  if (!child->m_parent.lock()) return;
  Unlink(*child);
  child->m_userData = userData;
  // The group is held weakly; if it no longer exists, the links are cut but the object stays where
  // it was.
  auto group = child->GetEntityGroup();
  if (auto* t = child->TransformPtr(); t && group)
    t->SetParent(group->Root()->TransformPtr(), false);
}

// Detaches direct children only; a grandchild stays attached to its own parent and moves along
// with it.
void EntityComponent::DetachChildEntities(const EntityPtr& parent, const UserData& userData) {
  for (const auto& child : GetChildEntities(parent)) DetachEntity(child, userData);
}

void EntityComponent::SetInstanceLocked(const EntityPtr& entity, bool locked) {
  // Raises for a hidden entity, so the mark can be set only while the entity is shown.
  Checked(entity)->m_locked = locked;
}

void EntityComponent::SetInstancePriority(const EntityPtr& entity, int priority) {
  Checked(entity)->m_priority = priority;
}

}  // namespace HostQuarnFramework::Runtime
