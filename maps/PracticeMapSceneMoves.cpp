// The practice map's camera flight behind the clouds, troop moves and its window's scene setup.
#include <cmath>

#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenManager.h"
#include "maps/MapSceneState.h"
#include "script/LuaComponent.h"

using host::Vector3;
using HostQuarnFramework::Runtime::LuaComponent;

namespace {

// Flies the practice map's camera rig between two points, moves troops to their targets and
// creates the scene for its window. A flight is two chained tweens with a jump between them,
// covered by two clouds. Flights and troop moves finish in callbacks that hold the scene weakly,
// so they do nothing once it is gone. The window's methods share mDropdown: ClearOptions and
// SetDropdown select it, and Choose reports its value to scripts.
void Show(const std::shared_ptr<host::Transform>& t, bool show) {
  if (!host::Object::IsNull(t)) t->GetGameObject()->SetActive(show);
}

}  // namespace

void PracticeMapScene::GetFromAndTo(Vector3 from, Vector3 to) {
  host::Transform* cam =
      host::Object::IsNull(ScenesCamera) ? nullptr : ScenesCamera->TransformPtr();
  host::Transform* rigPtr = cam ? cam->ParentPtr() : nullptr;
  if (!rigPtr) return;
  auto rig = rigPtr->SharedAs<host::Transform>();
  const Vector3 u = to - from;
  const float l = u.Magnitude();
  // Offsets along the line divide by its length: equal points are a plain placement.
  if (!(l > 0) || !std::isfinite(l)) {
    // The length can be non-finite because of either point, so the target is checked by itself
    // before the rig is placed there.
    if (std::isfinite(to.x) && std::isfinite(to.z)) rig->SetPosition(to);
    mFlyMove = false;
    return;
  }
  const Vector3 dir = u * (1 / l);
  IsMoveIng = true;
  // For a flight from x = 0 to x = 100, the rig and CloudFrom, which starts at 30, meet at 10. The
  // rig then jumps to 90, where CloudTo waits, and eases to 100 while that cloud drifts back to
  // 70.
  const Vector3 end = from + dir * 10;
  const Vector3 to1 = to - dir * 10;
  const Vector3 cloudToEnd = to - dir * 30;
  if (!host::Object::IsNull(CloudFrom)) CloudFrom->SetPosition(from + dir * 30);
  if (!host::Object::IsNull(CloudTo)) CloudTo->SetPosition(to1);
  Show(CloudFrom, true);
  Show(CloudTo, true);
  if (!host::Object::IsNull(CloudFrom))
    host::DOMove(CloudFrom, end, 0.4f)->SetEase(host::Ease::InQuint).SetUpdate(true);
  std::weak_ptr<PracticeMapScene> self = SharedAs<PracticeMapScene>();
  host::DOMove(rig, end, 0.4f)
      ->SetEase(host::Ease::InQuint)
      .OnComplete([self, rig, to, to1, cloudToEnd] {
        auto me = self.lock();
        if (host::Object::IsNull(me) || host::Object::IsNull(rig)) return;
        if (!host::Object::IsNull(me->CloudTo))
          host::DOMove(me->CloudTo, cloudToEnd, 0.2f)->SetEase(host::Ease::InQuint);
        rig->SetPosition(to1);
        host::DOMove(rig, to, 0.4f)
            ->SetEase(host::Ease::OutQuint)
            .SetUpdate(true)
            .OnComplete([self] {
              auto me = self.lock();
              if (host::Object::IsNull(me)) return;
              Show(me->CloudFrom, false);
              Show(me->CloudTo, false);
              me->IsMoveIng = false;
              LuaComponent::CallMethod("UIPracticeMapMiniWnd", "MapMoveOver", {});
              // Cleared after the script call, so code run by MapMoveOver sees IsMoveIng already
              // false while mFlyMove has not been reset yet.
              me->mFlyMove = false;
            });
      });
}

void PracticeMapScene::SetTweener(const std::shared_ptr<host::GameObject>& moveobj,
                                  const std::shared_ptr<host::GameObject>& toobj, Vector3, Vector3,
                                  float time, const std::string& callback) {
  if (host::Object::IsNull(moveobj) || host::Object::IsNull(toobj)) return;
  auto t = moveobj->GetTransform();
  t->LookAt(toobj->GetTransform()->GetPosition());
  // A missing entry starts at 0, so the first move gets 1. If a second move starts before that one
  // ends, the entry becomes 2 and a callback still holding 1 reports nothing.
  const int32_t number = ++objindexUp[moveobj];
  // Stops tweens held under the object as well as those under its transform, so an earlier move
  // does not compete with the new one.
  host::TweenManager::Instance().Kill(moveobj.get());
  host::TweenManager::Instance().Kill(t.get());
  std::weak_ptr<PracticeMapScene> self = SharedAs<PracticeMapScene>();
  std::weak_ptr<host::GameObject> mover = moveobj;
  // The destination is the target's position at this moment; a target that moves later is not
  // followed.
  host::DOMove(t, toobj->GetTransform()->GetPosition(), time)
      ->SetEase(host::Ease::Linear)
      .OnComplete([self, mover, number, callback] {
        auto me = self.lock();
        auto obj = mover.lock();
        if (host::Object::IsNull(me) || callback.empty() || host::Object::IsNull(obj)) return;
        auto it = me->objindexUp.find(obj);
        if (it == me->objindexUp.end() || it->second != number) return;
        // Erased before the script runs: if the callback starts another move of this object, that
        // move creates its own entry, which must not be removed here.
        me->objindexUp.erase(it);
        LuaComponent::CallMethod(
            "UIPracticeMapWnd", callback,
            {LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(obj))});
      });
}

std::shared_ptr<PracticeMapScene> PracticeMapWnd::DoInit(
    const std::shared_ptr<KVL::WorldMap::PracticeMapResManager>& man) {
  if (!man) {
    // The scene cannot start without its manager.
    host::Log::Info("Error!! PracticeMapResManager = nil");
    return nullptr;
  }
  auto go = host::GameObject::Create("PracticeMapScene");
  auto scene = go->AddComponent<PracticeMapScene>();
  if (!scene) return nullptr;
  scene->InitData(man);
  return scene;
}

void PracticeMapWnd::Choose() {
  if (host::Object::IsNull(mDropdown)) return;
  const int index = mDropdown->GetValue();
  // An index outside the options, such as 0 on an empty list, is still reported, but with empty
  // text.
  const std::string text = index >= 0 && index < static_cast<int>(mDropdown->options.size())
                               ? mDropdown->options[static_cast<size_t>(index)].text
                               : std::string();
  LuaComponent::CallMethod("UIPracticeMapWnd", "SetTimeValue", {index, text});
}

void PracticeMapWnd::ClearOptions(const std::shared_ptr<host::GameObject>& obj) {
  // Replaces the remembered dropdown even when none is found; Choose then does nothing until
  // another one is selected.
  mDropdown = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (mDropdown) mDropdown->ClearOptions();
}

void PracticeMapWnd::SetDropdown(const std::shared_ptr<host::GameObject>& obj,
                                 const std::string& str) {
  mDropdown = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (!mDropdown) {
    host::Log::Error("obj have not Dropdown   name = " + (obj ? obj->GetName() : std::string()));
    return;
  }
  // Appends a single option, so a list is built by ClearOptions followed by one call per entry.
  mDropdown->AddOptions({str});
}
