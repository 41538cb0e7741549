// Scene objects and components as window scripts use them: found by name or path, components by
// type object or type name, activity, cloning and destruction.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "bindings/engine/EngineWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/object/Instantiate.h"

namespace {
namespace lua = host::lua;
}  // namespace

namespace object_wraps_local {
namespace {
using host::Component;
using host::GameObject;
using host::Object;
using host::Quaternion;
using host::Vector3;
using lua::Form;
using lua::NewBy;
using ComponentList = lua::Array<std::shared_ptr<Component>>;

// --- lookups -------------------------------------------------------------------------------

bool Matches(const Component& c, const lua::TypeInfo& want) {
  // The lookup uses the object's actual class, not Component, since typeid on a polymorphic
  // reference gives the most derived type. When no type information is found, the component counts
  // as no match instead of raising an error.
  const lua::TypeInfo* d = lua::TypeInfo::Find(typeid(c));
  return d && d->IsA(want);
}

// A type object names any bound class; a component class without a declaration of its own is
// still found through the type registry under the name of its declared ancestor.
std::shared_ptr<Component> FirstOn(const GameObject& go, const lua::TypeInfo& want) {
  // Returns the first match in the object's own component order. Empty entries and components
  // already destroyed but still listed are passed over, so a script is not handed a dead
  // component.
  for (const auto& c : go.GetAllComponents())
    if (c && !c->IsDestroyed() && Matches(*c, want)) return c;
  return nullptr;
}

// Appends to the list without clearing it, which lets AllInChildren gather the matches of several
// objects in one vector.
void AllOn(const GameObject& go, const lua::TypeInfo& want,
           std::vector<std::shared_ptr<Component>>& out) {
  for (const auto& c : go.GetAllComponents())
    if (c && !c->IsDestroyed() && Matches(*c, want)) out.push_back(c);
}

// Turns a nil type into a script error before anything dereferences it. The position counts the
// searched object as argument 1, so the type that follows it is argument 2.
const lua::TypeInfo& TypeArg(const lua::TypeRef& t, int position) {
  if (!t.type) throw lua::ArgError(position, "Type", "nil");
  return *t.type;
}

// A view without data stands for nil and is refused. An empty string that has data passes and is
// left to the host's lookup.
std::string_view NameArg(std::string_view name, int position) {
  if (!name.data()) throw lua::ArgError(position, "Type", "nil");
  return name;
}

// The pointers do not own their objects, so the list is meant for immediate use within one lookup
// and must not be kept.
std::vector<GameObject*> Tree(const GameObject& go, bool includeInactive) {
  std::vector<GameObject*> tree;
  go.CollectTree(includeInactive, tree);
  return tree;
}

// Matches through the script type information, so a component of a class derived from the wanted
// one is found too.
std::shared_ptr<Component> ByType(GameObject& go, lua::TypeRef t) {
  return FirstOn(go, TypeArg(t, 2));
}
// Leaves the matching to the host's GetComponent, unlike ByType, which tests the type information
// itself.
std::shared_ptr<Component> ByName(GameObject& go, std::string_view name) {
  return go.GetComponent(NameArg(name, 2));
}

// Without a match the script gets an empty array, not nil.
ComponentList AllByType(GameObject& go, lua::TypeRef t) {
  std::vector<std::shared_ptr<Component>> out;
  AllOn(go, TypeArg(t, 2), out);
  return ComponentList::Of(std::move(out));
}

// The type is checked before the walk, so a nil type is an error even if the tree turns out to
// hold nothing. The walk then stops at the first object with a match, in the order the tree was
// collected.
std::shared_ptr<Component> InChildrenByType(GameObject& go, lua::TypeRef t, bool inactive) {
  const lua::TypeInfo& want = TypeArg(t, 2);
  for (GameObject* g : Tree(go, inactive))
    if (auto c = FirstOn(*g, want)) return c;
  return nullptr;
}
// A function pointer carries no default arguments, so the shorter script call needs a function of
// its own. It leaves inactive objects out.
std::shared_ptr<Component> InChildrenByType1(GameObject& go, lua::TypeRef t) {
  return InChildrenByType(go, t, false);
}
// NameArg is called for its nil check alone; its result is the same view, so it is dropped.
std::shared_ptr<Component> InChildrenByName(GameObject& go, std::string_view name, bool inactive) {
  NameArg(name, 2);
  for (GameObject* g : Tree(go, inactive))
    if (auto c = g->GetComponent(name)) return c;
  return nullptr;
}
std::shared_ptr<Component> InChildrenByName1(GameObject& go, std::string_view name) {
  return InChildrenByName(go, name, false);
}

// The result is ordered by object as the tree was collected, and within one object by its
// component order.
ComponentList AllInChildren(GameObject& go, lua::TypeRef t, bool inactive) {
  const lua::TypeInfo& want = TypeArg(t, 2);
  std::vector<std::shared_ptr<Component>> out;
  for (GameObject* g : Tree(go, inactive)) AllOn(*g, want, out);
  return ComponentList::Of(std::move(out));
}
ComponentList AllInChildren1(GameObject& go, lua::TypeRef t) {
  return AllInChildren(go, t, false);
}

// Starts at the object itself and climbs until there is no parent. For A under B under C, a search
// from A looks at A, then B, then C. Activity is not tested on the way.
std::shared_ptr<Component> InParentByType(GameObject& go, lua::TypeRef t) {
  const lua::TypeInfo& want = TypeArg(t, 2);
  for (GameObject* g = &go; g; g = g->ParentObject())
    if (auto c = FirstOn(*g, want)) return c;
  return nullptr;
}

// The type is reduced to its name, so both forms of AddComponent end in the same host call.
std::shared_ptr<Component> AddByType(GameObject& go, lua::TypeRef t) {
  return go.AddComponent(TypeArg(t, 2).Name());
}
std::shared_ptr<Component> AddByName(GameObject& go, std::string_view name) {
  return go.AddComponent(NameArg(name, 2));
}

// The same lookups from a component: they search the component's object.
template <auto F, class... A>
auto OnOwner(Component& c, A... a) -> decltype(F(std::declval<GameObject&>(), a...)) {
  // A component without an object gives an empty result, a null pointer or an empty array
  // depending on the lookup. The lookup is not called in that case, so its argument checks do not
  // run either.
  GameObject* go = c.GameObjectPtr();
  if (!go) return {};
  return F(*go, a...);
}

// --- scene objects -------------------------------------------------------------------------

std::shared_ptr<GameObject> NewObject() {
  return GameObject::Create();
}
std::shared_ptr<GameObject> NewNamed(std::string name) {
  return GameObject::Create(std::move(name));
}
// Find is called without an object, so the path is argument 1 here, while the component lookups
// report position 2.
std::shared_ptr<GameObject> FindObject(std::string_view path) {
  if (!path.data()) throw lua::ArgError(1, "string", "nil");
  return GameObject::Find(path);
}
// Gives a scene object a gameObject property that returns itself, so a script can read it without
// knowing whether it holds a component or an object.
GameObject& Self(GameObject& go) {
  return go;
}
void SetTag(GameObject& go, std::string tag) {
  go.SetTag(std::move(tag));
}

// --- the engine object's statics -----------------------------------------------------------

void DestroyNow(Object& o) {
  // The script's argument arrives as a reference, but the host's statics take a shared pointer, so
  // it is obtained from the object itself. The three functions below do the same.
  Object::Destroy(o.SharedAs());
}
void DestroyLater(Object& o, float delay) {
  Object::Destroy(o.SharedAs(), delay);
}
void DestroyImmediate(Object& o) {
  Object::DestroyImmediate(o.SharedAs());
}
void KeepAcrossLoads(Object& o) {
  Object::DontDestroyOnLoad(o.SharedAs());
}

// Scene objects and components are cloned by different host calls, so the actual class is tested
// first. Anything else, such as a Material, which is an Object but neither of these, ends in the
// script error.
std::shared_ptr<Object> CloneUnder(Object& o, host::Transform* parent, bool worldSpace) {
  if (auto* go = dynamic_cast<GameObject*>(&o))
    return host::Instantiate(go->SharedAs<GameObject>(), parent, worldSpace);
  if (auto* c = dynamic_cast<Component*>(&o))
    return host::InstantiateComponent(c->SharedAs<Component>(), parent, worldSpace);
  throw lua::ScriptError("cannot instantiate an object of type " + o.TypeName());
}
// A scene object goes to the host's one-argument Instantiate. A component, or an object that
// cannot be cloned, takes the path through CloneUnder with no parent, which also raises the error.
std::shared_ptr<Object> Clone(Object& o) {
  if (auto* go = dynamic_cast<GameObject*>(&o))
    return host::Instantiate(go->SharedAs<GameObject>());
  return CloneUnder(o, nullptr, true);
}
// Passes false for worldSpace, whereas Clone passes true; a script that wants to choose uses the
// three-argument form.
std::shared_ptr<Object> CloneInto(Object& o, host::Transform* parent) {
  return CloneUnder(o, parent, false);
}
std::shared_ptr<Object> ClonePosed(Object& o, Vector3 position, Quaternion rotation,
                                   host::Transform* parent) {
  // A component cannot be placed alone, so its whole object is cloned at the position and the
  // matching component is then looked up on the clone. A component without an object leaves go
  // null and raises the same error as an unsupported type.
  auto* go = dynamic_cast<GameObject*>(&o);
  auto* c = dynamic_cast<Component*>(&o);
  if (!go && c) go = c->GameObjectPtr();
  if (!go) throw lua::ScriptError("cannot instantiate an object of type " + o.TypeName());
  auto clone = host::Instantiate(go->SharedAs<GameObject>(), position, rotation, parent);
  // If a scene object was passed, the clone is the answer; if the host returned nothing, that null
  // is passed on before it could be dereferenced below.
  if (!c || !clone) return clone;
  // The lookup on the clone uses the original's actual class. The lookup by type name serves
  // classes for which no type information is found.
  if (const lua::TypeInfo* t = lua::TypeInfo::Find(typeid(*c))) return FirstOn(*clone, *t);
  return clone->GetComponent(c->TypeName());
}
std::shared_ptr<Object> ClonePosed3(Object& o, Vector3 position, Quaternion rotation) {
  return ClonePosed(o, position, rotation, nullptr);
}

// A function of several forms put into the class table of the engine's base object, which the
// state brings (the registry never declares it, so it opens no module for it either).
template <class... Tags>
void StaticFunction(lua::Registrar& r, lua::ClassRecord& rec, std::string_view name, Tags...) {
  // The descriptor lists the C++ forms among which OverloadHandler chooses at call time. Build
  // runs after the names and forms are filled in. Keep then moves the descriptor into the state's
  // data, because the handler still needs it long after this function returns.
  auto d = std::make_unique<lua::OverloadDesc>();
  d->path = rec.path;
  d->name = name;
  d->qualified = d->path + "." + std::string(name);
  d->forms = {Tags::template Entry<Object>()...};
  d->Build();
  r.SetFunction(rec, name, &lua::OverloadHandler, lua::StateData::Of(r.Lua()).Keep(std::move(d)));
}

using lua::AsStatic;

// Adds the static functions to a class record that must already be bound in the state. If it is
// missing, registration stops with an error instead of leaving scripts without Destroy and
// Instantiate.
void ObjectStatics(lua::Registrar& r) {
  lua::ClassRecord* rec = lua::StateData::Of(r.Lua()).Bound(lua::TypeOf<Object>());
  if (!rec) throw lua::ScriptError("the state holds no engine object class");
  StaticFunction(r, *rec, "Destroy", Form<&DestroyNow, AsStatic>, Form<&DestroyLater, AsStatic>);
  StaticFunction(r, *rec, "DestroyImmediate", Form<&DestroyImmediate, AsStatic>);
  StaticFunction(r, *rec, "DontDestroyOnLoad", Form<&KeepAcrossLoads, AsStatic>);
  // Two forms take three arguments, so the count alone does not decide: an object, a transform and
  // a boolean reach CloneUnder, while an object, a vector and a quaternion reach ClonePosed3. One,
  // two and four arguments have one form each.
  StaticFunction(r, *rec, "Instantiate", Form<&Clone, AsStatic>, Form<&CloneInto, AsStatic>,
                 Form<&CloneUnder, AsStatic>, Form<&ClonePosed3, AsStatic>,
                 Form<&ClonePosed, AsStatic>);
}

}  // namespace
}  // namespace object_wraps_local

