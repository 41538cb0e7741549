// Type descriptors: one per C++ type that crosses into Lua, bound or not, with its real base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "host/object/Object.h"

struct lua_State;

namespace host::lua {

enum class TypeKind : uint8_t {
  Root,          // the runtime's root object type
  Plain,         // any class that is not an engine object
  EngineObject,  // derives from host::Object: engine equality, destroyed objects read as nil
  Value,         // copied on every push, no base
  Enum,          // crosses as an enumeration object
  Delegate,      // crosses as a delegate object
  Array,         // crosses as an array object
  Runtime        // primitives and runtime values (numbers, text, references)
};

class TypeInfo;
class Function;
class Table;
struct InvocationList;
using DelegateList = std::shared_ptr<const InvocationList>;

// Per delegate type: how a script function becomes a delegate, how overload tests judge a value,
// and how a delegate is pushed. The defaults come with the type; a delegate registry may replace
// them.
struct DelegateHooks {
  DelegateList (*create)(lua_State* L, const TypeInfo& type, const Function& fn, const Table& self,
                         bool withSelf) = nullptr;
  bool (*test)(lua_State* L, int idx, const TypeInfo& type) = nullptr;
  void (*push)(lua_State* L, const TypeInfo& type, const DelegateList& list) = nullptr;
  // Makes a fresh bridge around the function (no reuse); used by the default create hook.
  DelegateList (*bridge)(const Function& fn, const Table& self, bool withSelf) = nullptr;
  DelegateList noop;  // the type's shared do-nothing delegate
};

struct ValueOps {
  size_t size;
  size_t align;
  void (*copyConstruct)(void* dst, const void* src);
  void (*copyAssign)(void* dst, const void* src);
  void (*destroy)(void* p);
};

// The runtime's root object type: the base of every class that names no other.
struct RootObject {};

// Specialised once per type by the HOST_LUA_* macros below. A class declared with HOST_CLASS
// (host/object/Object.h) needs none: its name and base come from that declaration, and a
// HOST_LUA_CLASS for it is an override of what scripts see.
template <class T>
struct TypeDecl;

template <host::DeclaredClass T>
struct TypeDecl<T> {
  using Base = typename T::HostBase;
  static constexpr TypeKind kKind = TypeKind::EngineObject;
  static constexpr bool kFromClassDecl = true;
  static std::string Name() { return T::kTypeName; }
  static void Init(TypeInfo&) {}
};

class TypeInfo {
 public:
  using BaseFn = const TypeInfo* (*)();
  using UpcastFn = void* (*)(void*);

  TypeInfo(std::string name, TypeKind kind, const std::type_info& cpp, BaseFn base, UpcastFn upcast,
           const ValueOps* value);
  // A class known only by its declaration: the base is found by C++ type when first asked.
  explicit TypeInfo(const host::ClassDecl& decl);
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  const std::string& Name() const { return m_name; }
  TypeKind Kind() const { return m_kind; }
  size_t Index() const { return m_index; }
  const std::type_info& CppType() const { return *m_cpp; }
  const ValueOps* Value() const { return m_value; }
  bool IsObjectKind() const {
    return m_kind == TypeKind::Plain || m_kind == TypeKind::EngineObject ||
           m_kind == TypeKind::Root;
  }

  // Resolved on first use, so a class may be declared before its base.
  const TypeInfo* Base() const;
  bool IsA(const TypeInfo& other) const;
  // Converts a pointer to this type into a pointer to `to` (this type or an ancestor);
  // nullptr when `to` is not in the chain.
  void* Cast(void* p, const TypeInfo& to) const;

  // True the first time only: the push-as warning is written once per type and process.
  bool TakeWarning() const;

  DelegateHooks& Hooks() const { return *m_hooks; }

  void SetEnumName(int64_t value, std::string name) const;
  const std::string* EnumName(int64_t value) const;

  // Registered descriptors first, then classes declared with HOST_CLASS (made on first ask).
  static const TypeInfo* Find(const std::type_info& cpp);
  static size_t Count();

