// Mail, name, settings and dismantling form windows.
#include "ui/UIChangeNameWnd.h"

#include <lua.hpp>

#include "host/lua/Bridge.h"
#include "host/object/GameObject.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTweens.h"
#include "script/LuaComponent.h"
#include "script/LuaEntry.h"
#include "ui/UILeagueMemberWnd.h"

namespace {

using HostQuarnFramework::Runtime::LuaComponent;

// Logs the failure and returns null, so callers simply return; a null object is logged with an
// empty name.
std::shared_ptr<host::Dropdown> DropdownOf(const std::shared_ptr<host::GameObject>& obj) {
  auto dd = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (!dd)
    host::Log::Error("obj have not Dropdown name = " + (obj ? obj->GetName() : std::string()));
  return dd;
}

}  // namespace

void UIMailEditorWnd::InitData(const std::shared_ptr<host::InputField>& input) {
  ForwardInputChanges(input, "UI.MailEditorWnd");
}

void UIPersonalSettingWnd::InitData(const std::shared_ptr<host::InputField>& input) {
  ForwardInputChanges(input, "UI.PersonalSettingWnd");
}

void UIChangeNameWnd::InitData(const std::shared_ptr<host::InputField>& input) {
  ForwardInputChanges(input, "UI.ChangeNameWnd");
}

void UIChangeNameWnd::Move(const std::shared_ptr<host::Transform>& obj,
                           std::shared_ptr<host::GameObject> obj2) {
  // Stored before the check on obj, because ShowCreate reads it only after the move has finished.
  createObj = std::move(obj2);
  if (host::Object::IsNull(obj)) return;
  // Tweens still running on obj are paused so that a repeated Move does not pull against the
  // previous one.
  host::TweenManager::Instance().Pause(obj.get());
  // A weak pointer lets the window go away during the 0.3 s; the callback then does nothing.
  std::weak_ptr<UIChangeNameWnd> weak = SharedAs<UIChangeNameWnd>();
  host::DOLocalMove(obj, {0, 50, 0}, 0.3f)
      ->SetUpdate(true)
      .SetEase(host::Ease::InCubic)
      .OnComplete([weak] {
        if (auto self = weak.lock()) self->StartRoutine(self->ShowCreate());
      });
  // Runs beside the move for the same time; only the end of the move starts ShowCreate.
  host::DOScale(obj, host::Vector3{1.6f, 1.6f, 1.6f}, 0.3f);
}

host::Routine UIChangeNameWnd::ShowCreate() {
  // The local copy keeps this routine on one object even if another Move changes createObj during
  // the wait.
  auto obj = createObj;
  if (host::Object::IsNull(obj)) co_return;
  auto group = obj->GetComponent<host::CanvasGroup>();
  if (group) {
    // Made transparent before SetActive, so the object does not flash up at full opacity ahead of
    // the fade.
    group->alpha = 0;
    host::TweenManager::Instance().Pause(group.get());
  }
  obj->SetActive(true);
  co_await host::WaitForSeconds(0.01f);
  // Checked again because the group may have been destroyed during the wait. An object without a
  // group just appears, with no fade.
  if (group && !host::Object::IsNull(group))
    host::DOFade(group, 1, 0.3f)->SetUpdate(true).SetEase(host::Ease::InCubic);
}

void UISliderBack::OnMoveType() {
  if (host::Object::IsNull(mSlider)) return;
  LuaComponent::CallMethod(MainLua, MainCall, {mSlider->GetValue()});
}

void UIDismantlingWnd::ListenChoose(const std::shared_ptr<host::Dropdown>& dd) {
  // The window holds the dropdown in mDropdown and the dropdown holds this listener; a shared
  // pointer here would close a cycle and keep both alive.
  std::weak_ptr<UIDismantlingWnd> weak = SharedAs<UIDismantlingWnd>();
  dd->onValueChanged.AddListener([weak](int v) {
    if (auto self = weak.lock()) self->Choose(v);
  });
}

