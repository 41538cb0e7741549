// Mouse-button and key notices sent to script functions named on the component.
#pragma once

#include <lua.hpp>

#include <string>

#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "script/LuaFunctionRef.h"

// A script function found by its dotted name "module.function" in the script state current
// when it is fetched. A function of a state that has since closed is never called: the next
// delivery fetches it again from whichever state is current.
class InputScriptSlot {
 public:
  void Fetch(const std::string& module, const std::string& func);
  // Calls with one 3D vector; a missing function or a script error is logged, never raised.
  void Call(host::Vector3 position);
  bool IsHeld() const { return m_ref.IsValid(); }
  void Clear() { m_ref = {}; }

 private:
  std::string m_path;
  HostQuarnFramework::Runtime::LuaFunctionRef m_ref;
};

class InputEvent : public host::ScriptComponent {
  HOST_CLASS(InputEvent, host::ScriptComponent, "InputEvent")

 public:
  bool MouseDown = false;
  std::string MouseDownlua, MouseDownfun;
  bool MouseDrag = false;
  int32_t MouseDragLong = 0;
  std::string MouseDraglua, MouseDragfun;
  bool MouseUp = false;
  std::string MouseUplua, MouseUpfun;
  bool KeyCode = false;
  int32_t KeyCodeList = 0;
  std::string KeyCodelua, KeyCodefun;

  // One frame of reporting: press, drag beyond the threshold, release, key.
  void Report();

 protected:
  void OnEnable() override;
  void Update() override { Report(); }

 private:
  InputScriptSlot MouseDownLuaFunction, MouseUpLuaFunction, KeyCodeLuaFunction;
  // Each component keeps its own drag function, so one component's settings never redirect
  // another's drags.
  InputScriptSlot MouseDragLuaFunction;
  host::Vector3 Now;
};
