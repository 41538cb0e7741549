// Script surface of the framework entity component.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "core/runtime/EntityComponent.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"

// Gives scripts the entity component's operations through thin free functions, which Register at
// the end binds under script names. One script name can stand for several C++ forms that differ in
// how an entity is named, by int id or by shared pointer, and in whether user data follows.
// Templates produce those variants: the attach and detach ones first turn an id into an entity
// through Resolve, while the hide, parent and child ones hand the argument on as it came. Lists
// come back as script arrays. The entity group type is declared and defined ahead of the code that
// passes it to scripts.
HOST_LUA_CLASS(HostQuarnFramework::Runtime::EntityGroup, "QuarnFramework.Entity.IEntityGroup", void)
HOST_LUA_TYPE_DEFINE(HostQuarnFramework::Runtime::EntityGroup)

namespace entity_wraps_local {
namespace {

using namespace HostQuarnFramework::Runtime;
using Data = host::lua::Any;
using EntityPtr = std::shared_ptr<Entity>;
using Entities = host::lua::Array<EntityPtr>;
using Name = const std::string&;
using Id = int;
using Ent = const EntityPtr&;
using Tr = const std::shared_ptr<host::Transform>&;

// Scripts name entities by id or hand the entity itself.
EntityPtr Resolve(const EntityComponent& c, int id) {
  // The id goes to RequireEntity, not to the GetEntity that GetId uses, so an unknown id is met by
  // RequireEntity's rule. Both Resolve overloads must stay above the templates that call them:
  // argument-dependent lookup does not search this namespace, so a template finds just the
  // overloads declared before it.
  return c.RequireEntity(id);
}
const EntityPtr& Resolve(const EntityComponent&, const EntityPtr& e) {
  // Hands back the caller's own reference, so the shared pointer is not copied and a null one
  // passes through unchanged. The result is valid no longer than the argument it came from.
  return e;
}

host::lua::Array<std::shared_ptr<EntityGroup>> AllGroups(EntityComponent& c) {
  return host::lua::Array<std::shared_ptr<EntityGroup>>::Of(c.GetAllEntityGroups());
}
// Each lookup gets one function for the int and one for the text version of the same component
// method, so each has an address that Form can take without a cast.
bool HasId(EntityComponent& c, Id id) {
  return c.HasEntity(id);
}
bool HasName(EntityComponent& c, Name n) {
  return c.HasEntity(n);
}
EntityPtr GetId(EntityComponent& c, Id id) {
  return c.GetEntity(id);
}
EntityPtr GetName(EntityComponent& c, Name n) {
  return c.GetEntity(n);
}
// One name can yield several entities, so this returns an array where GetName returns a single
// pointer.
Entities GetAll(EntityComponent& c, Name n) {
  return Entities::Of(c.GetEntities(n));
}
Entities AllLoaded(EntityComponent& c) {
  return Entities::Of(c.GetAllLoadedEntities());
}
host::lua::Array<int> LoadingIds(EntityComponent& c) {
  return host::lua::Array<int>::Of(c.GetAllLoadingEntityIds());
}

// The component takes the logic as text, so the script's type reference is reduced to the name of
// its type. A reference that holds no type gives an empty string, which avoids following a null
// pointer.
std::string LogicName(const host::lua::TypeRef& t) {
  return t.type ? t.type->Name() : std::string();
}
// Show4 and Show5 differ just in the trailing user data. Without it, the component's shorter call
// decides what stands in its place.
void Show4(EntityComponent& c, Id id, host::lua::TypeRef t, Name asset, Name group) {
  c.ShowEntity(id, LogicName(t), asset, group);
}
void Show5(EntityComponent& c, Id id, host::lua::TypeRef t, Name asset, Name group,
           const Data& ud) {
  c.ShowEntity(id, LogicName(t), asset, group, ud);
}

// Register names C explicitly as Id or Ent. With Ent it is a const reference, so the shared
// pointer is not copied, and the type of e then selects the matching HideEntity version.
template <class C>
void Hide(EntityComponent& c, C e) {
  c.HideEntity(e);
}
template <class C>
void HideData(EntityComponent& c, C e, const Data& ud) {
  c.HideEntity(e, ud);
}
void HideLoaded(EntityComponent& c) {
  c.HideAllLoadedEntities();
}
void HideLoadedData(EntityComponent& c, const Data& ud) {
  c.HideAllLoadedEntities(ud);
}

template <class C>
EntityPtr Parent(EntityComponent& c, C e) {
  return c.GetParentEntity(e);
}
template <class C>
Entities Children(EntityComponent& c, C e) {
  return Entities::Of(c.GetChildEntities(e));
}

// The child comes first and the parent second, in the script call as in the component call. Both
// are resolved as arguments of one call, and the language does not fix which is looked up first,
// so nothing may depend on that order.
template <class C, class P>
void Attach(EntityComponent& c, C child, P parent) {
  c.AttachEntity(Resolve(c, child), Resolve(c, parent));
}
// The type given for X selects the AttachEntity version: text, a transform or user data. All three
// arrive as the third script argument but lead to different component calls.
template <class C, class P, class X>
void Attach3(EntityComponent& c, C child, P parent, X third) {
  c.AttachEntity(Resolve(c, child), Resolve(c, parent), third);
}
// Here the third argument is text or a transform, since user data has its own fourth place.
// Register therefore lists no Attach4 form with data in the third place.
template <class C, class P, class X>
void Attach4(EntityComponent& c, C child, P parent, X third, const Data& ud) {
  c.AttachEntity(Resolve(c, child), Resolve(c, parent), third, ud);
}

// An id is resolved first, so the component receives an entity pointer whichever form the script
// used. The other detach templates below follow the same rule.
template <class C>
void Detach(EntityComponent& c, C e) {
  c.DetachEntity(Resolve(c, e));
}
template <class C>
void DetachData(EntityComponent& c, C e, const Data& ud) {
  c.DetachEntity(Resolve(c, e), ud);
}
template <class C>
void DetachKids(EntityComponent& c, C e) {
  c.DetachChildEntities(Resolve(c, e));
}
template <class C>
void DetachKidsData(EntityComponent& c, C e, const Data& ud) {
  c.DetachChildEntities(Resolve(c, e), ud);
}

}  // namespace
}  // namespace entity_wraps_local

