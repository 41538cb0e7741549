// The type registry and the host's own component types.
#include "host/object/TypeRegistry.h"

#include <fmt/format.h>

#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/system/Log.h"

namespace host {

namespace {
// Records component and helper types under their names and uses the records to create objects and
// to read or write their fields. Registration ends in Add or AddHelper, which store the entry by
// full name and index it by short name. Component entries link to their base entry, and field
// lookups and type tests walk that chain, so a base has to be registered before the types derived
// from it. CopyFields and ClearReferenceFields find an object's entry through TypeOf and work only
// through the accessors declared there.
std::string ShortName(std::string_view full) {
  size_t dot = full.rfind('.');
  return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
}
}  // namespace

void Behaviour::DeclareFields(FieldBuilder<Behaviour>& f) {
  f.Property("enabled", &Behaviour::GetEnabled, &Behaviour::SetEnabled);
}

void Transform::DeclareFields(FieldBuilder<Transform>& f) {
  f.Property("localPosition", &Transform::GetLocalPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation)
      .Property("localScale", &Transform::GetLocalScale, &Transform::SetLocalScale);
}

// The inherited Transform fields come earlier in AllFields, so a copy sets localPosition before
// these layout values.
void RectTransform::DeclareFields(FieldBuilder<RectTransform>& f) {
  f.Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax)
      .Property("anchoredPosition", &RectTransform::GetAnchoredPosition,
                &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta)
      .Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot);
}

// Tries the target itself, then its game object, then that object's components in order, and
// returns the first that fits. Value fields have no accepts function and so yield null.
ObjectPtr FieldInfo::Adapt(const ObjectPtr& target) const {
  if (!target || !accepts) return nullptr;
  if (accepts(*target)) return target;
  GameObject* go = dynamic_cast<GameObject*>(target.get());
  if (!go)
    if (auto* c = dynamic_cast<Component*>(target.get())) go = c->GameObjectPtr();
  if (!go) return nullptr;
  ObjectPtr goPtr = go->SharedAs<GameObject>();
  if (accepts(*goPtr)) return goPtr;
  for (const auto& c : go->GetAllComponents())
    if (accepts(*c)) return c;
  return nullptr;
}

// The chain is gathered from this type up to the root and then read backwards. For RectTransform,
// localPosition, localRotation and localScale come before anchorMin. The pointers refer into the
// registered entries, so those field lists must not change while the result is in use.
std::vector<const FieldInfo*> ComponentType::AllFields() const {
  std::vector<const ComponentType*> chain;
  for (const ComponentType* t = this; t; t = t->base) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& f : (*it)->fields) out.push_back(&f);
  return out;
}

// Searches from the derived type upwards, so a name declared again in a subclass hides the one in
// its base.
const FieldInfo* ComponentType::FindField(std::string_view name) const {
  for (const ComponentType* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == name) return &f;
  return nullptr;
}

bool ComponentType::IsA(const ComponentType* other) const {
  for (const ComponentType* t = this; t; t = t->base)
    if (t == other) return true;
  return false;
}

TypeRegistry& TypeRegistry::Instance() {
  // Built on the first call, so static initialisers in other source files can register types
  // whatever order they run in.
  static TypeRegistry registry;
  return registry;
}

TypeRegistry::TypeRegistry() {
  // Runs while the static in Instance is still being built, so the registration works on this
  // object and must not call Instance.
  RegisterHostTypes();
}

// Bases come first because Add looks them up at once. Component names itself as its base, which
// marks the root. Transform and RectTransform get no create function from RegisterComponent, so
// CreateComponent refuses them too.
void TypeRegistry::RegisterHostTypes() {
  // The bases are abstract in meaning; nothing adds them by name.
  RegisterComponent<Component, Component>().create = nullptr;
  RegisterComponent<Behaviour, Component>().create = nullptr;
  RegisterComponent<ScriptComponent, Behaviour>();
  RegisterComponent<Transform, Component>();
  RegisterComponent<RectTransform, Transform>();
}

ComponentType& TypeRegistry::Add(std::string fullName, std::string_view declaredName,
                                 std::string_view baseName, std::type_index cppType,
                                 std::function<std::shared_ptr<Component>()> create,
                                 std::function<bool(const Component&)> isInstance,
                                 std::vector<FieldInfo> fields) {
  // A taken name returns the existing entry unchanged, dropping the new create function and
  // fields. A create function cleared in RegisterHostTypes therefore stays cleared when a subclass
  // registers its base again.
  if (auto it = m_components.find(fullName); it != m_components.end()) {
    if (it->second->cppType != cppType)
      Log::Error(fmt::format(
          "Component type name '{}' is taken by another type; registration refused.", fullName));
    return *it->second;
  }
  if (declaredName != fullName)
    Log::Error(fmt::format(
        "Component type registered as '{}' declares its name as '{}'; lookups by object will fail.",
        fullName, declaredName));
  auto type = std::make_unique<ComponentType>();
  type->fullName = fullName;
  type->shortName = ShortName(fullName);
  type->cppType = cppType;
  type->create = std::move(create);
  type->isInstance = std::move(isInstance);
  type->fields = std::move(fields);
  // A type naming itself as base is the root and keeps a null base. With an unknown base the type
  // is still stored, but its chain ends here, so AllFields lacks the inherited fields and IsA
  // fails for the bases.
  if (baseName != fullName) {
    type->base = FindExact(baseName);
    if (!type->base)
      Log::Error(fmt::format("Component type '{}': base type '{}' is not registered.", fullName,
                             baseName));
  }
  // Moving the unique_ptr into the map does not move the entry itself, so this reference and the
  // raw pointer in m_byShort stay valid.
  ComponentType& ref = *type;
  m_byShort[type->shortName].push_back(type.get());
  m_components.emplace(fullName, std::move(type));
  return ref;
}

