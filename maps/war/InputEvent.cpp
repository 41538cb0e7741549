// Script-configured mouse-button and key notices.
#include "maps/war/InputEvent.h"

#include "host/input/Input.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using HostQuarnFramework::Runtime::LuaComponent;

// Reports mouse button 0 and one key to script functions looked up by name. OnEnable fetches a
// slot for each notice that is switched on, and Report then checks press, drag, release and key in
// that order every frame. A slot keeps the dotted name beside the reference, so Call can look the
// function up again.
void InputScriptSlot::Fetch(const std::string& module, const std::string& func) {
  m_path = module + "." + func;
  m_ref = {};
  LuaComponent* lua = LuaComponent::Current();
  if (lua) m_ref = lua->GetFunction(m_path);
  if (!m_ref.IsValid()) host::Log::Warning("script function not found: " + m_path);
}

void InputScriptSlot::Call(host::Vector3 position) {
  // The path is empty only until the first Fetch, so a notice switched on after OnEnable stays
  // silent until OnEnable runs again.
  if (m_path.empty()) return;
  if (!m_ref.IsValid()) {
    // The state it came from has closed (or it was never found): look again, quietly.
    LuaComponent* lua = LuaComponent::Current();
    if (!lua || !lua->GetStata()) return;
    m_ref = lua->GetFunction(m_path);
    if (!m_ref.IsValid()) return;
  }
  try {
    LuaComponent::EntryScope scope;
    m_ref.Call(position);
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! ") + e.what());
  }
}

void InputEvent::OnEnable() {
  if (MouseDown) MouseDownLuaFunction.Fetch(MouseDownlua, MouseDownfun);
  if (MouseDrag) MouseDragLuaFunction.Fetch(MouseDraglua, MouseDragfun);
  if (MouseUp) MouseUpLuaFunction.Fetch(MouseUplua, MouseUpfun);
  if (KeyCode) KeyCodeLuaFunction.Fetch(KeyCodelua, KeyCodefun);
}

void InputEvent::Report() {
  const host::Vector3 m = host::Input::mousePosition();
  const host::Vector3 pos{m.x, m.y, 0};
  if (host::Input::GetMouseButtonDown(0)) {
    // Stored even when MouseDown is off, because the drag test measures from this point.
    Now = pos;
    if (MouseDown) MouseDownLuaFunction.Call(pos);
  }
  // The distance is taken from the press, not from the last frame, and must exceed the threshold:
  // with MouseDragLong at 10, a distance of 10 is silent and 11 reports on each frame the button
  // is held.
  if (host::Input::GetMouseButton(0) && MouseDrag &&
      KVL::PublicFunction::GetDistance(Now, pos) > MouseDragLong)
    MouseDragLuaFunction.Call(pos);
  if (host::Input::GetMouseButtonUp(0) && MouseUp) MouseUpLuaFunction.Call(pos);
  if (host::Input::GetKeyDown(KeyCodeList) && KeyCode) KeyCodeLuaFunction.Call(pos);
}
