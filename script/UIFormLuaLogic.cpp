// Window life cycle forwarded to the window's script table, and the click hooks.
#include "script/UIFormLuaLogic.h"

#include <fmt/format.h>

#include "core/runtime/UIComponent.h"
#include "host/object/RectTransform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTweens.h"
#include "script/LuaComponent.h"

namespace KVL {

using host::Object;
using HostQuarnFramework::Runtime::LuaComponent;

namespace {

// Forwards a window's life cycle to a script table and its button clicks to script functions.
// OnInit must come first, since it builds the table name that the other events use. OnOpen and
// OnClose share a counter, so script close events are sent only while an open is outstanding.
// Click functions are kept in a map keyed by object pointer and looked up at click time, so they
// can be removed or replaced while the button's listener stays in place.
const std::set<std::string>& NoScaleWindows() {
  static const std::set<std::string> names = {"LoginWnd",
                                              "WorldMapWnd",
                                              "HomeWnd",
                                              "WorldMonsterWnd",
                                              "LoadingSlider",
                                              "WarMapShowWnd",
                                              "ReportWnd",
                                              "BattleWnd",
                                              "ResourcPointDetailsWnd",
                                              "ShowSuperHeroWnd",
                                              "ChangeNameWnd",
                                              "ChooseProvinceWnd",
                                              "HeroMainWnd",
                                              "ChatWnd",
                                              "LeagueMemberWnd",
                                              "LeagueListWnd",
                                              "LeagueMainWnd",
                                              "HeroRecruitWnd",
                                              "TaskAndRewardWnd",
                                              "ReportListWnd",
                                              "HeroSkillStudyWnd",
                                              "LeagueFoundStateWnd",
                                              "CardListWnd",
                                              "NewHandWnd",
                                              "BigMapWnd",
                                              "PracticeListWnd",
                                              "MailMainWnd",
                                              "GuildFlagWnd",
                                              "RecruitSetting",
                                              "SchoolWnd",
                                              "ShowDetailsWnd",
                                              "WarMapWnd",
                                              "InteriorWnd",
                                              "HeroPreviewListWnd"};
  return names;
}

// Names are compared with the plain object name, without the "UI" prefix of the script table:
// "HomeWnd" matches, "UIHomeWnd" does not.
const std::set<std::string>& NoFadeWindows() {
  static const std::set<std::string> names = {"HomeWnd", "BigMapWnd", "ChooseProvinceWnd",
                                              "CardListWnd"};
  return names;
}

host::lua::Any ObjectArg(const std::shared_ptr<host::GameObject>& go) {
  // Typed as the engine root class: the bindings declare the concrete classes.
  return host::lua::Any::FromObject(std::static_pointer_cast<host::Object>(go));
}

}  // namespace

void UIFormLuaLogic::OnInit(std::shared_ptr<RFrame> rf, const UserData& userData) {
  // An object named "HomeWnd" is served by the script table "UIHomeWnd".
  moduleName = "UI" + GetName();
  LuaComponent::CallMethod("SoundMan", "OpenWndSound", {moduleName});
  // Copied before the base call below moves rf away.
  rframe = rf;
  UIFormLogic::OnInit(std::move(rf), userData);
  LuaComponent::CallMethod(moduleName, "OnInit", {ObjectArg(GetGameObject()), userData});
  auto t = GetTransform();
  // Read before the shrink below, because the tween has to return to the scale the window came
  // with.
  host::Vector3 target = t->GetLocalScale();
  if (GetIsShowTweenerOpenWnd(GetName())) {
    LuaComponent::CallMethod(moduleName, "OnMoveOver");
    return;
  }
  // A window with scale 1 starts at 0.7 and grows back in 0.2 seconds, briefly overshooting
  // because of OutBack. OnMoveOver is sent when the tween completes, whereas listed windows get it
  // at once.
  t->SetLocalScale({0.7f, 0.7f, 0.7f});
  // The callback holds a copy of the name instead of this, as the window may be gone before the
  // tween ends.
  std::string module = moduleName;
  host::DOScale(t, target, 0.2f)->SetEase(host::Ease::OutBack).OnComplete([module] {
    LuaComponent::CallMethod(module, "OnMoveOver");
  });
}

void UIFormLuaLogic::OnOpen(const UserData& userData) {
  ++reft;
  UIFormLogic::OnOpen(userData);
  auto own = GetComponent<host::Canvas>();
  // This base is added to the order each listed object has at this moment: 100 with a child at 2
  // gives 102. Without a canvas on the window it is 0 and the orders stay as they are.
  int base = own ? own->sortingOrder : 0;
  for (const auto& obj : sortorderobj) {
    if (Object::IsNull(obj)) continue;
    if (auto c = obj->GetComponent<host::Canvas>()) {
      c->sortingOrder += base;
      if (auto rt = std::dynamic_pointer_cast<host::RectTransform>(obj->GetTransform())) {
        // Anchors at the parent's corners with zero size delta and offset make the child fill its
        // parent.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
      }
    } else if (auto sr = obj->GetComponent<host::SpriteRenderer>()) {
      sr->sortingOrder += base;
    }
  }
  for (const auto& g : sortinggrouplist)
    if (!Object::IsNull(g)) g->sortingOrder += base;
  LuaComponent::CallMethod(moduleName, "OnOpen");
  LuaComponent::CallMethod("UINewHandWnd", "WndHasOpen",
                           {moduleName, host::lua::Any::FromObject(SharedAs<host::Object>())});
  host::GameObject* go = GameObjectPtr();
  // The fade comes last so that listed windows can leave here with the sorting and script events
  // already done.
  if (GetIsShowAlphaOpenWnd(GetName()) || !go) return;
  auto group = GetComponent<host::CanvasGroup>();
  if (!group) group = go->AddComponent<host::CanvasGroup>();
  // Input is accepted from the start of the fade, not only once the window is fully opaque.
  group->interactable = true;
  group->blocksRaycasts = true;
  group->alpha = 0.2f;
  host::DOFade(group, 1, 0.5f);
}

void UIFormLuaLogic::OnClose(const UserData& userData) {
  // A close without an outstanding open skips the template unload, the sound and the script event,
  // but still reaches the base class.
  if (reft > 0) {
    auto form = GetUIForm();
    auto& hooks = HostQuarnFramework::Runtime::UIComponent::GetHooks();
    if (form && hooks.unloadTemplate) hooks.unloadTemplate(form->UIFormAssetName);
    LuaComponent::CallMethod("SoundMan", "CloseWndSound", {moduleName});
    LuaComponent::CallMethod(moduleName, "OnClose");
  }
  UIFormLogic::OnClose(userData);
  --reft;
  // One open and one close take the counter from 1 to 0 silently; a further close makes it -1 and
  // is logged.
  if (reft < 0) host::Log::Warning(fmt::format("关闭次数比打开多{}", reft));
}

void UIFormLuaLogic::OnPause() {
  LuaComponent::CallMethod(moduleName, "OnPause");
}
void UIFormLuaLogic::OnResume() {
  LuaComponent::CallMethod(moduleName, "OnResume");
}
void UIFormLuaLogic::OnCover() {
  LuaComponent::CallMethod(moduleName, "OnCover");
}
void UIFormLuaLogic::OnReveal() {
  LuaComponent::CallMethod(moduleName, "OnReveal");
}
void UIFormLuaLogic::OnRefocus(const UserData& userData) {
  LuaComponent::CallMethod(moduleName, "OnRefocus", {userData});
}

// Adds the one listener a button gets from this window. The listener does not capture the function
// but goes through Clicked, so later changes to the map take effect without touching the button.
void UIFormLuaLogic::Hook(const GoPtr& obj, const std::shared_ptr<host::Button>& button,
                          const LuaFunctionRef& fn) {
  m_mButtonDic[obj.get()] = button;
  m_buttons[obj.get()] = fn;
  // Weak references, because the button keeps the listener: strong ones would let it hold the
  // window and its own object alive.
  std::weak_ptr<UIFormLuaLogic> self = SharedAs<UIFormLuaLogic>();
  std::weak_ptr<host::GameObject> weakObj = obj;
  button->onClick.AddListener([self, weakObj] {
    if (auto me = self.lock(); me && !Object::IsNull(me)) me->Clicked(weakObj);
  });
}

void UIFormLuaLogic::Clicked(const std::weak_ptr<host::GameObject>& weakObj) {
  auto obj = weakObj.lock();
  if (Object::IsNull(obj)) return;
  auto it = m_buttons.find(obj.get());
  if (it == m_buttons.end() || !it->second.IsValid()) return;  // removed, cleared or stale
  LuaFunctionRef fn = it->second;  // kept for the call even if the script removes it
  // Script errors end here as a log line, so a failing handler does not throw into the button's
  // event dispatch.
  try {
    LuaComponent::EntryScope scope;
    fn.Call(ObjectArg(obj));
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! ") + e.what());
  }
}

// The first function given to a button wins: after AddClick(obj, f), a call AddClick(g) leaves f
// on obj and gives g to the other buttons. Once RemoveClick(obj) has run, the next AddClick sets g
// there without a second listener.
void UIFormLuaLogic::AddClick(const LuaFunctionRef& fn) {
  if (!fn.IsValid() || !GameObjectPtr()) return;
  for (const auto& b : GameObjectPtr()->GetComponentsInChildren<host::Button>(true)) {
    auto obj = b->GetGameObject();
    if (!obj) continue;
    if (IsHooked(obj.get())) {
      // Hooked before but its function was removed: it takes the new one.
      if (!m_buttons.count(obj.get())) m_buttons[obj.get()] = fn;
      continue;
    }
    Hook(obj, b, fn);
  }
}

// Looks for a button on the object itself only, not on its children, and does nothing when there
// is none.
void UIFormLuaLogic::AddClick(const GoPtr& obj, const LuaFunctionRef& fn) {
  if (Object::IsNull(obj) || !fn.IsValid()) return;
  if (IsHooked(obj.get())) {
    if (!m_buttons.count(obj.get())) m_buttons[obj.get()] = fn;
    return;
  }
  auto button = obj->GetComponent<host::Button>();
  if (!button) return;
  Hook(obj, button, fn);
}

void UIFormLuaLogic::RemoveClick(const GoPtr& obj) {
  // Only the function goes; the listener stays on the button, and its clicks end at the failed
  // lookup in Clicked.
  if (obj) m_buttons.erase(obj.get());
}

void UIFormLuaLogic::ClearClick() {
  m_buttons.clear();
}

void UIFormLuaLogic::OnClick() {
  host::Log::Info("OnClick");
  LuaComponent::CallMethod(moduleName, "OnClick");
}

void UIFormLuaLogic::OnClickEvent(const GoPtr& obj) {
  host::Log::Info("OnClickEvent");
  LuaComponent::CallMethod(moduleName, "OnClick", {ObjectArg(obj)});
}

// OnOpen takes this order as its base, so a change made after opening does not shift the listed
// children.
void UIFormLuaLogic::SetCanvas(int order) {
  if (auto c = GetComponent<host::Canvas>()) c->sortingOrder = order;
}

// True means the window opens without the scale tween.
bool UIFormLuaLogic::GetIsShowTweenerOpenWnd(const std::string& name) {
  return NoScaleWindows().count(name) > 0;
}

// True means the window opens without the fade.
bool UIFormLuaLogic::GetIsShowAlphaOpenWnd(const std::string& name) {
  return NoFadeWindows().count(name) > 0;
}

void UIFormLuaLogic::DeclareFields(host::FieldBuilder<UIFormLuaLogic>& f) {
  f.Field("sortorderobj", &UIFormLuaLogic::sortorderobj)
      .Field("sortinggrouplist", &UIFormLuaLogic::sortinggrouplist);
}

void RegisterUIFormLuaLogic() {
  // The types declare and register themselves (HOST_CLASS); callers keep this entry point.
}

}  // namespace KVL
