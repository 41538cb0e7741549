// Home window pan, ticks and companions.
#include "ui/UIHomeWnd.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "host/lua/Any.h"
#include "host/object/GameObject.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "script/LuaComponent.h"
#include "ui/WindowSupport.h"
#include "util/PublicFunction.h"

namespace {

using HostQuarnFramework::Runtime::LuaComponent;

// Pans the home picture to a target spot and keeps dependent rows in step, with small helpers for
// other windows beside it. UIHomeWnd::DOMove works out the goal on a hidden copy of the picture,
// moves the real one and then calls a script function through CallBack. A UIHomeRow follows its
// main row by its own factor each frame, and DOMove also updates the listed rows before and after
// the pan. The repeating ticks and the school lookup pass their calls on to the scripts.
host::lua::Any AsArg(const std::shared_ptr<host::Object>& o) {
  return host::lua::Any::FromObject(o);
}

}  // namespace

void UIHomeRow::DoStart() {
  if (!SelfRowObj) SelfRowObj = GetComponent<host::RectTransform>();
}

void UIHomeRow::DoUpdate() {
  if (host::Object::IsNull(SelfRowObj) || host::Object::IsNull(MainRowObj)) return;
  // With a speed of 0.5 and the main row at (200, 40) this row goes to (100, 20); z is fixed at 0.
  host::Vector3 main = MainRowObj->GetAnchoredPosition3D();
  SelfRowObj->SetAnchoredPosition3D({main.x * speed, main.y * speed, 0});
}

void UIHomeRowUpDate::Start() {
  if (!SelfRowObj) SelfRowObj = GetTransform();
}

void UIHomeRowUpDate::Update() {
  if (host::Object::IsNull(SelfRowObj) || host::Object::IsNull(MainRowObj)) return;
  SelfRowObj->SetPosition(MainRowObj->GetPosition());
}

UIHomeWnd::UIHomeWnd() {
  RegisterStep("SecondRun", [] { LuaComponent::CallMethod("UIHomeWnd", "SecondRun"); });
}

void UIHomeWnd::InitData() {
  InvokeRepeating("SecondRun", 0, 1);
}

void UIHomeWnd::UpdateRows() {
  for (auto& row : UIHomeRowList)
    if (!host::Object::IsNull(row)) row->DoUpdate();
}

void UIHomeWnd::CallBack(const std::string& Callback,
                         const std::shared_ptr<host::GameObject>& parent) {
  if (Callback.empty()) return;
  // A parent not named by a number reports 0 rather than failing inside the pan's end.
  int id = parent ? ui::ParseIntOrZero(parent->GetName()) : 0;
  LuaComponent::CallMethod("UIHomeWnd", Callback, {AsArg(parent), id});
}

void UIHomeWnd::DOMove(const std::shared_ptr<host::GameObject>& obj,
                       const std::shared_ptr<host::GameObject>& target, float time,
                       const std::string& Callback) {
  if (host::Object::IsNull(obj) || host::Object::IsNull(target)) return;
  // The copy is made once and reused for later pans, so the real picture does not jump while the
  // goal is worked out.
  if (host::Object::IsNull(mRectContent)) {
    auto copy = KVL::PublicFunction::Clone(obj);
    mRectContent =
        copy ? std::dynamic_pointer_cast<host::RectTransform>(copy->GetTransform()) : nullptr;
    if (!mRectContent) {
      host::Log::Error("UIHomeWnd.DOMove: the picture has no rectangle to measure");
      return;
    }
  }
  for (auto& row : UIHomeRowList) {
    if (host::Object::IsNull(row)) continue;
    // A row's own Start may not have run yet, and DoUpdate does nothing without SelfRowObj.
    row->DoStart();
    row->DoUpdate();
  }
  mRectContent->GetGameObject()->SetActive(false);
  auto parentGo =
      target->ParentObject() ? target->ParentObject()->SharedAs<host::GameObject>() : nullptr;
  auto parentRect =
      parentGo ? std::dynamic_pointer_cast<host::RectTransform>(parentGo->GetTransform()) : nullptr;
  host::Vector3 p = parentRect ? parentRect->GetAnchoredPosition3D() : host::Vector3{};
  // Shifting the picture by the opposite of the spot's offset brings the spot to the centre;
  // without a parent rectangle the offset is zero.
  mRectContent->SetAnchoredPosition3D({-p.x, -p.y, -p.z});
  auto objParent = obj->ParentObject();
  auto objParentRect =
      objParent ? std::dynamic_pointer_cast<host::RectTransform>(objParent->GetTransform())
                : nullptr;
  // w is how far the picture can shift before its edge enters the view: widths of 2000 and 1000
  // give 500, so a spot at x 700 asks for -700 and is held at -500.
  float w =
      mRectContent->GetRect().width / 2 - (objParentRect ? objParentRect->GetRect().width / 2 : 0);
  host::Vector3 a = mRectContent->GetAnchoredPosition3D();
  if (a.x <= -w) mRectContent->SetAnchoredPosition3D({-w, a.y, a.z});
  a = mRectContent->GetAnchoredPosition3D();
  if (a.x >= w) mRectContent->SetAnchoredPosition3D({w, a.y, a.z});
  auto objT = obj->GetTransform();
  double d = GetDistance(mRectContent->GetPosition(), objT->GetPosition());
  // Only x comes from the copy; the pan is horizontal and keeps the picture's own y and z.
  host::Vector3 goal{mRectContent->GetPosition().x, objT->GetPosition().y, objT->GetPosition().z};
  // A time of 0 or less jumps to the goal, while a distance within MoveSize leaves the picture
  // where it is. Either way the callback runs before DOMove returns.
  if (time <= 0 || d <= MoveSize) {
    if (time <= 0) objT->SetPosition(goal);
    UpdateRows();
    CallBack(Callback, parentGo);
    return;
  }
  // An earlier pan is dropped without completing, so its callback does not run.
  host::TweenManager::Instance().Kill(objT.get(), false);
  std::weak_ptr<UIHomeWnd> weak = SharedAs<UIHomeWnd>();
  std::weak_ptr<host::GameObject> weakParent = parentGo;
  host::DOMove(objT, goal, time)
      ->SetEase(host::Ease::Linear)
      .OnComplete([weak, weakParent, Callback] {
        auto self = weak.lock();
        if (!self) return;
        self->UpdateRows();
        self->CallBack(Callback, weakParent.lock());
      });
}

