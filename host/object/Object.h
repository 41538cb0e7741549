// Root of every engine object: a name, a never-reused instance id and a destroyed flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace host {

// Engine objects live in shared pointers. Destroying one marks it and detaches it; the
// allocation stays as a tombstone while handles exist, and IsNull() tests true through them.
class Object : public std::enable_shared_from_this<Object> {
public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& GetName() const { return m_name; }
  virtual void SetName(std::string name) { m_name = std::move(name); }
  int64_t GetInstanceID() const { return m_instanceId; }
  bool IsDestroyed() const { return m_destroyed; }

  // Full type name as the type registry knows it (namespace-qualified, dots).
  virtual std::string TypeName() const { return "HostEngine.Object"; }

  // "null or destroyed", the test every engine-object handle supports.
  static bool IsNull(const Object* o) { return o == nullptr || o->m_destroyed; }
  static bool IsNull(const std::shared_ptr<Object>& o) { return IsNull(o.get()); }
  template <class T>
  static bool IsNull(const std::shared_ptr<T>& o) {
    return IsNull(static_cast<const Object*>(o.get()));
  }

protected:
  // Called once by the destroy path; subclasses detach here and must call the base.
  virtual void OnMarkDestroyed() {}
  void MarkDestroyed();
  friend class Engine;
  friend class DestroyQueue;

private:
  std::string m_name;
  int64_t m_instanceId;
  bool m_destroyed = false;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace host
