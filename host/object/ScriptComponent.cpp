// Script components: frame-loop registration, routines and named timed steps.
#include "host/object/ScriptComponent.h"

#include <fmt/format.h>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/RoutineScheduler.h"
#include "host/object/TimerQueue.h"
#include "host/system/Log.h"

namespace host {

// Connects a script component to the current engine. Enabling registers it with the frame loop,
// and disabling or destroying it unregisters it. Routines go to the engine's scheduler; timed
// steps go to its timer queue by name only, and RunStep looks the function up in m_steps when the
// timer fires. Without a current engine, starting a routine fails with a logged error, and timer
// requests do nothing.
ScriptComponent::ScriptComponent() = default;

ScriptComponent::~ScriptComponent() {
  if (m_engine) m_engine->Unregister(this);
}

void ScriptComponent::HostAfterEnable() {
  if (Engine* e = Engine::Current()) e->Register(this);
}

void ScriptComponent::HostAfterDisable(bool objectDeactivating) {
  if (m_engine) m_engine->Unregister(this);
  // Disabling just the component leaves its routines running; timers are kept in both cases.
  if (objectDeactivating) StopAllRoutines();
}

void ScriptComponent::HostOnDestroyed() {
  if (m_engine) m_engine->Unregister(this);
  StopAllRoutines();
  CancelInvoke();
}

RoutineHandle ScriptComponent::StartRoutine(Routine routine) {
  Engine* e = Engine::Current();
  // On refusal the routine parameter still owns its frame and destroys it on return, so none of
  // the body runs.
  if (!e || IsDestroyed() || !GameObjectPtr()) {
    Log::Error(fmt::format(
        "Routine couldn't be started on {} of '{}': no running engine or the component is gone.",
        TypeName(), GetName()));
    return nullptr;
  }
  if (!GameObjectPtr()->ActiveInHierarchy()) {
    Log::Error(
        fmt::format("Routine couldn't be started because the object '{}' is inactive.", GetName()));
    return nullptr;
  }
  return e->Routines().Start(*this, std::move(routine));
}

void ScriptComponent::StopRoutine(const RoutineHandle& routine) {
  if (Engine* e = Engine::Current()) e->Routines().Stop(routine);
}

void ScriptComponent::StopAllRoutines() {
  if (Engine* e = Engine::Current()) e->Routines().StopAll(this);
}

void ScriptComponent::Invoke(std::string_view name, float delay) {
  // The negative rate marks a timer that fires once.
  InvokeRepeating(name, delay, -1);
}

void ScriptComponent::InvokeRepeating(std::string_view name, float delay, float rate) {
  Engine* e = Engine::Current();
  if (!e || IsDestroyed()) return;
  if (!HasStep(name)) {
    Log::Warning(
        fmt::format("Trying to invoke {}.{}: there is no step of that name.", TypeName(), name));
    return;
  }
  // A negative, NaN or infinite delay becomes 0, which is due at the next timer run.
  const double d = std::isfinite(delay) && delay > 0 ? delay : 0.0;
  // A negative rate becomes -1, a single firing; 0, NaN and positive infinity become 0, one firing
  // per timer run; 0.25 stays a quarter of a second.
  const double interval = rate < 0 ? -1.0 : (std::isfinite(rate) ? rate : 0.0);
  e->Timers().Add(*this, name, e->GetTime() + d, interval);
}

void ScriptComponent::CancelInvoke() {
  if (Engine* e = Engine::Current()) e->Timers().Cancel(this);
}

void ScriptComponent::CancelInvoke(std::string_view name) {
  // The timer queue takes an empty name as a match for every timer of the owner, so it must not
  // get through here.
  if (name.empty()) return;
  if (Engine* e = Engine::Current()) e->Timers().Cancel(this, name);
}

bool ScriptComponent::IsInvoking() const {
  Engine* e = Engine::Current();
  return e && e->Timers().IsPending(this);
}

bool ScriptComponent::IsInvoking(std::string_view name) const {
  Engine* e = Engine::Current();
  return e && !name.empty() && e->Timers().IsPending(this, name);
}

void ScriptComponent::RegisterStep(std::string name, std::function<void()> step) {
  for (auto& s : m_steps) {
    if (s.first == name) {
      s.second = std::move(step);
      return;
    }
  }
  m_steps.emplace_back(std::move(name), std::move(step));
}

bool ScriptComponent::HasStep(std::string_view name) const {
  for (const auto& s : m_steps)
    if (s.first == name) return true;
  return false;
}

bool ScriptComponent::RunStep(std::string_view name) {
  for (const auto& s : m_steps) {
    if (s.first == name) {
      // A copy: the step may re-register itself.
      std::function<void()> fn = s.second;
      // A name registered with an empty function still counts as found, though nothing is called.
      if (fn) fn();
      return true;
    }
  }
  return false;
}

}  // namespace host