const ComponentType* TypeRegistry::FindExact(std::string_view fullName) const {
  auto it = m_components.find(fullName);
  return it == m_components.end() ? nullptr : it->second.get();
}

// "Spinner" finds "Game.Spinner" as long as no other type shares that short name. An exact full
// name wins even if it is also a short name.
const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
  if (const ComponentType* t = FindExact(name)) return t;
  auto it = m_byShort.find(name);
  // An ambiguous short name finds nothing; the full name always works.
  if (it == m_byShort.end() || it->second.size() != 1) return nullptr;
  return it->second.front();
}

std::shared_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) const {
  const ComponentType* t = FindComponent(name);
  if (!t) {
    Log::Error(fmt::format("Unknown component type '{}'.", name));
    return nullptr;
  }
  // The type is known but has no create function, as with the abstract bases and the transforms.
  if (!t->create) {
    Log::Error(fmt::format("Component type '{}' cannot be created by name.", t->fullName));
    return nullptr;
  }
  return t->create();
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
  std::vector<std::string> out;
  // Lists full names only, in the map's sorted order.
  for (const auto& [name, t] : m_components) out.push_back(name);
  return out;
}

// Follows the same rules as Add, without a base or fields. Helpers have their own maps, so a
// helper and a component may share a name.
HelperType& TypeRegistry::AddHelper(std::string fullName, std::type_index cppType,
                                    std::function<ObjectPtr()> create) {
  if (auto it = m_helpers.find(fullName); it != m_helpers.end()) {
    if (it->second->cppType != cppType)
      Log::Error(fmt::format(
          "Helper type name '{}' is taken by another type; registration refused.", fullName));
    return *it->second;
  }
  auto type = std::make_unique<HelperType>();
  type->fullName = fullName;
  type->shortName = ShortName(fullName);
  type->cppType = cppType;
  type->create = std::move(create);
  HelperType& ref = *type;
  m_helpersByShort[type->shortName].push_back(type.get());
  m_helpers.emplace(fullName, std::move(type));
  return ref;
}

const HelperType* TypeRegistry::FindHelper(std::string_view name) const {
  if (auto it = m_helpers.find(name); it != m_helpers.end()) return it->second.get();
  auto it = m_helpersByShort.find(name);
  if (it == m_helpersByShort.end() || it->second.size() != 1) return nullptr;
  return it->second.front();
}

ObjectPtr TypeRegistry::CreateHelper(std::string_view name) const {
  const HelperType* t = FindHelper(name);
  if (!t) {
    Log::Error(fmt::format("Unknown helper type '{}'.", name));
    return nullptr;
  }
  // Needs no check for an empty create function, because RegisterHelper supplies one for each
  // helper.
  return t->create();
}

void ClearReferenceFields(Component& c) {
  const ComponentType* type = TypeRegistry::Instance().TypeOf(c);
  if (!type) return;
  std::string error;
  // Passes an empty list through each field's setter, inherited fields included. Value fields are
  // left alone, and an unregistered type is skipped altogether.
  for (const FieldInfo* f : type->AllFields())
    if (f->IsReference()) f->setRefs(c, {}, error);
}

void CopyFields(const Component& from, Component& to,
                const std::map<const Object*, ObjectPtr>* remap) {
  // The entry comes from the source alone, and its accessors cast the destination without a check,
  // so both must have the same type.
  const ComponentType* type = TypeRegistry::Instance().TypeOf(from);
  if (!type) return;
  std::string error;
  for (const FieldInfo* f : type->AllFields()) {
    bool ok;
    if (f->IsReference()) {
      // If a cloned component points at a child B and remap holds B to its copy, the clone points
      // at the copy; a reference to an object outside the cloned tree still points at the
      // original.
      std::vector<ObjectPtr> refs = f->getRefs(from);
      if (remap)
        for (auto& r : refs)
          if (auto it = remap->find(r.get()); r && it != remap->end()) r = it->second;
      ok = f->setRefs(to, refs, error);
    } else {
      // Values pass through their JSON form, so a copy uses the same decoding and setter as any
      // other setValue call.
      ok = f->setValue(to, f->getValue(from), error);
    }
    // A failed field keeps the value it had in the destination, and the remaining fields are still
    // copied.
    if (!ok)
      Log::Warning(fmt::format("Copying field '{}' of {} on '{}' failed: {}", f->name,
                               type->fullName, from.GetName(), error));
  }
}

}  // namespace host
