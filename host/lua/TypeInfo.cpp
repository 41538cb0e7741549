// Process-wide registry of type descriptors, looked up by C++ type for dynamic pushes.
#include "host/lua/TypeInfo.h"

#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace host::lua {

namespace {

// Keeps one process-wide map from C++ type to descriptor, which descriptors enter from their own
// constructor. Find reads the map and, for a type known only by its class declaration, builds the
// descriptor on demand. The links between types are resolved later, when Base is first asked, and
// IsA and Cast then walk that chain towards the root. The mutex guards the map and the counter,
// not the fields of a descriptor.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::type_index, const TypeInfo*> byCpp;
  size_t count = 0;
};

Registry& GetRegistry() {
  static Registry* r = new Registry;  // never destroyed: descriptors outlive static teardown
  return *r;
}

}  // namespace

struct TypeInfo::EnumNames {
  std::map<int64_t, std::string> names;
};

TypeInfo::TypeInfo(std::string name, TypeKind kind, const std::type_info& cpp, BaseFn base,
                   UpcastFn upcast, const ValueOps* value)
    : m_name(std::move(name)),
      m_kind(kind),
      m_cpp(&cpp),
      m_baseFn(base),
      m_upcast(upcast),
      m_value(value),
      m_hooks(std::make_unique<DelegateHooks>()) {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  // Indices are dense and never reused, which lets each state keep its per-type data in plain
  // vectors.
  m_index = r.count++;
  // emplace keeps an existing entry, so the first descriptor registered for a C++ type remains the
  // one Find returns.
  r.byCpp.emplace(std::type_index(cpp), this);
}

TypeInfo::TypeInfo(const host::ClassDecl& decl)
    : TypeInfo(decl.name, TypeKind::EngineObject, *decl.cpp, nullptr, decl.upcast, nullptr) {
  m_baseCpp = decl.base;
}

const TypeInfo* TypeInfo::Base() const {
  // A separate flag is needed because null is also a valid result, for a type without a base.
  if (!m_baseResolved) {
    if (m_baseCpp) {
      m_base = Find(*m_baseCpp);
      // A declared base that has no descriptor and no declaration falls back to the root object
      // type.
      if (!m_base) m_base = &TypeOf<RootObject>();
    } else {
      m_base = m_baseFn ? m_baseFn() : nullptr;
    }
    // A type that names itself as base ends the chain here; otherwise the walks in IsA and Cast
    // would never finish.
    if (m_base == this) m_base = nullptr;
    m_baseResolved = true;
  }
  return m_base;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t == &other) return true;
  return false;
}

void* TypeInfo::Cast(void* p, const TypeInfo& to) const {
  for (const TypeInfo* t = this; t; t = t->Base()) {
    if (t == &to) return p;
    if (!t->Base()) break;
    // Each step may move the address, since a base subobject need not start where the derived
    // object does. The pointer is therefore converted one level at a time.
    p = t->m_upcast(p);
  }
  return nullptr;
}

bool TypeInfo::TakeWarning() const {
  if (m_warned) return false;
  m_warned = true;
  return true;
}

void TypeInfo::SetEnumName(int64_t value, std::string name) const {
  // The table is made with the first name, so types without enum names carry only a null pointer.
  if (!m_enumNames) m_enumNames = std::make_shared<EnumNames>();
  m_enumNames->names[value] = std::move(name);
}

const std::string* TypeInfo::EnumName(int64_t value) const {
  if (!m_enumNames) return nullptr;
  auto it = m_enumNames->names.find(value);
  return it == m_enumNames->names.end() ? nullptr : &it->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& cpp) {
  Registry& r = GetRegistry();
  {
    // The lock ends with this block because the constructor called below takes the same mutex,
    // which is not recursive.
    std::lock_guard lock(r.mutex);
    auto it = r.byCpp.find(std::type_index(cpp));
    if (it != r.byCpp.end()) return it->second;
  }
  const host::ClassDecl* decl = host::detail::FindClassDecl(cpp);
  if (!decl) return nullptr;
  // Registers itself and lives as long as every descriptor; a racing twin loses the emplace.
  new TypeInfo(*decl);
  std::lock_guard lock(r.mutex);
  return r.byCpp.at(std::type_index(cpp));
}

size_t TypeInfo::Count() {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  // Counts every descriptor constructed, including a twin that lost the emplace, so it can exceed
  // the number of map entries.
  return r.count;
}

}  // namespace host::lua
