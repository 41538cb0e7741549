// Base of game components: per-frame hooks, routines and timed steps by name.
//
// Hooks and their order for one component: Awake (creation), OnEnable, Start (once, in the
// first frame after it became enabled, before its first Update), then every frame
// FixedUpdate (per fixed step), Update, LateUpdate; OnDisable when disabled or deactivated;
// OnDestroy when destroyed. Objects are updated in the order their components were enabled.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/object/Component.h"
#include "host/object/Routine.h"

namespace host {

class Engine;

class ScriptComponent : public Behaviour {
  HOST_CLASS(ScriptComponent, Behaviour, "HostEngine.ScriptComponent")

 public:
  ScriptComponent();
  ~ScriptComponent() override;

  // Runs the routine at once up to its first wait. Refused (null, error logged) without a
  // running engine, on a destroyed component, or when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // Calls the step registered under name after delay seconds of scaled time (a delay of 0
  // means the next timer step, never inside this call). Repeating steps fire every rate
  // seconds; when frames are longer than the rate, a step fires as often as it fell due (at
  // most 1000 times per frame), and a rate <= 0 fires once per frame. Timers survive
  // disabling and deactivation and end with CancelInvoke or destruction.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // Named steps for Invoke; a later registration under the same name replaces the earlier.
  void RegisterStep(std::string name, std::function<void()> step);
  virtual bool HasStep(std::string_view name) const;
  // Runs the step; false when there is none of that name.
  virtual bool RunStep(std::string_view name);

  bool HasStarted() const { return m_started; }

 protected:
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}

  void HostAfterEnable() override;
  void HostAfterDisable(bool objectDeactivating) override;
  void HostOnDestroyed() override;

 private:
  friend class Engine;

  Engine* m_engine = nullptr;  // set while registered with the frame loop
  int m_liveIndex = -1;
  bool m_started = false;
  bool m_startQueued = false;
  std::vector<std::pair<std::string, std::function<void()>>> m_steps;
};

}  // namespace host
