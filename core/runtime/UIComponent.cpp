// Opening and closing windows, their layers, group refresh and the full-screen rule.
#include "core/runtime/UIComponent.h"

#include <fmt/format.h>

#include "core/QuarnFrameworkException.h"
#include "core/ReferencePool.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "host/object/Instantiate.h"
#include "host/object/RectTransform.h"
#include "host/system/Log.h"
#include "host/ui/Canvas.h"

namespace HostQuarnFramework::Runtime {
namespace {

// Windows with a fixed layer (index x 50), whatever else is open.
int FixedLayerIndex(const std::string& asset) {
  static const std::map<std::string, int> kFixed = {{"Assets/Res/UI/NewMapWnd.prefab", 1},
                                                    {"Assets/Res/UI/WorldMapWnd.prefab", 2},
                                                    {"Assets/Res/UI/WarMapWnd.prefab", 3},
                                                    {"Assets/Res/UI/HomeWnd.prefab", 4},
                                                    {"Assets/Res/UI/ResMainWnd.prefab", 5}};
  auto it = kFixed.find(asset);
  // 0 stands for "no fixed layer", which is why the indices in the table start at 1.
  return it == kFixed.end() ? 0 : it->second;
}

// Tells whether closing this window merely hides it, and if so which script module hears of the
// close. module is left untouched when the answer is false.
bool IsKeptWindow(const std::string& asset, std::string& module) {
  if (asset == "Assets/Res/UI/WorldMapWnd.prefab")
    module = "UI.WorldMapWnd";
  else if (asset == "Assets/Res/UI/HomeWnd.prefab")
    module = "UI.HomeWnd";
  else
    return false;
  return true;
}

// Anchors on the parent's opposite corners with zero offsets make the window fill its parent and
// follow its size.
void StretchOverParent(host::RectTransform& rt) {
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetOffsetMin({0, 0});
  rt.SetOffsetMax({0, 0});
}

}  // namespace

// One set of hooks shared by every UIComponent. Being a function-local static, it is built on
// first use, so a caller can fill it in without depending on the order of static initialisers.
UIComponent::Hooks& UIComponent::GetHooks() {
  static Hooks hooks;
  return hooks;
}

void UIComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("UI manager is invalid.");
}

bool UIComponent::AddUIGroup(const std::string& name, int depth,
                             std::shared_ptr<host::GameObject> root) {
  if (name.empty()) throw QuarnFramework::QuarnFrameworkException("UI group name is invalid.");
  // Checked before a root is created, so a taken name leaves no stray object behind.
  if (HasUIGroup(name)) return false;
  if (!root) {
    root = host::GameObject::Create("UI Group - " + name);
    // A root made here goes under this component; one supplied by the caller stays where it is.
    if (auto* t = TransformPtr()) root->GetTransform()->SetParent(t, false);
  }
  m_groups[name] = std::make_shared<UIGroup>(name, depth, std::move(root));
  return true;
}

// Picks the sorting layer for a window about to load. A fixed window gets its index times 50, so
// index 3 gives 150. Others go 50 above the newest open window of their group, or start from the
// group's depth when there is none. The group must exist, since at() throws otherwise.
int UIComponent::LayerFor(const std::string& asset, const std::string& group) const {
  if (int fixed = FixedLayerIndex(asset)) return fixed * 50;
  const UIGroup& g = *m_groups.at(group);
  int base = -1;
  // m_open is ordered by serial id, so the reverse walk meets the latest request first. Fixed
  // windows are passed over; otherwise a window opened after one of them would take its place from
  // that low layer.
  for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
    const auto& f = it->second;
    if (f->UIGroupName() == group && FixedLayerIndex(f->UIFormAssetName) == 0) {
      base = f->UILayer + 50;
      break;
    }
  }
  if (base < 0) {
    // Depth 2 starts at 1000 and depth 3 at 2000. Depth 1 would give 0, among the fixed layers, so
    // it starts at 300, one step above the highest fixed layer of 250.
    base = g.Depth() * 1000 - 1000;
    if (base == 0) base = 5 * 50 + 50;
  }
  // Leaves a step for each window still loading, in whatever group. With a base of 300 and two
  // requests pending, this one gets 400.
  return base + 50 * static_cast<int>(m_loading.size());
}

