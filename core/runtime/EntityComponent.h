// The framework entity component: entity groups, entities shown from their templates under
// their group's object, hidden again, and attached under one another.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/ModuleComponents.h"
#include "host/lua/Any.h"
#include "host/object/GameObject.h"

namespace HostQuarnFramework::Runtime {

class EntityComponent;
class EntityGroup;

// The component on every shown entity's object: who it is, and what the calls on it handed it.
class Entity : public host::Component {
  HOST_CLASS(Entity, host::Component, "HostQuarnFramework.Runtime.Entity")

 public:
  using UserData = host::lua::Any;

  int Id() const { return m_id; }
  const std::string& EntityAssetName() const { return m_assetName; }
  std::shared_ptr<EntityGroup> GetEntityGroup() const { return m_group.lock(); }
  // The data of the latest show, hide, attach or detach call that concerned this entity.
  const UserData& LastUserData() const { return m_userData; }
  // The instance-pool marks; entities are not pooled here, so they are only kept.
  bool InstanceLocked() const { return m_locked; }
  int InstancePriority() const { return m_priority; }

 private:
  friend class EntityComponent;
  int m_id = 0;
  std::string m_assetName;
  std::weak_ptr<EntityGroup> m_group;
  UserData m_userData;
  bool m_locked = false;
  int m_priority = 0;
  std::weak_ptr<Entity> m_parent;
  std::vector<std::weak_ptr<Entity>> m_children;
};

// A named group of entities with its instance-pool settings and the object its entities sit
// under. Scripts hold groups and hand them back; they cannot make one.
class EntityGroup {
 public:
  EntityGroup(std::string name, float instanceAutoReleaseInterval, int instanceCapacity,
              float instanceExpireTime, int instancePriority,
              std::shared_ptr<host::GameObject> root)
      : InstanceAutoReleaseInterval(instanceAutoReleaseInterval),
        InstanceCapacity(instanceCapacity),
        InstanceExpireTime(instanceExpireTime),
        InstancePriority(instancePriority),
        m_name(std::move(name)),
        m_root(std::move(root)) {}

  const std::string& Name() const { return m_name; }
  const std::shared_ptr<host::GameObject>& Root() const { return m_root; }
  int EntityCount() const { return static_cast<int>(entities.size()); }

  float InstanceAutoReleaseInterval;
  int InstanceCapacity;
  float InstanceExpireTime;
  int InstancePriority;
  // In showing order; the entity component keeps it.
  std::vector<std::shared_ptr<Entity>> entities;

