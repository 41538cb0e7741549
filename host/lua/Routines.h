// Host routines as script values. A member that returns a `host::Routine` hands the script an
// unstarted routine (`HostEngine.Routine`); starting it gives the handle of the running routine
// (`HostEngine.Coroutine`), which scripts can wait on or stop and hand back to C++.
#pragma once

#include <lua.hpp>

#include <memory>
#include <optional>

#include "host/lua/Arg.h"
#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"

namespace host::lua {

// An unstarted routine and the component it belongs to: a routine made by a component's member
// reads that component, so it must run on it and end with it.
struct PendingRoutine {
  std::optional<host::Routine> routine;
  std::weak_ptr<host::Object> ownerRef;
  host::ScriptComponent* owner = nullptr;
  // The owner while it is alive, else null.
  host::ScriptComponent* LiveOwner() const;
  bool IsStarted() const { return !routine.has_value(); }
};

// Starts the pending routine at idx on its owner, or on `fallback` when it has none. Raises a
// script error for a routine already started, a gone owner or no component to run on.
host::RoutineHandle StartPending(lua_State* L, int idx, host::ScriptComponent* fallback);
// Stops the running routine at idx (a Coroutine handle); nil does nothing.
void StopRunning(lua_State* L, int idx);

// The classes of both, in the engine module; part of the state's base types.
class Registrar;
void RegisterRoutineTypes(Registrar& r);

}  // namespace host::lua

HOST_LUA_CLASS(host::lua::PendingRoutine, "HostEngine.Routine", void)
HOST_LUA_CLASS(host::RoutineState, "HostEngine.Coroutine", void)

namespace host::lua {

template <>
struct Arg<host::Routine> {
  static const TypeInfo& Type() { return TypeOf<PendingRoutine>(); }
  static bool Test(lua_State* L, int i) { return TestObject(L, i, Type()); }
  // Takes the routine out of its script value: a routine runs once.
  static host::Routine Read(lua_State* L, int i) {
    auto* p = static_cast<PendingRoutine*>(ReadObject(L, i, Type(), nullptr));
    if (!p) detail::ThrowArg(L, i, Type().Name());
    if (!p->routine) throw ScriptError("the routine was already started");
    host::Routine r = std::move(*p->routine);
    p->routine.reset();
    return r;
  }
  // Results reach Push as a const reference to the handler's own result object, which is not
  // const itself: the routine moves out of it.
  static void Push(lua_State* L, const host::Routine& r) {
    auto p = std::make_shared<PendingRoutine>();
    p->routine.emplace(std::move(const_cast<host::Routine&>(r)));  // NOLINT
    if (BoxHeader* h = ToBox(L, 1); h && h->tag == BoxTag::Object) {
      // The receiver of the member that made it, when that is a component.
      void* c =
          h->type->Cast(reinterpret_cast<ObjectBox*>(h)->ptr, TypeOf<host::ScriptComponent>());
      if (c) {
        p->owner = static_cast<host::ScriptComponent*>(c);
        p->ownerRef = p->owner->weak_from_this();
      }
    }
    PushObjectPtr(L, p.get(), p);
  }
};

}  // namespace host::lua