// Starts an empty dropdown and connects it to Choose. SetDropdown can then be called once for each
// option; it adds no listener of its own, so one change still calls Choose once.
void UIDismantlingWnd::InitDrop(const std::shared_ptr<host::GameObject>& obj, int index) {
  auto dd = DropdownOf(obj);
  if (!dd) return;
  dd->ClearOptions();
  mDropdown[index] = dd;
  ListenChoose(dd);
}

void UIDismantlingWnd::SetDropdown(const std::shared_ptr<host::GameObject>& obj, int index,
                                   const std::string& str) {
  auto dd = DropdownOf(obj);
  if (!dd) return;
  dd->options.push_back({str, nullptr});
  mDropdown[index] = dd;
}

// Fills and connects a dropdown in one call. The options are appended after those already there.
void UIDismantlingWnd::SetDropDownList(const std::shared_ptr<host::GameObject>& obj, int index,
                                       const std::vector<std::string>& strList) {
  auto dd = DropdownOf(obj);
  if (!dd) return;
  for (const auto& s : strList) dd->options.push_back({s, nullptr});
  mDropdown[index] = dd;
  ListenChoose(dd);
  // Options pushed straight into the list do not update the caption, so the first new string is
  // shown by hand. An empty list leaves the caption alone.
  if (!strList.empty() && dd->captionText) dd->captionText->SetText(strList.front());
}

void UIDismantlingWnd::SetDropdownValue(const std::shared_ptr<host::GameObject>& obj, int value) {
  if (auto dd = DropdownOf(obj)) dd->SetValue(value);
}

void UIDismantlingWnd::Choose(int index) {
  host::Log::Info("选择的index == " + std::to_string(index));
  LuaComponent::CallMethod("UIHeroDisintegrationWnd", "ShowSelectDropDown", {index});
}

std::shared_ptr<host::Dropdown> UIDismantlingWnd::DropdownAt(int index) const {
  // An unknown index gives null and adds no entry to the map.
  auto it = mDropdown.find(index);
  return it == mDropdown.end() ? nullptr : it->second;
}

// Loads the script module through require and keeps its DropDownOnClick function for later clicks.
// Each failure is logged and leaves m_fn unset, so a click then reaches only the dropdown.
void DropdownClick::Start() {
  const auto& require = HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess;
  lua_State* L = require.State();
  if (!L) {
    host::Log::Error("DropdownClick: no script state to load UI.HeroDisintegrationWnd");
    return;
  }
  // The paths below leave different numbers of values on the Lua stack; restoring this height at
  // the end clears them all.
  int top = lua_gettop(L);
  require.Push();
  lua_pushstring(L, "UI.HeroDisintegrationWnd");
  // One argument, one result: afterwards the top of the stack holds either the module or the error
  // value, which need not be a string.
  if (lua_pcall(L, 1, 1, 0) != 0) {
    host::Log::Error(std::string("DropdownClick: ") +
                     (lua_isstring(L, -1) ? lua_tostring(L, -1) : "require failed"));
  } else if (!lua_istable(L, -1)) {
    host::Log::Error("DropdownClick: UI.HeroDisintegrationWnd is no table");
  } else {
    lua_getfield(L, -1, "DropDownOnClick");
    if (lua_isfunction(L, -1))
      m_fn = host::lua::Function::FromStack(L, -1);
    else
      host::Log::Error("DropdownClick: UI.HeroDisintegrationWnd has no DropDownOnClick");
  }
  lua_settop(L, top);  // the module table is not kept
}

void DropdownClick::OnPointerClick(const host::PointerEventDataPtr& e) {
  // The dropdown handles the click first, so the script function runs after it.
  if (auto dd = GetComponent<host::Dropdown>()) dd->OnPointerClick(e);
  host::Log::Info("OnPointerClick");
  if (m_fn.IsAlive()) host::lua::CallFunction<void>(m_fn);
}

void DropdownClick::OnDestroy() {
  // Released on destruction of the component, not in the destructor, which waits until the last
  // shared pointer is gone.
  m_fn.Release();
}