 private:
  std::string m_name;
  std::shared_ptr<host::GameObject> m_root;
};

class EntityComponent : public ModuleComponent<QuarnFramework::Entity::IEntityManager> {
  HOST_CLASS(EntityComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.EntityComponent")

 public:
  using UserData = Entity::UserData;
  using EntityPtr = std::shared_ptr<Entity>;

  // What the content layer provides: the entity templates. An unset loader fails every show.
  struct Hooks {
    // Requests the template; done(object or null, error text) may run later.
    std::function<void(const std::string& asset, int entityId,
                       std::function<void(host::ObjectPtr, const std::string&)> done)>
        loadTemplate;
    std::function<void(const std::string& asset)> unloadTemplate;
  };
  static Hooks& GetHooks();

  int EntityCount() const { return static_cast<int>(m_entities.size()); }
  int EntityGroupCount() const { return static_cast<int>(m_groups.size()); }

  bool HasEntityGroup(const std::string& entityGroupName) const {
    return m_groups.count(entityGroupName) > 0;
  }
  // Null when there is no group of that name.
  std::shared_ptr<EntityGroup> GetEntityGroup(const std::string& entityGroupName) const;
  // By name.
  std::vector<std::shared_ptr<EntityGroup>> GetAllEntityGroups() const;
  // False, and the group left as it is, when the name is taken.
  bool AddEntityGroup(const std::string& entityGroupName, float instanceAutoReleaseInterval,
                      int instanceCapacity, float instanceExpireTime, int instancePriority);

  bool HasEntity(int entityId) const { return m_entities.count(entityId) > 0; }
  bool HasEntity(const std::string& entityAssetName) const {
    return GetEntity(entityAssetName) != nullptr;
  }
  // Null when no entity has that id.
  EntityPtr GetEntity(int entityId) const;
  // The first shown entity of that asset; null for none.
  EntityPtr GetEntity(const std::string& entityAssetName) const;
  std::vector<EntityPtr> GetEntities(const std::string& entityAssetName) const;
  // By id.
  std::vector<EntityPtr> GetAllLoadedEntities() const;
  std::vector<int> GetAllLoadingEntityIds() const;
  bool IsLoadingEntity(int entityId) const { return m_loading.count(entityId) > 0; }
  bool IsValidEntity(const EntityPtr& entity) const;

  // Requests the template and shows the entity under its group once it arrives. A non-empty
  // logic type names the component class the instance gets when it lacks one.
  void ShowEntity(int entityId, const std::string& entityLogicTypeName,
                  const std::string& entityAssetName, const std::string& entityGroupName,
                  const UserData& userData = {});
  // Hides the entity with its children; an entity still loading will not show.
  void HideEntity(int entityId, const UserData& userData = {});
  void HideEntity(const EntityPtr& entity, const UserData& userData = {});
  void HideAllLoadedEntities(const UserData& userData = {});
  void HideAllLoadingEntities();

  // Null for an entity attached to nothing.
  EntityPtr GetParentEntity(int childEntityId) const;
  EntityPtr GetParentEntity(const EntityPtr& childEntity) const;
  std::vector<EntityPtr> GetChildEntities(int parentEntityId) const;
  std::vector<EntityPtr> GetChildEntities(const EntityPtr& parentEntity) const;

  // Places the child's object under the parent's object, under the parent's transform at the
  // path, or under the given transform inside the parent; a path the parent lacks places it
  // under the parent's object itself.
  void AttachEntity(const EntityPtr& childEntity, const EntityPtr& parentEntity,
                    const UserData& userData = {});
  void AttachEntity(const EntityPtr& childEntity, const EntityPtr& parentEntity,
                    const std::string& parentTransformPath, const UserData& userData = {});
  void AttachEntity(const EntityPtr& childEntity, const EntityPtr& parentEntity,
                    const std::shared_ptr<host::Transform>& parentTransform,
                    const UserData& userData = {});
  // Puts the child back under its group's object; an entity attached to nothing is left alone.
  void DetachEntity(const EntityPtr& childEntity, const UserData& userData = {});
  void DetachChildEntities(const EntityPtr& parentEntity, const UserData& userData = {});

  void SetInstanceLocked(const EntityPtr& entity, bool locked);
  void SetInstancePriority(const EntityPtr& entity, int priority);

  // The shown entity of that id; raises "Can not find entity '{id}'." for none.
  EntityPtr RequireEntity(int entityId) const;
  // Failures of template loads, as they were logged.
  const std::vector<std::string>& FailureMessages() const { return m_failures; }

 protected:
  void Awake() override;

 private:
  struct Loading {
    std::string logicType;
    std::string asset;
    std::string group;
    UserData userData;
  };

  void OnTemplate(int entityId, const host::ObjectPtr& asset, const std::string& error);
  const EntityPtr& Checked(const EntityPtr& entity) const;
  void Unlink(Entity& child);
  void Place(const EntityPtr& childEntity, const EntityPtr& parentEntity, host::Transform* under,
             const UserData& userData);

  std::map<std::string, std::shared_ptr<EntityGroup>> m_groups;
  std::map<int, Loading> m_loading;
  std::map<int, EntityPtr> m_entities;
  std::vector<std::string> m_failures;
};

}  // namespace HostQuarnFramework::Runtime
