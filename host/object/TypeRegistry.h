// Registry of component and helper types by full and short name, with each component type's
// editor fields declared once, so that scenes and templates can set them and cloning can
// copy them.
//
//   class Spinner : public host::ScriptComponent {
//     HOST_CLASS(Spinner, host::ScriptComponent, "Game.Spinner")
//   public:
//     float speed = 90;
//     std::shared_ptr<host::Transform> target;
//     static void DeclareFields(host::FieldBuilder<Spinner>& f) {
//       f.Field("speed", &Spinner::speed).Field("target", &Spinner::target);
//     }
//   };
//
// Field values travel as JSON: bool, integer, number, string; vectors as arrays of numbers
// ([x, y, z]; objects {"x":..} are accepted too), colours [r, g, b, a] (alpha optional),
// quaternions [x, y, z, w], lists as arrays. Reference fields (a shared pointer to an engine
// object, or a vector of them) are read and written as object handles instead.
// A component class declared with HOST_CLASS (host/object/Object.h) registers itself at static
// initialisation; the static libraries are linked whole, so no declaration is dropped.
// RegisterComponent stays for classes declared with HOST_CLASS_MANUAL and for extra names.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "host/object/FieldCodec.h"
#include "host/object/GameObject.h"

namespace host {

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  FieldKind elementKind = FieldKind::Int;  // for List
  std::string refType;                     // for references: full type name of the target

  std::function<nlohmann::json(const Component&)> getValue;
  std::function<bool(Component&, const nlohmann::json&, std::string& error)> setValue;
  std::function<std::vector<ObjectPtr>(const Component&)> getRefs;
  std::function<bool(Component&, const std::vector<ObjectPtr>&, std::string& error)> setRefs;
  std::function<bool(const Object&)> accepts;

  bool IsReference() const {
    return kind == FieldKind::ObjectRef ||
           (kind == FieldKind::List && elementKind == FieldKind::ObjectRef);
  }
  // What a reference to target means for this field: the target itself when it fits, else
  // the fitting component on the target's object (or the object of a target component);
  // null when nothing fits.
  ObjectPtr Adapt(const ObjectPtr& target) const;
};

template <class T>
class FieldBuilder {
 public:
  explicit FieldBuilder(std::vector<FieldInfo>& out) : m_out(out) {}

  template <class M, class C>
  FieldBuilder& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the type or a base");
    return Property(
        std::move(name), [member](const T& c) -> const M& { return c.*member; },
        [member](T& c, M v) { c.*member = std::move(v); });
  }

  // getter(const T&) -> value, setter(T&, value); member function pointers work too.
  template <class G, class S>
  FieldBuilder& Property(std::string name, G getter, S setter) {
    using V = std::decay_t<std::invoke_result_t<G, const T&>>;
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (RefTraits<V>::kIsRef) {
      using Target = typename RefTraits<V>::Target;
      f.kind = RefTraits<V>::kIsList ? FieldKind::List : FieldKind::ObjectRef;
      f.elementKind = FieldKind::ObjectRef;
      f.refType = Target::kTypeName;
      f.accepts = [](const Object& o) {
        if constexpr (std::is_same_v<Target, Object>)
          return true;
        else
          return dynamic_cast<const Target*>(&o) != nullptr;
      };
      f.getRefs = [getter](const Component& c) {
        return RefTraits<V>::ToList(std::invoke(getter, static_cast<const T&>(c)));
      };
      f.setRefs = [setter](Component& c, const std::vector<ObjectPtr>& refs, std::string& error) {
        V v;
        if (!RefTraits<V>::FromList(refs, v, error)) return false;
        std::invoke(setter, static_cast<T&>(c), std::move(v));
        return true;
      };
    } else {
      f.kind = FieldCodec<V>::kKind;
      if constexpr (FieldCodec<V>::kKind == FieldKind::List)
        f.elementKind = FieldCodec<V>::kElementKind;
      f.getValue = [getter](const Component& c) {
        return FieldCodec<V>::Encode(std::invoke(getter, static_cast<const T&>(c)));
      };
      f.setValue = [setter](Component& c, const nlohmann::json& j, std::string& error) {
        V v{};
        if (!FieldCodec<V>::Decode(j, v, error)) return false;
        std::invoke(setter, static_cast<T&>(c), std::move(v));
        return true;
      };
    }
    m_out.push_back(std::move(f));
    return *this;
  }

 private:
  std::vector<FieldInfo>& m_out;
};

// A class that names itself in `using NotCreatableByName = Self;` (subclasses do not inherit it).
template <class T>
concept NotCreatableByName = requires {
  typename T::NotCreatableByName;
}
&&std::is_same_v<typename T::NotCreatableByName, T>;

