// Unstarted and running host routines in scripts.
#include "host/lua/Routines.h"

#include "host/lua/ClassBuilder.h"
#include "host/object/Engine.h"
#include "host/object/RoutineScheduler.h"

namespace host::lua {

// Starts and stops host routines for scripts and registers the two classes that represent them.
// StartPending moves the routine out of its script value and runs it on the component that made
// it, while StopRunning acts on the handle of a running one. LiveOwner locks the owner only while
// checking it, so the pointer it returns keeps nothing alive.
host::ScriptComponent* PendingRoutine::LiveOwner() const {
  auto keep = ownerRef.lock();
  if (!keep || keep->IsDestroyed()) return nullptr;
  return owner;
}

host::RoutineHandle StartPending(lua_State* L, int idx, host::ScriptComponent* fallback) {
  auto* p = static_cast<PendingRoutine*>(ReadObject(L, idx, TypeOf<PendingRoutine>(), nullptr));
  if (!p) detail::ThrowArg(L, idx, TypeOf<PendingRoutine>().Name());
  if (!p->routine) throw ScriptError("the routine was already started");
  // A routine whose owner is gone does not move to the fallback; only one made without an owner
  // does.
  host::ScriptComponent* on = p->owner ? p->LiveOwner() : fallback;
  if (!on) {
    throw ScriptError(p->owner ? "the routine's component is gone"
                               : "no component to run the routine on");
  }
  host::Routine r = std::move(*p->routine);
  // A moved-from optional still has a value, so this reset is what marks the routine as started. A
  // start that fails below has used it up too.
  p->routine.reset();
  host::RoutineHandle h = on->StartRoutine(std::move(r));
  if (!h) throw ScriptError("the routine could not be started");
  return h;
}

void StopRunning(lua_State* L, int idx) {
  std::shared_ptr<host::RoutineState> h = Arg<std::shared_ptr<host::RoutineState>>::Read(L, idx);
  if (!h) return;
  if (host::Engine* e = host::Engine::Current()) e->Routines().Stop(h);
}

namespace {
bool Started(const PendingRoutine& p) {
  return p.IsStarted();
}
bool Done(const host::RoutineState& s) {
  return s.IsDone();
}
bool Stopped(const host::RoutineState& s) {
  return s.IsStopped();
}
bool Over(const host::RoutineState& s) {
  return s.IsOver();
}
}  // namespace

void RegisterRoutineTypes(Registrar& r) {
  r.BeginModule("HostEngine");
  r.Class<PendingRoutine>("Routine").Property<&Started>("isStarted").End();
  r.Class<host::RoutineState>("Coroutine")
      .Property<&Done>("isDone")
      .Property<&Stopped>("isStopped")
      .Property<&Over>("isOver")
      .End();
  r.EndModule();
}

}  // namespace host::lua
