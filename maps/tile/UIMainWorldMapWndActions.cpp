// The world map window's buttons, army heads, scene hand-offs and go-home slider.
#include "host/lua/Bridge.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "maps/Module_WorldMapProxy.h"
#include "maps/UIMainWorldMapWnd.h"
#include "maps/WorldMapMainScene.h"
#include "maps/hex/WorldBigMapUI.h"
#include "script/LuaBridge.h"
#include "util/PublicFunction.h"

// Binds the world map window to its widgets and to the live WorldMapMainScene, then serves the
// window's actions. OnInit finds the child widgets by path, hands the window and the resource
// manager to the scene, and returns null when no scene object exists. Later actions reach the
// scene through the weak WorldMapMainScene::pBuildPackage and do nothing useful once it has
// expired. Button clicks go out to script functions kept in buttons, and the go-home slider
// reports to script when it is full.
std::shared_ptr<WorldMapMainScene> UIMainWorldMapWnd::OnInit(
    const std::shared_ptr<KVL::WorldMap::WorldMapResManager>& man) {
  auto find = [this](const char* path) -> std::shared_ptr<host::GameObject> {
    auto t = TransformPtr()->Find(path);
    return t ? t->GetGameObject() : nullptr;
  };
  // Widgets are looked up only while their field is null, so a second OnInit keeps the references
  // it already has. A path that is not found leaves the field null.
  if (host::Object::IsNull(mAxes))
    if (auto go = find("BigMap/axes")) mAxes = go->GetComponent<host::Text>();
  if (host::Object::IsNull(ShowMapBattle))
    if (auto t = TransformPtr()->Find("ShowMapBattle"))
      ShowMapBattle = std::dynamic_pointer_cast<host::RectTransform>(t);
  if (host::Object::IsNull(ShowCityBtn))
    if (auto t = TransformPtr()->Find("ShowCityBtn"))
      ShowCityBtn = std::dynamic_pointer_cast<host::RectTransform>(t);
  if (host::Object::IsNull(mWorldBigMapUI))
    if (auto go = find("BigMapUI")) mWorldBigMapUI = go->GetComponent<WorldBigMapUI>();
  auto sceneGo = host::GameObject::Find("WorldMapMainScene");
  auto scene = sceneGo ? sceneGo->GetComponent<WorldMapMainScene>() : nullptr;
  if (!scene) return nullptr;
  scene->InitData(std::static_pointer_cast<UIMainWorldMapWnd>(shared_from_this()), man);
  return scene;
}

void UIMainWorldMapWnd::SetPos(const std::shared_ptr<host::GameObject>& obj, float x, float y,
                               float z) {
  if (!host::Object::IsNull(obj)) obj->GetTransform()->SetPosition({x, y, z});
}

void UIMainWorldMapWnd::AddClick(const std::shared_ptr<host::GameObject>& go,
                                 const host::lua::Function& luafunc) {
  if (host::Object::IsNull(go) || !luafunc.IsAlive()) return;
  // The object's name is the key, so two buttons that share a name cannot both be wired: the
  // second is logged and dropped. The name is taken before the Button lookup, so an object without
  // a Button uses it up as well.
  if (!buttons.emplace(go->GetName(), luafunc).second) {
    host::Log::Error("AddClick: a button named \"" + go->GetName() + "\" is already registered");
    return;
  }
  auto button = go->GetComponent<host::Button>();
  if (!button) return;
  // The button belongs to this object, so a strong capture in its own listener would form a cycle
  // and keep both alive.
  std::weak_ptr<host::GameObject> weak = go;
  button->onClick.AddListener([weak, fn = luafunc] {
    auto target = weak.lock();
    // A stale or failing script function must not break the button's event dispatch.
    try {
      if (fn.IsAlive())
        host::lua::CallFunction<void>(fn, std::static_pointer_cast<host::Object>(target));
    } catch (const std::exception& e) {
      host::Log::Error(std::string("AddClick: ") + e.what());
    }
  });
}

// Stores obj in NPC before any check, so the template is remembered even when cloning fails. The
// copy is filed in the scene's PlayerUIList under key, where a second clone with the same key
// replaces the first entry.
std::shared_ptr<host::GameObject> UIMainWorldMapWnd::CloneNPCBack(
    int64_t key, const std::shared_ptr<host::GameObject>& obj) {
  NPC = obj;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (host::Object::IsNull(obj) || host::Object::IsNull(scene)) {
    host::Log::Warning("CloneNPCBack: no army template or no live world map scene");
    return nullptr;
  }
  auto copy = KVL::PublicFunction::Clone(obj);
  if (!copy) return nullptr;
  if (auto list = TransformPtr()->Find("NPCList"))
    copy->GetTransform()->SetParent(list.get(), false);
  copy->GetTransform()->SetLocalScale({1, 1, 1});
  copy->SetActive(true);
  scene->PlayerUIList[key] = copy;
  return copy;
}

void UIMainWorldMapWnd::MoveHeadOver() {
  Module_WorldMapProxy::MoveHeadOver();
}

void UIMainWorldMapWnd::CloseFlyMove() {
  if (auto scene = WorldMapMainScene::pBuildPackage.lock()) scene->CloseFlyMove();
}

void UIMainWorldMapWnd::OnClickRanks(uint32_t uid, int32_t teamid) {
  if (auto scene = WorldMapMainScene::pBuildPackage.lock()) scene->OnClickRanks(uid, teamid);
}

// Arms GoHomeStep and restarts the slider from 0. The slider's parent is what gets shown and
// hidden, so whatever else sits under it appears and disappears too.
void UIMainWorldMapWnd::StartGoHome() {
  ConscriptionSliderSign = true;
  if (host::Object::IsNull(ConscriptionSlider)) return;
  ConscriptionSlider->SetValue(0);
  if (auto* parent = ConscriptionSlider->TransformPtr()->ParentObject()) parent->SetActive(true);
}

void UIMainWorldMapWnd::StopGoHome() {
  ConscriptionSliderSign = false;
  if (host::Object::IsNull(ConscriptionSlider)) return;
  ConscriptionSlider->SetValue(0);
  if (auto* parent = ConscriptionSlider->TransformPtr()->ParentObject()) parent->SetActive(false);
}

// Advances the slider by ConscriptionSliderSpeed per call while armed, so the duration depends on
// how often it is called: at a speed of 2 from 0, the 50th call reaches 100.
void UIMainWorldMapWnd::GoHomeStep() {
  if (!ConscriptionSliderSign || host::Object::IsNull(ConscriptionSlider)) return;
  ConscriptionSlider->SetValue(ConscriptionSlider->GetValue() + ConscriptionSliderSpeed);
  if (ConscriptionSlider->GetValue() >= 100) {
    // Disarmed before the script call, so DoGoHome runs once per StartGoHome, and a StartGoHome
    // made from inside that script call is not undone here.
    ConscriptionSliderSign = false;
    LuaBridge::call("UI.WorldMapWnd", "DoGoHome");
  }
}