 private:
  struct EnumNames;
  std::string m_name;
  TypeKind m_kind;
  const std::type_info* m_cpp;
  BaseFn m_baseFn;
  const std::type_info* m_baseCpp = nullptr;
  UpcastFn m_upcast;
  const ValueOps* m_value;
  size_t m_index;
  mutable const TypeInfo* m_base = nullptr;
  mutable bool m_baseResolved = false;
  mutable bool m_warned = false;
  std::unique_ptr<DelegateHooks> m_hooks;
  mutable std::shared_ptr<EnumNames> m_enumNames;
};

template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class T>
constexpr TypeKind DefaultKind() {
  if constexpr (std::is_base_of_v<host::Object, T>) {
    return TypeKind::EngineObject;
  } else {
    return TypeKind::Plain;
  }
}

template <class T>
const ValueOps* ValueOpsOf() {
  static_assert(alignof(T) <= 8, "value types stored in userdata need at most 8-byte alignment");
  static const ValueOps ops{
      sizeof(T), alignof(T), [](void* d, const void* s) { new (d) T(*static_cast<const T*>(s)); },
      [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); },
      [](void* p) { static_cast<T*>(p)->~T(); }};
  return &ops;
}

template <class T>
const TypeInfo* BaseOf() {
  using B = typename TypeDecl<T>::Base;
  if constexpr (!std::is_void_v<B>) {
    return &TypeOf<B>();
  } else if constexpr (TypeDecl<T>::kKind == TypeKind::Plain ||
                       TypeDecl<T>::kKind == TypeKind::EngineObject) {
    return &TypeOf<RootObject>();
  } else {
    return nullptr;
  }
}

template <class T>
void* UpcastOf(void* p) {
  using B = typename TypeDecl<T>::Base;
  if constexpr (!std::is_void_v<B>) {
    return static_cast<B*>(static_cast<T*>(p));
  } else {
    return p;
  }
}

template <class T>
bool AutoRegister() {
  (void)TypeOf<T>();
  return true;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  using D = TypeDecl<std::remove_cv_t<T>>;
  static const TypeInfo* info = []() -> const TypeInfo* {
    // A declared class may already be known through its declaration (an object pushed through
    // a base pointer); both paths must give the one descriptor.
    if constexpr (requires { D::kFromClassDecl; })
      if (const TypeInfo* known = TypeInfo::Find(typeid(T))) return known;
    const ValueOps* ops = nullptr;
    if constexpr (D::kKind == TypeKind::Value) ops = detail::ValueOpsOf<T>();
    auto* t = new TypeInfo(D::Name(), D::kKind, typeid(T), &detail::BaseOf<std::remove_cv_t<T>>,
                           &detail::UpcastOf<std::remove_cv_t<T>>, ops);
    D::Init(*t);
    return t;
  }();
  return *info;
}

}  // namespace host::lua

// Declarations, at global scope, once per type (next to the class or in its binding header).
// The start-up registration is compiled once, by HOST_LUA_TYPE_DEFINE(T) in a source file of the
// layer that owns the declaration, rather than as an initialiser in every file that includes it.
// Each includer keeps an address of it, so a declaration lacking its definition fails to link
// (and pulls the defining object into the link) instead of leaving the type unregistered.
#define HOST_LUA_TYPE_DECL_(T, NAME, BASE, KIND, INIT)                                \
  template <>                                                                         \
  struct host::lua::TypeDecl<T> {                                                     \
    using Base = BASE;                                                                \
    static constexpr ::host::lua::TypeKind kKind = KIND;                              \
    static std::string Name() { return NAME; }                                        \
    static void Init([[maybe_unused]] ::host::lua::TypeInfo& info) { INIT; }          \
    static const bool kAutoRegistered;                                                \
    [[gnu::used]] static constexpr const bool* kAutoRegisteredRef = &kAutoRegistered; \
  };

// One line per declared type, in one source file only.
#define HOST_LUA_TYPE_DEFINE(T) \
  const bool host::lua::TypeDecl<T>::kAutoRegistered = ::host::lua::detail::AutoRegister<T>();

// A class with its real base (void: the root object type).
#define HOST_LUA_CLASS(T, NAME, BASE) \
  HOST_LUA_TYPE_DECL_(T, NAME, BASE, ::host::lua::detail::DefaultKind<T>(), (void)0)
#define HOST_LUA_VALUE(T, NAME) \
  HOST_LUA_TYPE_DECL_(T, NAME, void, ::host::lua::TypeKind::Value, (void)0)
#define HOST_LUA_ENUM(T, NAME) \
  HOST_LUA_TYPE_DECL_(T, NAME, void, ::host::lua::TypeKind::Enum, (void)0)
#define HOST_LUA_RUNTIME_TYPE(T, NAME) \
  HOST_LUA_TYPE_DECL_(T, NAME, void, ::host::lua::TypeKind::Runtime, (void)0)

HOST_LUA_TYPE_DECL_(host::lua::RootObject, "HostLua.Object", void, ::host::lua::TypeKind::Root,
                    (void)0)
HOST_LUA_CLASS(host::Object, "HostEngine.Object", void)