int UIComponent::OpenUIForm(const std::string& asset, const std::string& group, bool pause,
                            const UserData& userData) {
  if (asset.empty())
    throw QuarnFramework::QuarnFrameworkException("UI form asset name is invalid.");
  if (group.empty()) throw QuarnFramework::QuarnFrameworkException("UI group name is invalid.");
  if (!HasUIGroup(group))
    throw QuarnFramework::QuarnFrameworkException(
        fmt::format("UI group '{}' is not exist.", group));
  // A second request for an asset still loading is logged but goes ahead, and each request opens
  // its own window.
  for (const auto& [id, l] : m_loading)
    if (l.asset == asset) host::Log::Error("openwnd" + asset);
  // Worked out before the request joins m_loading, so that it does not count itself.
  int layer = LayerFor(asset, group);
  auto& hooks = GetHooks();
  int serial = m_serial++;
  Loading l{asset, group, pause, userData, hooks.pushScope ? hooks.pushScope() : nullptr, layer};
  // Stored before loadTemplate is called: the answer may come inside that call, and OnTemplate
  // drops a serial it cannot find here.
  m_loading[serial] = std::move(l);
  if (!hooks.loadTemplate) {
    // Uses the ordinary failure path, so the scope is disposed of and the failure event fired
    // before the caller receives the serial.
    OnTemplate(serial, nullptr, "no template loader");
    return serial;
  }
  // The load can outlast the component. The weak pointer covers one that has been freed, and the
  // IsNull test one that was destroyed while something still refers to it.
  std::weak_ptr<UIComponent> self = SharedAs<UIComponent>();
  hooks.loadTemplate(asset, serial,
                     [self, serial](const host::ObjectPtr& obj, const std::string& err) {
                       if (auto me = self.lock(); me && !host::Object::IsNull(me))
                         me->OnTemplate(serial, obj, err);
                     });
  return serial;
}

// Finishes a request in one of two ways: a failure message and event with the scope disposed of,
// or a new window that is set up, put into its group and announced. The pending entry is consumed
// in both cases.
void UIComponent::OnTemplate(int serial, const host::ObjectPtr& asset, const std::string& error) {
  auto it = m_loading.find(serial);
  // CloseUIForm erases the entry of a window closed while loading, so its late template ends here,
  // as does a repeated answer for the same serial.
  if (it == m_loading.end()) return;
  Loading l = std::move(it->second);
  // Removed before window callbacks and events run, so a window they open does not count this one
  // as loading.
  m_loading.erase(it);
  int layer = l.layer;
  auto tmpl = std::dynamic_pointer_cast<host::GameObject>(asset);
  auto git = m_groups.find(l.group);
  // A loaded object that is not a GameObject fails the cast and is handled like a missing
  // template.
  if (host::Object::IsNull(tmpl) || git == m_groups.end()) {
    std::string msg =
        fmt::format("Load UI form failure, asset name '{}', status '{}', error message '{}'.",
                    l.asset, "NotExist", error.empty() ? "template missing" : error);
    host::Log::Warning(msg);
    m_failures.push_back(msg);
    if (auto events = GameEntry::GetComponent<EventComponent>()) {
      auto e = QuarnFramework::ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
      e->SerialId = serial;
      e->UIFormAssetName = l.asset;
      e->UIGroupName = l.group;
      e->PauseCoveredUIForm = l.pause;
      e->ErrorMessage = msg;
      e->UserData = l.userData;
      events->Fire(SharedAs<UIComponent>(), e);
    }
    // The window never opened: its own scope goes, not whichever is on top.
    if (GetHooks().disposeScope) GetHooks().disposeScope(l.rf);
    return;
  }
  UIGroup& g = *git->second;
  auto go = host::Instantiate(tmpl, g.Root()->TransformPtr(), false);
  go->SetActive(true);
  go->GetTransform()->SetLocalScale({1, 1, 1});
  go->GetTransform()->SetLocalPosition({0, 0, 0});
  std::string name = go->GetName();
  // "HomeWnd(Clone)" has 14 characters and keeps its first 7, giving "HomeWnd". The size test
  // stops the subtraction from wrapping round on shorter names.
  if (name.size() >= 7 && name.compare(name.size() - 7, 7, "(Clone)") == 0)
    go->SetName(name.substr(0, name.size() - 7));
  // Components the template already carries are reused, and missing ones are added.
  auto form = go->GetComponent<UIForm>();
  if (!form) form = go->AddComponent<UIForm>();
  auto canvas = go->GetComponent<host::Canvas>();
  if (!canvas) canvas = go->AddComponent<host::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "Default";
  StretchOverParent(*go->AddComponent<host::RectTransform>());
  // Has to follow the canvas lookup: the layer is written to the canvas found on the object, and a
  // form without one would just remember the number.
  form->OnUILayerChanged(layer);
  // Windows are not pooled: every opening is a new instance.
  form->OnInit(l.rf, serial, l.asset, tmpl, git->second, l.pause, true, l.userData);
  // From here the window can be found in its group and, two lines on, by serial. Its logic has had
  // OnInit but not yet OnOpen.
  g.forms.push_back(form);
  form->DepthInUIGroup = g.UIFormCount();
  m_open[serial] = form;
  form->OnOpen(l.userData);
  // The new window is last in the list and so on top; this pass tells the ones beneath that they
  // are covered or paused.
  Refresh(g);
  form->OnDepthChanged(g.Depth(), form->DepthInUIGroup);
  FullScreenOpen(g, form);
  // Fired at the end, so listeners receive a window that is open, placed in its group and past the
  // full-screen rule.
  if (auto events = GameEntry::GetComponent<EventComponent>()) {
    auto e = QuarnFramework::ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->Form = form;
    e->UserData = l.userData;
    events->Fire(SharedAs<UIComponent>(), e);
  }
}

