// Components: parts attached to a scene object, and Behaviour, the kind that can be disabled.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/object/Object.h"

namespace host {

class GameObject;
class Transform;
template <class T>
class FieldBuilder;

class Component : public Object {
  HOST_CLASS(Component, Object, "HostEngine.Component")
  // Marks every component class for the registry (see detail::DeclareClass).
  using HostComponentRoot = Component;

 public:
  Component();
  ~Component() override;

  // Null once the object is gone (a component handle can outlive its object).
  std::shared_ptr<GameObject> GetGameObject() const;
  GameObject* GameObjectPtr() const { return m_owner; }
  std::shared_ptr<Transform> GetTransform() const;
  Transform* TransformPtr() const;

  const std::string& GetName() const override;
  void SetName(std::string name) override;

  // Lookups on the component's object, as the engine offers them on every component.
  template <class T>
  std::shared_ptr<T> GetComponent() const;
  std::shared_ptr<Component> GetComponent(std::string_view typeName) const;
  template <class T>
  std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;

  // True while the enable hook has run and the disable hook has not run since.
  bool IsLive() const { return m_enableNotified; }
  bool WasAwoken() const { return m_awakeCalled; }

 protected:
  // Lifecycle hooks, called by the object model with every exception contained and logged.
  // Awake: once, when the object is first active (at creation or AddComponent otherwise).
  virtual void Awake() {}
  // OnEnable / OnDisable: each time the component becomes / stops being enabled and active.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // OnDestroy: once, when destroyed, for components whose Awake ran.
  virtual void OnDestroy() {}

  // Engine-side bookkeeping around the hooks (frame-loop registration); not for game code.
  virtual void HostAfterEnable() {}
  virtual void HostAfterDisable(bool objectDeactivating) { (void)objectDeactivating; }
  virtual void HostOnDestroyed() {}
  // Enabled flag of behaviours; plain components are always enabled.
  virtual bool EnabledSelf() const { return true; }

  void DestroyNow() override;
  void OnMarkDestroyed() override;

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  friend class LifecycleBatch;

  // Runs Awake (once) and OnEnable as the component's state calls for.
  void Activate();
  void NotifyEnable();
  void NotifyDisable(bool objectDeactivating);
  void NotifyDestroy();

  GameObject* m_owner = nullptr;
  bool m_awakeCalled = false;
  bool m_enableNotified = false;
  bool m_destroyCalled = false;
  bool m_batched = false;  // waiting for the end of a LifecycleBatch
};

class Behaviour : public Component {
  HOST_CLASS(Behaviour, Component, "HostEngine.Behaviour")

 public:
  bool GetEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;
  static void DeclareFields(FieldBuilder<Behaviour>& f);

 protected:
  bool EnabledSelf() const override { return m_enabled; }

 private:
  bool m_enabled = true;
};

using ComponentPtr = std::shared_ptr<Component>;

// Runs a hook with exceptions contained: a throw is logged at error level with the hook, the
// component's type and its object's name, and the caller goes on.
void ReportHookException(const Object& where, std::string_view hook, std::string_view what);

template <class F>
inline void CallGuarded(const Object& where, std::string_view hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportHookException(where, hook, e.what());
  } catch (...) {
    ReportHookException(where, hook, "unknown exception");
  }
}

}  // namespace host

// Component's lookup templates are defined at the end of GameObject.h.
#include "host/object/GameObject.h"
