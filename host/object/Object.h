// Root of every engine object: a name, a never-reused instance id and a destroyed flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Declares a class's registered full type name ("HostEngine.Transform", "KVL.GameMain"): the
// static kTypeName and the TypeName() override. Every registered component type uses it; the
// access level after it is public.
#define KVL_HOST_TYPE(fullName)                      \
 public:                                             \
  static constexpr const char* kTypeName = fullName; \
  std::string TypeName() const override {            \
    return kTypeName;                                \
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

}  // namespace host