// Walks the group from the top window down and brings each one's paused and covered state up to
// date. Callbacks run on a change of state, so a repeated pass over an unchanged group is silent.
// Take A, B, C with C on top and B set to pause what it covers: C is neither, B is covered, A is
// covered and paused.
void UIComponent::Refresh(UIGroup& g) {
  bool pause = false, cover = false;
  for (auto it = g.forms.rbegin(); it != g.forms.rend(); ++it) {
    auto& f = *it;
    // A window without logic gets no callbacks and does not cover or pause those below it.
    if (!f->Logic()) continue;
    if (pause) {
      // The flag is set before the callback, so a Refresh started from inside it does not send the
      // same notice again.
      if (!f->paused) f->paused = true, f->OnPause();
    } else if (f->paused) {
      f->paused = false;
      f->OnResume();
    }
    if (cover) {
      if (!f->covered) f->covered = true, f->OnCover();
    } else if (f->covered) {
      f->covered = false;
      f->OnReveal();
    }
    cover = true;
    if (f->PauseCoveredUIForm) pause = true;
  }
}

// When a window with isfullscreen 1 opens, the others in its group with 1 or 2 are hidden. Those
// with 0 stay visible, and other groups are not touched.
void UIComponent::FullScreenOpen(UIGroup& g, const std::shared_ptr<UIForm>& form) {
  auto logic = form->Logic();
  if (!logic || logic->isfullscreen != 1) return;
  for (auto& f : g.forms) {
    if (f == form) continue;
    if (auto other = f->Logic(); other && (other->isfullscreen == 1 || other->isfullscreen == 2))
      other->OnHide();
  }
}

// Brings back what the closed window hid, from the top down to the next window with isfullscreen
// 1. With 1, 1, 0, 2 left from bottom to top, the 2 is displayed, the 0 passed over, the upper 1
// displayed, and the lowest stays hidden.
void UIComponent::FullScreenClose(UIGroup& g, const std::shared_ptr<UIForm>& closed) {
  auto logic = closed->Logic();
  if (!logic || logic->isfullscreen != 1) return;
  for (auto it = g.forms.rbegin(); it != g.forms.rend(); ++it) {
    auto other = (*it)->Logic();
    if (!other || other->isfullscreen == 0) continue;
    other->OnDisplay();
    if (other->isfullscreen == 1) break;
  }
}

void UIComponent::CloseUIForm(const std::shared_ptr<UIForm>& form, const UserData& userData) {
  if (!form || host::Object::IsNull(form)) return;
  auto& hooks = GetHooks();
  std::string module;
  // During a restart the kept windows get a full close too. An unset hook counts as no restart.
  bool restart = hooks.restartPending && hooks.restartPending();
  if (IsKeptWindow(form->UIFormAssetName, module) && !restart) {
    // A kept window stays in its group and in m_open with its scope, so lookups still find it. Its
    // script is told of the close; the form's own OnClose is not called.
    if (auto* go = form->GameObjectPtr()) go->SetActive(false);
    if (hooks.bridgeCall) hooks.bridgeCall(module, "OnClose");
    return;
  }
  // The name is empty once the group is gone, and AddUIGroup refuses empty names, so the lookup
  // then finds nothing.
  auto git = m_groups.find(form->UIGroupName());
  if (git == m_groups.end()) return;
  UIGroup& g = *git->second;
  // form may be an element of g.forms: the copy keeps the window alive until the close is done.
  auto keep = form;  // NOLINT(performance-unnecessary-copy-initialization)
  std::erase(g.forms, form);
  m_open.erase(form->SerialId);
  // Only this window's own scope: closing out of order never releases another's assets.
  if (hooks.disposeScope) hooks.disposeScope(form->rf);
  form->rf.reset();
  form->OnClose(userData);
  Refresh(g);
  form->OnRecycle();
  FullScreenClose(g, form);
  host::Object::Destroy(form->GetGameObject());
}

void UIComponent::CloseUIForm(int serialId, const UserData& userData) {
  if (auto it = m_loading.find(serialId); it != m_loading.end()) {
    // Closing a window still loading: it will not open, and its scope goes now.
    auto rf = it->second.rf;
    // With the entry gone, OnTemplate ignores the template when it arrives.
    m_loading.erase(it);
    if (GetHooks().disposeScope) GetHooks().disposeScope(rf);
    return;
  }
  // An unknown serial gives a null window, which the other overload ignores.
  CloseUIForm(GetUIForm(serialId), userData);
}