void UIHomeWnd::DOScale(const std::shared_ptr<host::GameObject>& obj, float from, float to,
                        float time, const std::string& Callback) {
  if (host::Object::IsNull(obj)) return;
  auto t = obj->GetTransform();
  t->SetLocalScale({from, from, from});
  host::DOScale(t, host::Vector3{to, to, to}, time)
      ->SetEase(host::Ease::Linear)
      .OnComplete([Callback] {
        if (!Callback.empty()) LuaComponent::CallMethod("UIHomeWnd", Callback);
      });
}

// Measures in the x-y plane and ignores z: differences of 3 and 4 give 5.
double UIHomeWnd::GetDistance(host::Vector3 p1, host::Vector3 p2) {
  float dx = std::max(p1.x, p2.x) - std::min(p1.x, p2.x);
  float dy = std::max(p1.y, p2.y) - std::min(p1.y, p2.y);
  double x = dx, y = dy;
  return std::sqrt(x * x + y * y);
}

std::string UIHomeWnd::TransTimeSecondIntToString(int second) {
  std::string out;
  try {
    int h = second / 3600;
    int m = (second % 3600) / 60;
    int s = second % 60;
    // Hours reach two digits at 36000 s. 3725 gives 01:02:05, and hours do not wrap after a day:
    // 90000 gives 25:00:00.
    if (second < 36000) out += "0";
    out += std::to_string(h);
    out += ":";
    if (m < 10) out += "0";
    out += std::to_string(m);
    out += ":";
    if (s < 10) out += "0";
    out += std::to_string(s);
  } catch (const std::exception& e) {
    host::Log::Warning(fmt::format("Catch={}", e.what()));
  }
  return out;
}

UIActivityCenterWnd::UIActivityCenterWnd() {
  RegisterStep("SecondRun", [] { LuaComponent::CallMethod("UIActivityCenterWnd", "SecondRun"); });
}

void UIActivityCenterWnd::InitData() {
  if (!IsInvoking("SecondRun")) InvokeRepeating("SecondRun", 0, 1);
}

void UIActivityCenterWnd::clearData() {
  if (IsInvoking("SecondRun")) CancelInvoke("SecondRun");
}

void UISchoolWnd::InitData(const std::string& sname) {
  auto self = GameObjectPtr();
  if (!self) return;
  std::vector<host::GameObject*> tree;
  self->CollectTree(true, tree);
  for (host::GameObject* go : tree) {
    if (go->GetName() != sname) continue;
    host::GameObject* parent = go->ParentObject();
    if (!parent) continue;
    // A parent named "3" is reported as id 3 with its transform; a name that is not a number
    // parses to 0 and is skipped.
    int id = ui::ParseIntOrZero(parent->GetName());
    if (id <= 0) continue;
    LuaComponent::CallMethod("UISchoolWnd", "AddModel", {id, AsArg(parent->GetTransform())});
  }
}
