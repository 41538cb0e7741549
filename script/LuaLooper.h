// The per-frame script driver: raises the scripts' per-frame, late-frame and fixed-step events.
#pragma once

#include "host/lua/Reference.h"
#include "host/object/ScriptComponent.h"

namespace host::lua {
class State;
}

namespace HostQuarnFramework::Runtime {

class LuaLooper : public host::ScriptComponent {
  HOST_CLASS(LuaLooper, host::ScriptComponent, "HostQuarnFramework.Runtime.LuaLooper")

 public:
  // Global handlers of the events, as the runtime's start-up script defines them.
  static constexpr const char* kUpdate = "Update";
  static constexpr const char* kLateUpdate = "LateUpdate";
  static constexpr const char* kFixedUpdate = "FixedUpdate";

  // Takes the handlers from the state; null detaches. A disposed state raises nothing.
  void SetState(host::lua::State* state);
  bool IsAttached() const { return !m_update.IsNull() || !m_late.IsNull() || !m_fixed.IsNull(); }

 protected:
  // A script error raises host::lua::LuaError with the script's text.
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  host::lua::Function m_update, m_late, m_fixed;
};

}  // namespace HostQuarnFramework::Runtime