void UIComponent::CloseUIForm(const std::string& asset, const UserData& userData) {
  for (auto it = m_open.rbegin(); it != m_open.rend(); ++it)
    if (it->second->UIFormAssetName == asset) return CloseUIForm(it->second, userData);
}

void UIComponent::CloseAllUIFormsByGroupName(const std::string& group, const UserData& userData) {
  auto git = m_groups.find(group);
  if (git == m_groups.end()) return;
  // A copy, because each close removes its window from the group's own list during the loop.
  auto forms = git->second->forms;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) CloseUIForm(*it, userData);
}

void UIComponent::CloseAllLoadedUIForms(const UserData& userData) {
  // Newest first, as each group closes its own; the copy outlives the closes.
  auto forms = GetAllLoadedUIForms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) CloseUIForm(*it, userData);
}

void UIComponent::CloseAllLoadingUIForms() {
  // The serials are gathered into a separate vector first, since each close erases from m_loading.
  for (int serial : GetAllLoadingUIFormSerialIds()) CloseUIForm(serial);
}

void UIComponent::RefocusUIForm(const std::shared_ptr<UIForm>& form, const UserData& userData) {
  if (!IsValidUIForm(form)) return;
  auto git = m_groups.find(form->UIGroupName());
  if (git == m_groups.end()) return;
  UIGroup& g = *git->second;
  // form may be the very list element erased next; the copy is what gets pushed back and called
  // afterwards.
  auto keep = form;  // NOLINT(performance-unnecessary-copy-initialization)
  std::erase(g.forms, form);
  // The end of the list is the top of the group, so Refresh now treats this window as uncovered.
  g.forms.push_back(keep);
  Refresh(g);
  // Comes after Refresh, so the logic has already been resumed and revealed if it was paused or
  // covered.
  keep->OnRefocus(userData);
}

std::shared_ptr<UIGroup> UIComponent::GetUIGroup(const std::string& name) const {
  auto it = m_groups.find(name);
  return it == m_groups.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<UIGroup>> UIComponent::GetAllUIGroups() const {
  std::vector<std::shared_ptr<UIGroup>> out;
  out.reserve(m_groups.size());
  for (const auto& [name, group] : m_groups) out.push_back(group);
  return out;
}

void UIComponent::SetUIFormLocked(const std::shared_ptr<UIForm>& form, bool locked) {
  // Unlike closing or refocusing, which ignore a missing window, marking one is an error for the
  // caller.
  if (!form || host::Object::IsNull(form))
    throw QuarnFramework::QuarnFrameworkException("UI form is invalid.");
  form->locked = locked;
}

void UIComponent::SetUIFormPriority(const std::shared_ptr<UIForm>& form, int priority) {
  if (!form || host::Object::IsNull(form))
    throw QuarnFramework::QuarnFrameworkException("UI form is invalid.");
  form->priority = priority;
}

std::shared_ptr<UIForm> UIComponent::GetUIForm(int serialId) const {
  auto it = m_open.find(serialId);
  return it == m_open.end() ? nullptr : it->second;
}

std::shared_ptr<UIForm> UIComponent::GetUIForm(const std::string& asset) const {
  for (auto it = m_open.rbegin(); it != m_open.rend(); ++it)
    if (it->second->UIFormAssetName == asset) return it->second;
  return nullptr;
}

std::vector<std::shared_ptr<UIForm>> UIComponent::GetUIForms(const std::string& asset) const {
  std::vector<std::shared_ptr<UIForm>> out;
  // Oldest request first, as the map is ordered by serial id.
  for (const auto& [serial, form] : m_open)
    if (form->UIFormAssetName == asset) out.push_back(form);
  return out;
}

std::vector<std::shared_ptr<UIForm>> UIComponent::GetAllLoadedUIForms() const {
  std::vector<std::shared_ptr<UIForm>> out;
  out.reserve(m_open.size());
  for (const auto& [serial, form] : m_open) out.push_back(form);
  return out;
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const {
  std::vector<int> out;
  out.reserve(m_loading.size());
  for (const auto& [serial, loading] : m_loading) out.push_back(serial);
  return out;
}

bool UIComponent::IsLoadingUIForm(const std::string& asset) const {
  for (const auto& [serial, loading] : m_loading)
    if (loading.asset == asset) return true;
  return false;
}

bool UIComponent::IsValidUIForm(const std::shared_ptr<UIForm>& form) const {
  if (!form || host::Object::IsNull(form)) return false;
  // The serial alone is not enough: a form from another UIComponent may carry a number in use
  // here, so the pointer has to match too.
  auto it = m_open.find(form->SerialId);
  return it != m_open.end() && it->second == form;
}

}  // namespace HostQuarnFramework::Runtime