struct ComponentType {
  std::string fullName;
  std::string shortName;
  const ComponentType* base = nullptr;
  std::type_index cppType = typeid(void);
  // Empty for abstract types and transforms (which objects own from birth).
  std::function<std::shared_ptr<Component>()> create;
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;  // declared by this type itself

  // Base types' fields first.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view name) const;
  bool IsA(const ComponentType* other) const;
};

struct HelperType {
  std::string fullName;
  std::string shortName;
  std::type_index cppType = typeid(void);
  std::function<ObjectPtr()> create;
};

class TypeRegistry {
 public:
  // The process-wide registry; the host's own component types are registered on first use.
  static TypeRegistry& Instance();

  // The base a declared class registers under: its declared base, or the class itself for the
  // root of the component types.
  template <class T>
  struct DeclaredBaseOf {
    using type = void;
  };
  template <DeclaredClass T>
  struct DeclaredBaseOf<T> {
    using type = std::conditional_t<std::is_base_of_v<Component, typename T::HostBase>,
                                    typename T::HostBase, T>;
  };

  // Registers T (deriving from Base, registered first when it is declared). A repeated
  // registration of the same C++ type returns the existing entry; another type under a taken
  // name is refused (logged) and returns the existing entry as well. A class that names itself
  // in `using NotCreatableByName = Self;` is kept, like abstract ones, from creation by name.
  template <class T, class Base = typename DeclaredBaseOf<T>::type>
  ComponentType& RegisterComponent(std::string_view fullName = T::kTypeName) {
    static_assert(!std::is_void_v<Base>, "an undeclared class names its base");
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, Base>);
    if constexpr (!std::is_same_v<Base, T> && DeclaredClass<Base>) RegisterComponent<Base>();
    std::vector<FieldInfo> fields;
    if constexpr (requires(FieldBuilder<T> & b) { T::DeclareFields(b); }) {
      FieldBuilder<T> b(fields);
      T::DeclareFields(b);
    }
    std::function<std::shared_ptr<Component>()> create;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                  !std::is_base_of_v<Transform, T> && !NotCreatableByName<T>)
      create = [] { return std::make_shared<T>(); };
    return Add(
        std::string(fullName), T::kTypeName, Base::kTypeName, typeid(T), std::move(create),
        [](const Component& c) {
          if constexpr (std::is_same_v<T, Component>)
            return true;
          else
            return dynamic_cast<const T*>(&c) != nullptr;
        },
        std::move(fields));
  }

  // Full name first, then a short name that only one type has.
  const ComponentType* FindComponent(std::string_view name) const;
  const ComponentType* TypeOf(const Component& c) const { return FindExact(c.TypeName()); }
  // Null (with an error logged) for unknown or abstract types.
  std::shared_ptr<Component> CreateComponent(std::string_view name) const;
  std::vector<std::string> ComponentNames() const;

  template <class T>
  HelperType& RegisterHelper(std::string_view fullName) {
    static_assert(std::is_base_of_v<Object, T>, "helper types derive from host::Object");
    return AddHelper(std::string(fullName), typeid(T), [] { return std::make_shared<T>(); });
  }
  const HelperType* FindHelper(std::string_view name) const;
  // Null (with an error logged) for unknown names.
  ObjectPtr CreateHelper(std::string_view name) const;

 private:
  TypeRegistry();
  ComponentType& Add(std::string fullName, std::string_view declaredName, std::string_view baseName,
                     std::type_index cppType, std::function<std::shared_ptr<Component>()> create,
                     std::function<bool(const Component&)> isInstance,
                     std::vector<FieldInfo> fields);
  HelperType& AddHelper(std::string fullName, std::type_index cppType,
                        std::function<ObjectPtr()> create);
  const ComponentType* FindExact(std::string_view fullName) const;
  void RegisterHostTypes();

  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> m_components;
  std::map<std::string, std::vector<const ComponentType*>, std::less<>> m_byShort;
  std::map<std::string, std::unique_ptr<HelperType>, std::less<>> m_helpers;
  std::map<std::string, std::vector<const HelperType*>, std::less<>> m_helpersByShort;
};

// Empties every declared reference field. Destroyed components let go of what they point at,
// so references between components (which are shared pointers) never keep a cycle alive.
void ClearReferenceFields(Component& c);

// Copies every declared field of from onto to (same registered type). References found in
// remap are replaced by their mapped objects; the rest are kept as they are.
void CopyFields(const Component& from, Component& to,
                const std::map<const Object*, ObjectPtr>* remap);

template <class T>
void detail::RegisterDeclaredComponent() {
  if constexpr (requires { typename T::HostComponentRoot; })
    TypeRegistry::Instance().RegisterComponent<T>();
}

}  // namespace host