namespace EngineWraps {

// Also fills in the base object's statics, before the component class itself is declared. In this
// namespace the bare name Component means this function, which is why the host type is written in
// full.
void Component(lua::Registrar& r) {
  using namespace object_wraps_local;
  ObjectStatics(r);
  // Each lookup is wrapped in OnOwner, so a component searches its object with the same functions
  // the GameObject class binds directly. The argument types are spelled out because OnOwner cannot
  // deduce them from a template argument.
  r.Class<host::Component>("Component")
      .Fn("GetComponent", Form<&OnOwner<&ByType, lua::TypeRef>>,
          Form<&OnOwner<&ByName, std::string_view>>)
      .Fn("GetComponents", Form<&OnOwner<&AllByType, lua::TypeRef>>)
      .Fn("GetComponentInChildren", Form<&OnOwner<&InChildrenByType1, lua::TypeRef>>,
          Form<&OnOwner<&InChildrenByName1, std::string_view>>,
          Form<&OnOwner<&InChildrenByType, lua::TypeRef, bool>>,
          Form<&OnOwner<&InChildrenByName, std::string_view, bool>>)
      .Fn("GetComponentsInChildren", Form<&OnOwner<&AllInChildren1, lua::TypeRef>>,
          Form<&OnOwner<&AllInChildren, lua::TypeRef, bool>>)
      .Fn("GetComponentInParent", Form<&OnOwner<&InParentByType, lua::TypeRef>>)
      .Property<&host::Component::GetGameObject>("gameObject")
      .Property<&host::Component::GetTransform>("transform")
      .End();
}

// Scripts can set enabled, but isActiveAndEnabled has a getter alone.
void Behaviour(lua::Registrar& r) {
  using namespace object_wraps_local;
  r.Class<host::Behaviour>("Behaviour")
      .Property<&host::Behaviour::GetEnabled, &host::Behaviour::SetEnabled>("enabled")
      .Property<&host::Behaviour::IsActiveAndEnabled>("isActiveAndEnabled")
      .End();
}

namespace script_component_local {
namespace {
void InvokeNamed(host::ScriptComponent& s, std::string_view name, float delay) {
  s.Invoke(name, delay);
}
// The host's CancelInvoke is called both with and without a name, and one member pointer cannot
// stand for both, so each call gets its own function. IsInvoking is split below for the same
// reason.
void CancelAll(host::ScriptComponent& s) {
  s.CancelInvoke();
}
void CancelNamed(host::ScriptComponent& s, std::string_view name) {
  s.CancelInvoke(name);
}
bool InvokingAny(host::ScriptComponent& s) {
  return s.IsInvoking();
}
bool InvokingNamed(host::ScriptComponent& s, std::string_view name) {
  return s.IsInvoking(name);
}
}  // namespace
}  // namespace script_component_local

// The pairs for CancelInvoke and IsInvoking differ in whether a name follows the component;
// without one, they concern all pending calls.
void ScriptComponent(lua::Registrar& r) {
  using namespace object_wraps_local;
  using namespace script_component_local;
  r.Class<host::ScriptComponent>("ScriptComponent")
      .Fn<&InvokeNamed>("Invoke")
      .Fn<&host::ScriptComponent::InvokeRepeating>()
      .Fn("CancelInvoke", Form<&CancelAll>, Form<&CancelNamed>)
      .Fn("IsInvoking", Form<&InvokingAny>, Form<&InvokingNamed>)
      .End();
}

// The counterpart of Component for scene objects, with the lookups bound directly since no owner
// has to be found. It also has what components do not offer here: AddComponent, Find and the two
// constructors. The property activeSelf has no setter, so activity is changed through SetActive.
void GameObject(lua::Registrar& r) {
  using namespace object_wraps_local;
  r.Class<host::GameObject>("GameObject")
      .Fn<&host::GameObject::SetActive>()
      .Fn<&host::GameObject::CompareTag>()
      .Fn("GetComponent", Form<&ByType>, Form<&ByName>)
      .Fn("GetComponents", Form<&AllByType>)
      .Fn("GetComponentInChildren", Form<&InChildrenByType1>, Form<&InChildrenByName1>,
          Form<&InChildrenByType>, Form<&InChildrenByName>)
      .Fn("GetComponentsInChildren", Form<&AllInChildren1>, Form<&AllInChildren>)
      .Fn("GetComponentInParent", Form<&InParentByType>)
      .Fn("AddComponent", Form<&AddByType>, Form<&AddByName>)
      .Fn<&FindObject>("Find")
      .Ctor(NewBy<&NewObject>, NewBy<&NewNamed>)
      .Property<&host::GameObject::GetTransform>("transform")
      .Property<&Self>("gameObject")
      .Property<&host::GameObject::ActiveSelf>("activeSelf")
      .Property<&host::GameObject::ActiveInHierarchy>("activeInHierarchy")
      .Property<&host::GameObject::GetLayer, &host::GameObject::SetLayer>("layer")
      .Property<&host::GameObject::GetTag, &SetTag>("tag")
      .End();
}

}  // namespace EngineWraps
