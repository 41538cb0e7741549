// Root of every engine object: a name, a never-reused instance id and a destroyed flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// The one declaration of an engine class: its full type name ("HostEngine.Transform"), the
// declared base (the nearest ancestor that is itself declared; host::Object for the roots), and
// a self marker, so a subclass without its own declaration is not taken for declared. The type
// registry and the script runtime both read it; a component class declared with HOST_CLASS is
// registered for content at static initialisation, its base first. The access level after it
// is public.
//
//   class Spinner : public host::ScriptComponent {
//     HOST_CLASS(Spinner, host::ScriptComponent, "Game.Spinner")
//     ...
//   };
//
// HOST_CLASS_MANUAL declares the same without registering: for classes that are registered by
// hand (test doubles under a contested name, or ones that must stay unknown to content).
#define HOST_CLASS_MANUAL(T, BASE, fullName)         \
 public:                                             \
  using HostDeclaredSelf = T;                        \
  using HostBase = BASE;                             \
  static constexpr const char* kTypeName = fullName; \
  std::string TypeName() const override {            \
    return kTypeName;                                \
  }

#define HOST_CLASS(T, BASE, fullName)  \
  HOST_CLASS_MANUAL(T, BASE, fullName) \
  static void HostRegisterClass();     \
  static inline const bool kHostClassDeclared = ::host::detail::DeclareClass<T>();

// The registration itself is compiled once, in the layer's Classes.cpp, rather than in every file
// that includes the class: it instantiates the field codecs. A class missing there fails to link.
#define HOST_CLASS_DEFINE(T)                        \
  void T::HostRegisterClass() {                     \
    ::host::detail::RegisterDeclaredComponent<T>(); \
  }

namespace host {

class Engine;

// Engine objects live in shared pointers. Destroying one marks it and detaches it; the
// allocation stays as a tombstone while handles exist, and IsNull() tests true through them.
class Object : public std::enable_shared_from_this<Object> {
 public:
  static constexpr const char* kTypeName = "HostEngine.Object";

  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Components answer with their object's name, as the engine does.
  virtual const std::string& GetName() const { return m_name; }
  virtual void SetName(std::string name) { m_name = std::move(name); }
  int64_t GetInstanceID() const { return m_instanceId; }
  bool IsDestroyed() const { return m_destroyed; }

  // Full type name as the type registry knows it (namespace-qualified, dots).
  virtual std::string TypeName() const { return kTypeName; }

  // "null or destroyed", the test every engine-object handle supports.
  static bool IsNull(const Object* o) { return o == nullptr || o->m_destroyed; }
  static bool IsNull(const std::shared_ptr<Object>& o) { return IsNull(o.get()); }
  template <class T>
  static bool IsNull(const std::shared_ptr<T>& o) {
    return IsNull(static_cast<const Object*>(o.get()));
  }

  // Destroys at the end of the current frame, or after delaySeconds of scaled time. Scene
  // objects take their children and components with them. Without a running engine the
  // object goes at once.
  static void Destroy(const std::shared_ptr<Object>& o, float delaySeconds = 0);
  // Destroys now: disable and destroy hooks run before this returns.
  static void DestroyImmediate(const std::shared_ptr<Object>& o);
  // Moves a root scene object (or a component's object) into the scene that survives loads.
  static void DontDestroyOnLoad(const std::shared_ptr<Object>& o);

  template <class T = Object>
  std::shared_ptr<T> SharedAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  template <class T = Object>
  std::shared_ptr<const T> SharedAs() const {
    return std::static_pointer_cast<const T>(shared_from_this());
  }

 protected:
  // Called once by the destroy path; subclasses detach here and must call the base.
  virtual void OnMarkDestroyed() {}
  void MarkDestroyed();
  // The destroy path of the concrete kind; plain objects are only marked.
  virtual void DestroyNow() { MarkDestroyed(); }
  friend class Engine;
  friend class DestroyQueue;
  friend class GameObject;
  friend class Component;

 private:
  std::string m_name;
  int64_t m_instanceId;
  bool m_destroyed = false;
};

using ObjectPtr = std::shared_ptr<Object>;

// What a declaration tells the script runtime, which this layer does not see: looked up by C++
// type when an object is pushed through a base pointer.
struct ClassDecl {
  const std::type_info* cpp = nullptr;
  const char* name = nullptr;
  const std::type_info* base = nullptr;
  void* (*upcast)(void*) = nullptr;  // a pointer to the class to one to its declared base
  bool component = false;            // registered with the type registry as well
};

// True for a class that carries its own HOST_CLASS (or HOST_CLASS_MANUAL) declaration.
template <class T>
concept DeclaredClass = requires {
  typename T::HostDeclaredSelf;
  typename T::HostBase;
}
&&std::is_same_v<typename T::HostDeclaredSelf, T>;

namespace detail {

// Safe during static initialisation: the table is a function-local static.
void AddClassDecl(const ClassDecl& decl);
const ClassDecl* FindClassDecl(const std::type_info& cpp);
// Every class declared with HOST_CLASS in the program, in no particular order.
std::vector<const ClassDecl*> AllClassDecls();

// Defined with the type registry (host/object/TypeRegistry.h); a no-op for classes that are not
// components.
template <class T>
void RegisterDeclaredComponent();

template <class T>
bool DeclareClass() {
  using Base = typename T::HostBase;
  static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                "the declared base must be a real base of the class");
  constexpr bool component = requires {
    typename T::HostComponentRoot;
  };
  AddClassDecl({&typeid(T), T::kTypeName, &typeid(Base),
                [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); },
                component});
  if constexpr (component) T::HostRegisterClass();
  return true;
}

}  // namespace detail

}  // namespace host
