// Component lifecycle: Awake, enable, disable and destroy as the object's state changes.
#include "host/object/Component.h"

#include <fmt/format.h>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

namespace host {

// Takes a component through its life: Activate runs Awake once and then OnEnable, and DestroyNow
// runs OnDisable and OnDestroy before detaching it from its object. Flags record which hooks have
// run, so repeated or nested calls do not run them twice. The script hooks go through CallGuarded,
// which hands a throw to ReportHookException and lets the remaining steps go on. Name and lookups
// are forwarded to the owner while there is one.
void ReportHookException(const Object& where, std::string_view hook, std::string_view what) {
  Log::Error(
      fmt::format("{} of {} on '{}' threw: {}", hook, where.TypeName(), where.GetName(), what));
}

Component::Component() = default;
Component::~Component() = default;

std::shared_ptr<GameObject> Component::GetGameObject() const {
  return m_owner ? m_owner->SharedAs<GameObject>() : nullptr;
}

std::shared_ptr<Transform> Component::GetTransform() const {
  return m_owner ? m_owner->GetTransform() : nullptr;
}

Transform* Component::TransformPtr() const {
  return m_owner ? m_owner->TransformPtr() : nullptr;
}

const std::string& Component::GetName() const {
  return m_owner ? m_owner->GetName() : Object::GetName();
}

void Component::SetName(std::string name) {
  if (m_owner)
    m_owner->SetName(std::move(name));
  else
    Object::SetName(std::move(name));
}

std::shared_ptr<Component> Component::GetComponent(std::string_view typeName) const {
  return m_owner ? m_owner->GetComponent(typeName) : nullptr;
}

void Component::Activate() {
  if (IsDestroyed() || !m_owner || m_batched || !m_owner->ActiveInHierarchy()) return;
  if (!m_awakeCalled) {
    // Set before the hook, so an Awake that leads back into Activate does not run a second time.
    m_awakeCalled = true;
    CallGuarded(*this, "Awake", [this] { Awake(); });
    // Awake may have destroyed or deactivated the object.
    if (IsDestroyed() || !m_owner || !m_owner->ActiveInHierarchy()) return;
  }
  // Awake may have switched the component off and on again, in which case OnEnable has already run
  // and must not repeat.
  if (EnabledSelf() && !m_enableNotified) NotifyEnable();
}

void Component::NotifyEnable() {
  m_enableNotified = true;
  // Registered before the hook runs, so a hook that disables the component unregisters it.
  HostAfterEnable();
  CallGuarded(*this, "OnEnable", [this] { OnEnable(); });
}

void Component::NotifyDisable(bool objectDeactivating) {
  if (!m_enableNotified) return;
  // Cleared before the hook, so an OnDisable that disables the component again returns at the
  // check above.
  m_enableNotified = false;
  CallGuarded(*this, "OnDisable", [this] { OnDisable(); });
  HostAfterDisable(objectDeactivating);
}

void Component::NotifyDestroy() {
  if (m_destroyCalled) return;
  m_destroyCalled = true;
  // A component that never awoke has nothing to undo, so it gets no OnDestroy.
  if (m_awakeCalled) CallGuarded(*this, "OnDestroy", [this] { OnDestroy(); });
}

void Component::DestroyNow() {
  if (IsDestroyed()) return;
  // A transform can go only as part of its object's own destruction, when m_destroying is set.
  if (dynamic_cast<Transform*>(this) && m_owner && !m_owner->m_destroying) {
    Log::Error(fmt::format(
        "Destroying the transform of '{}' is not permitted; destroy the object instead.",
        GetName()));
    return;
  }
  // Keeps this component alive until the function returns, even if a hook or RemoveComponent drops
  // the last other reference.
  auto keep = shared_from_this();
  if (Engine* e = Engine::Current()) e->KeepUntilFrameEnd(keep);
  NotifyDisable(true);
  NotifyDestroy();
  HostOnDestroyed();
  // Reference fields are cleared only after the hooks, which may still need them.
  ClearReferenceFields(*this);
  GameObject* owner = m_owner;
  MarkDestroyed();
  if (owner) owner->RemoveComponent(this);
}

void Component::OnMarkDestroyed() {}

void Behaviour::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // Here only the flag changes; a later Activate reads it through EnabledSelf.
  if (IsDestroyed() || !GameObjectPtr() || m_batched) return;
  if (enabled)
    Activate();
  else
    NotifyDisable(false);
}

bool Behaviour::IsActiveAndEnabled() const {
  return !IsDestroyed() && m_enabled && GameObjectPtr() && GameObjectPtr()->ActiveInHierarchy();
}

}  // namespace host
