// Runtime descriptors of framework types: full names, kind flags, a factory and safe casts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace QuarnFramework {

// The dotted full name of a C++ type: namespaces and nesting joined by ".".
std::string FullTypeNameOf(const std::type_info& info);

// Framework interfaces name themselves: `using InterfaceType = IEventManager;`. A derived class
// inherits the alias, but it then names another type, so only the interface itself passes.
template <class T>
concept HasInterfaceAlias = requires {
  typename T::InterfaceType;
};
template <class T>
constexpr bool IsFrameworkInterface() {
  if constexpr (HasInterfaceAlias<T>) return std::is_same_v<typename T::InterfaceType, T>;
  return false;
}

class Type {
 public:
  using Factory = std::function<std::shared_ptr<void>()>;
  // Whether the described type converts to target; when it does and object is not null, *out
  // receives object (a pointer to the described type) seen as target.
  using Caster = bool (*)(std::type_index target, void* object, void** out);

  Type(std::type_index id, std::string fullName, bool isInterface, bool isAbstract, bool isClass,
       Factory factory, Caster caster);

  const std::string& FullName() const { return m_fullName; }
  // The last segment of the full name.
  const std::string& Name() const { return m_name; }
  // Everything before the last segment; empty for a type at global scope.
  const std::string& Namespace() const { return m_namespace; }
  bool IsInterface() const { return m_isInterface; }
  bool IsAbstract() const { return m_isAbstract; }
  bool IsClass() const { return m_isClass; }
  bool CanCreate() const { return static_cast<bool>(m_factory); }
  std::type_index Id() const { return m_id; }

  template <class I>
  bool Is() const {
    return Is(std::type_index(typeid(I)));
  }
  bool Is(std::type_index target) const {
    void* ignored = nullptr;
    return m_caster && m_caster(target, nullptr, &ignored);
  }

  // A new instance seen as I; null when the type cannot be created or is not an I.
  template <class I>
  std::shared_ptr<I> CreateInstance() const {
    if (!m_factory || !Is<I>()) return nullptr;
    std::shared_ptr<void> object = m_factory();
    if (!object) return nullptr;
    void* asI = nullptr;
    m_caster(std::type_index(typeid(I)), object.get(), &asI);
    return std::shared_ptr<I>(object, static_cast<I*>(asI));
  }

  bool operator==(const Type& other) const { return m_id == other.m_id; }

  // The descriptor of T that converts to each of Bases (and to T). Each base list gives its own
  // descriptor; all descriptors of one T compare equal.
  template <class T, class... Bases>
  static const Type& Of();

 private:
  std::type_index m_id;
  std::string m_fullName;
  std::string m_name;
  std::string m_namespace;
  bool m_isInterface;
  bool m_isAbstract;
  bool m_isClass;
  Factory m_factory;
  Caster m_caster;
};

namespace TypeDetail {
template <class T, class... Bases>
bool CastTo(std::type_index target, void* object, void** out) {
  T* self = static_cast<T*>(object);
  if (target == std::type_index(typeid(T))) {
    *out = self;
    return true;
  }
  bool found = false;
  ((!found && target == std::type_index(typeid(Bases))
        ? (found = true, *out = self ? static_cast<void*>(static_cast<Bases*>(self)) : nullptr)
        : nullptr),
   ...);
  return found;
}
}  // namespace TypeDetail

template <class T, class... Bases>
const Type& Type::Of() {
  static_assert((std::is_base_of_v<Bases, T> && ...), "every listed base must be a base of T");
  static const Type type = [] {
    Factory factory;
    if constexpr (std::is_class_v<T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
      factory = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    Caster caster = nullptr;
    if constexpr (std::is_class_v<T>) caster = &TypeDetail::CastTo<T, Bases...>;
    return Type(std::type_index(typeid(T)), FullTypeNameOf(typeid(T)), IsFrameworkInterface<T>(),
                std::is_abstract_v<T>, std::is_class_v<T>, std::move(factory), caster);
  }();
  return type;
}

}  // namespace QuarnFramework