void HostQuarnFramework_Runtime_EntityComponentWrap::Register(host::lua::Registrar& r) {
  using namespace entity_wraps_local;
  using namespace host::lua;
  using C = EntityComponent;
  // AttachEntity has 24 forms. Child and parent can each be an id or an entity, which makes 4
  // pairings, and each pairing has 1 form with two arguments, 3 with a third and 2 with a fourth:
  // 4 x (1 + 3 + 2) = 24. A new kind of third argument needs four more entries, or it would work
  // for some pairings and not for others. The two count properties give a getter and no setter.
  r.Class<C>("EntityComponent")
      .Fn<&C::HasEntityGroup>()
      .Fn<&C::GetEntityGroup>()
      .Fn<&AllGroups>("GetAllEntityGroups")
      .Fn<&C::AddEntityGroup>()
      .Fn("HasEntity", Form<&HasId>, Form<&HasName>)
      .Fn("GetEntity", Form<&GetId>, Form<&GetName>)
      .Fn<&GetAll>("GetEntities")
      .Fn<&AllLoaded>("GetAllLoadedEntities")
      .Fn<&LoadingIds>("GetAllLoadingEntityIds")
      .Fn<&C::IsLoadingEntity>()
      .Fn<&C::IsValidEntity>()
      .Fn("ShowEntity", Form<&Show4>, Form<&Show5>)
      .Fn("HideEntity", Form<&Hide<Id>>, Form<&Hide<Ent>>, Form<&HideData<Id>>,
          Form<&HideData<Ent>>)
      .Fn("HideAllLoadedEntities", Form<&HideLoaded>, Form<&HideLoadedData>)
      .Fn<&C::HideAllLoadingEntities>()
      .Fn("GetParentEntity", Form<&Parent<Id>>, Form<&Parent<Ent>>)
      .Fn("GetChildEntities", Form<&Children<Id>>, Form<&Children<Ent>>)
      .Fn("AttachEntity", Form<&Attach<Id, Id>>, Form<&Attach<Id, Ent>>, Form<&Attach<Ent, Id>>,
          Form<&Attach<Ent, Ent>>,  //
          Form<&Attach3<Id, Id, Name>>, Form<&Attach3<Id, Id, Tr>>,
          Form<&Attach3<Id, Id, const Data&>>, Form<&Attach3<Id, Ent, Name>>,
          Form<&Attach3<Id, Ent, Tr>>, Form<&Attach3<Id, Ent, const Data&>>,
          Form<&Attach3<Ent, Id, Tr>>, Form<&Attach3<Ent, Id, Name>>,
          Form<&Attach3<Ent, Id, const Data&>>, Form<&Attach3<Ent, Ent, Tr>>,
          Form<&Attach3<Ent, Ent, Name>>, Form<&Attach3<Ent, Ent, const Data&>>,  //
          Form<&Attach4<Id, Id, Name>>, Form<&Attach4<Id, Id, Tr>>, Form<&Attach4<Id, Ent, Tr>>,
          Form<&Attach4<Id, Ent, Name>>, Form<&Attach4<Ent, Id, Name>>, Form<&Attach4<Ent, Id, Tr>>,
          Form<&Attach4<Ent, Ent, Name>>, Form<&Attach4<Ent, Ent, Tr>>)
      .Fn("DetachEntity", Form<&Detach<Id>>, Form<&Detach<Ent>>, Form<&DetachData<Id>>,
          Form<&DetachData<Ent>>)
      .Fn("DetachChildEntities", Form<&DetachKids<Id>>, Form<&DetachKids<Ent>>,
          Form<&DetachKidsData<Id>>, Form<&DetachKidsData<Ent>>)
      .Fn<&C::SetInstanceLocked>()
      .Fn<&C::SetInstancePriority>()
      .Property<&C::EntityCount>()
      .Property<&C::EntityGroupCount>()
      .End();
}
