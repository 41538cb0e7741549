// A troop's part in an exchange: in-place attacks, reactions, charges, volleys and effects.
#include <memory>

#include "battle/anim/ExParabola.h"
#include "battle/anim/SpriteSequence.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/BattleSceneSysShared.h"
#include "host/math/Random.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace {
// Runs a troop's actions as coroutines and tween chains that outlive the call that started them.
// Across most waits and in tween callbacks, objects are held by weak pointers and checked again
// afterwards, because a troop or soldier may be cleared in between. A sign selects who acts: 1 is
// hero and soldiers, 2 the hero, 3 the soldiers. Attacks, reactions and charges report their end
// by lowering the busy flags, while volleys call a named script method when the arrows have
// landed. Charges also mark their targets, whose Step reports the moment the charger passes.
constexpr const char* kSprite = "New SkeletonAnimation";
constexpr float kChargeSpeed = 7;

// A shared pointer can be non-null while its host object is already destroyed, so a plain pointer
// test is not enough here.
bool Alive(const std::shared_ptr<host::GameObject>& o) {
  return !host::Object::IsNull(o);
}

// Turns a weak pointer into a usable one, giving null both when the object is gone and when it has
// been destroyed, so callers need a single test.
template <class T>
std::shared_ptr<T> Live(const std::weak_ptr<T>& w) {
  auto p = w.lock();
  return host::Object::IsNull(p) ? nullptr : p;
}
}  // namespace

// A missing hero, sprite child or clip set gives 0, which makes the waits built on this length end
// without a real delay.
float BattleRole::HeroClipLength(const std::string& clip) const {
  auto sprite = Alive(mObjHero) ? mObjHero->FindChild(kSprite) : nullptr;
  auto set = sprite ? sprite->GetComponent<SpriteSequence>() : nullptr;
  return set ? set->Getduration(clip) : 0.0f;
}

// Sign 1 is split into a hero routine and a soldier routine, so each lowers its own flag. Clearing
// isType2 stops Step from reporting a passing left over from an earlier charge against this troop.
void BattleRole::HitAction1(int32_t position, int32_t sign, const std::string& clip) {
  isType2 = false;
  if (sign == 1) {
    StartRoutine(InPlaceAttack(position, 2, clip));
    StartRoutine(InPlaceAttack(position, 3, clip));
  } else {
    StartRoutine(InPlaceAttack(position, sign, clip));
  }
}

// The clip is taken by value because the coroutine goes on after the caller's string may be gone;
// a reference parameter would dangle after the wait.
host::Routine BattleRole::InPlaceAttack(int32_t position, int32_t sign, std::string clip) {
  if (sign == 3) ActionSoldierIng = true;
  if (sign == 2) ActionHeroIng = true;
  auto scene = Scene();
  if (!clip.empty() && scene) {
    scene->SetAnimAction(position, sign, clip, false);
    // Both halves wait the hero's length, so they end together.
    co_await host::WaitForSeconds(HeroClipLength(clip));
  } else {
    // Without a clip or scene the flag still stays up for a short moment and is then lowered
    // below, so code waiting on it is not stuck.
    co_await host::WaitForSeconds(0.1f);
  }
  if (sign == 3) ActionSoldierIng = false;
  if (sign == 2) ActionHeroIng = false;
}

// This is a plain function, not a coroutine: the weak pointer and the copy of clip are made during
// the call, so the routine does not depend on the caller's string or on this troop staying alive.
host::Routine BattleRole::Do_GetHit(int32_t sign, const std::string& clip) {
  return Reaction(SharedAs<BattleRole>(), sign, clip);
}

// Static, with the troop passed weakly, because it runs on the scene's component and can outlast
// the troop. It therefore looks the troop up again after the wait before touching its flags.
host::Routine BattleRole::Reaction(std::weak_ptr<BattleRole> weak, int32_t sign, std::string clip) {
  auto self = Live(weak);
  if (!self) co_return;
  const bool hero = sign == 1 || sign == 2, soldiers = sign == 1 || sign == 3;
  auto scene = self->Scene();
  // With nothing to play the reaction counts as finished at once: the flags are lowered, not
  // raised, and there is no wait.
  if (clip.empty() || !scene) {
    if (hero) self->ActionHeroIng = false;
    if (soldiers) self->ActionSoldierIng = false;
    co_return;
  }
  if (hero) self->ActionHeroIng = true;
  if (soldiers) self->ActionSoldierIng = true;
  scene->SetAnimAction(self->Playerid, sign, clip, false);
  const float wait = self->HeroClipLength(clip);
  self.reset();  // the wait must not keep a cleared troop alive
  co_await host::WaitForSeconds(wait);
  if (auto back = Live(weak)) {
    if (hero) back->ActionHeroIng = false;
    if (soldiers) back->ActionSoldierIng = false;
  }
}

// Points every target of the current action that the scene can find at the given object. A later
// call replaces the earlier choice, which the soldier loop in HitAction2 relies on.
void BattleRole::TargetsWatch(const ObjectPtr& watched) const {
  auto scene = Scene();
  auto action = scene ? scene->GetMainBattle() : nullptr;
  if (!action) return;
  for (int32_t h : action->hitid)
    if (auto t = scene->FindRole(h)) t->mHitGameObject = watched;
}

void BattleRole::HitAction2(int32_t position, int32_t sign, const std::string& clip,
                            const std::string& clip1, float time) {
  (void)position;
  auto scene = Scene();
  if (!scene) return;
  // The targets are reset before anyone moves. A null watched object keeps Step quiet, so an
  // object left from the last charge cannot trigger a report for this one.
  if (auto action = scene->GetMainBattle()) {
    for (int32_t h : action->hitid) {
      if (auto t = scene->FindRole(h)) {
        t->isType2 = true;
        t->mHitGameObject = nullptr;
      }
    }
  }
  if (sign == 1 || sign == 2) ActionHeroIng = true;
  if (sign == 1 || sign == 3) ActionSoldierIng = true;
  if (!Alive(mObjHero)) return;
  std::weak_ptr<BattleRole> weak = SharedAs<BattleRole>();

  if (sign == 1 || sign == 2) {
    // Taken before the tween starts, since this is the point the hero has to return to.
    const host::Vector3 home = mObjHero->TransformPtr()->GetPosition();
    SetSpriteSequence(mObjHero, clip, nullptr);
    const host::Vector3 goal = scene->BattleGetHitAfter();
    std::weak_ptr<host::GameObject> weakHero = mObjHero;
    host::DOMove(mObjHero->GetTransform(), goal, BattleSceneSys::GetMoveTimeFromTo(home, goal))
        ->SetEase(host::Ease::InOutQuart)
        .OnComplete([weak, weakHero, home] {
          auto hero = Live(weakHero);
          if (!hero) return;
          SetlocalEulerAngles(hero, true);
          SetSpriteSequence(hero, "Run", nullptr);
          // The way back is timed from the real distance at constant speed: 14 units at 7 per
          // second take 2 seconds.
          const float back =
              (hero->TransformPtr()->GetPosition() - home).Magnitude() / kChargeSpeed;
          host::DOMove(hero->GetTransform(), home, back)
              ->SetEase(host::Ease::Linear)
              .OnComplete([weak, weakHero] {
                BattleLogLine("武将冲锋回归完毕");
                auto h = Live(weakHero);
                SetlocalEulerAngles(h, true);
                SetSpriteSequence(h, "Idle", nullptr);
                // Lowered at the very end of the chain, after the hero is home and idle, because
                // the flag marks the whole trip and not just the outward half.
                if (auto self = Live(weak)) self->ActionHeroIng = false;
              });
        });
    // With sign 1 the hero is not watched; the soldier loop below chooses the watched object
    // instead.
    if (sign == 2) TargetsWatch(mObjHero);
  }
  if (sign != 1 && sign != 3) return;

  Type2GoAndBackmax = static_cast<int32_t>(mSoldierDic.size());
  float latest = 0;
  auto& rnd = host::Random::Shared();
  for (auto& [key, soldier] : mSoldierDic) {
    if (!Alive(soldier)) continue;
    const host::Vector3 start = soldier->TransformPtr()->GetPosition();
    // Example: delays of 0.2, 0.5 and 0.3 make the targets watch the first soldier, then the
    // second, and the third leaves that choice alone because 0.3 is not above 0.5.
    const float delay = rnd.Range(0.0f, time);
    // The soldier that starts last is the one whose passing is reported.
    if (delay > latest) {
      latest = delay;
      TargetsWatch(soldier);
    }
    StartRoutine(SoldierCharge(soldier, start, delay, clip1));
  }
}

// The strong reference is dropped before the wait, so a soldier removed during its delay is not
// kept alive, and its charge simply ends. The start point was read by the caller before any
// movement.
host::Routine BattleRole::SoldierCharge(ObjectPtr soldier, host::Vector3 start, float delay,
                                        std::string clip) {
  std::weak_ptr<host::GameObject> weakSoldier = soldier;
  soldier.reset();
  co_await host::WaitForSeconds(delay * UIBattleWndShared::GetNowSpeedFloat());
  auto s = Live(weakSoldier);
  auto scene = Scene();
  if (!s || !scene) co_return;
  SetSpriteSequence(s, clip, nullptr);
  const host::Vector3 target = scene->BattleGetHitAfter();
  const host::Vector3 here = s->TransformPtr()->GetPosition();
  // Only x comes from the target point. Keeping the soldier's own y and z makes it run in its own
  // lane instead of converging with the others.
  const host::Vector3 goal(target.x, here.y, here.z);
  std::weak_ptr<BattleRole> weak = SharedAs<BattleRole>();
  host::DOMove(s->GetTransform(), goal, (target - here).Magnitude() / kChargeSpeed)
      ->SetEase(host::Ease::InOutQuart)
      .OnComplete([weak, weakSoldier, start] {
        auto self = Live(weak);
        auto sol = Live(weakSoldier);
        if (!self || !sol) return;
        // Decided on arrival at the far point, not on return. With three chargers the counter goes
        // 2, 1, 0, and the third to arrive carries last through its way home.
        const bool last = --self->Type2GoAndBackmax == 0;
        const float back = (sol->TransformPtr()->GetPosition() - start).Magnitude() / kChargeSpeed;
        host::DOMove(sol->GetTransform(), start, back)
            ->SetEase(host::Ease::Linear)
            .OnComplete([weak, weakSoldier, last] {
              auto so = Live(weakSoldier);
              SetSpriteSequence(so, "Idle", nullptr);
              SetlocalEulerAngles(so, true);
              if (!last) return;
              BattleLogLine("最后一个士兵冲锋回归完毕");
              if (auto me = Live(weak)) me->ActionSoldierIng = false;
            });
        SetSpriteSequence(sol, "Run", nullptr);
        SetlocalEulerAngles(sol, true);
        if (last) BattleLogLine("最后一个士兵冲锋完毕");
      });
}

void BattleRole::Step(float dt) {
  if (FlyTime > 0) FlyTime -= dt;
  if (!isType2 || !Alive(mHitGameObject)) return;
  const float mine = TransformPtr()->GetPosition().x;
  const float watched = mHitGameObject->TransformPtr()->GetPosition().x;
  // The two sides face each other along x, so the test is mirrored. An own troop at x -4 is passed
  // when the charger is at -4.1; equal positions do not count yet.
  if ((IsSelf() && mine > watched) || (!IsSelf() && mine < watched)) {
    // Cleared before the script call, so that if the script starts another charge at this troop
    // during the call, the new mark is not wiped out.
    isType2 = false;
    LuaComponent::CallMethod("MainBattle", "Atk2tOverAction", {Playerid});
  }
}

// The script gets the target's position, not the shooter's. An empty name is logged and nothing is
// called.
void BattleRole::VolleyLanded(const std::string& callback, int32_t target) const {
  if (callback.empty()) {
    host::Log::Warning("Back is null" + callback);
    return;
  }
  LuaComponent::CallMethod("MainBattle", callback, {target});
}

// With sign 1 both volleys fly but the hero's is started without the callback, so the soldiers'
// volley answers for both and the script is not called twice. Signs other than 1, 2 and 3 shoot
// nothing.
void BattleRole::Do_SetBowEffect(float time1, float time2, const ObjectPtr& heroArrow,
                                 const ObjectPtr& soldierArrow, int32_t sign, int32_t target,
                                 const std::string& callback, float Arc, float Arc1, float Spe,
                                 float Spe1) {
  if (!Scene()) return;
  switch (sign) {
    case 1:
      StartRoutine(HeroVolley(time1, heroArrow, target, false, callback, Arc, Spe));
      StartRoutine(SoldierVolley(time2, soldierArrow, target, callback, Arc1, Spe1));
      break;
    case 2:
      StartRoutine(HeroVolley(time1, heroArrow, target, true, callback, Arc, Spe));
      break;
    case 3:
      StartRoutine(SoldierVolley(time2, soldierArrow, target, callback, Arc1, Spe1));
      break;
    default:
      break;
  }
}

namespace {
// An arrow copy on its arc; landing destroys it and runs landed.
void Shoot(const std::shared_ptr<host::GameObject>& arrowTemplate, bool enemy, host::Vector3 from,
           host::Vector3 to, float arc, float spe, std::function<void()> landed) {
  // If no copy can be made, landed runs immediately, inside this call. Callers that count landings
  // must be ready for that.
  auto copy = KVL::PublicFunction::Clone(arrowTemplate);
  if (!copy) {
    landed();
    return;
  }
  auto parabola = copy->AddComponent<ExParabola>();
  // The enemy side shoots the other way, so the arrow's first child is turned half round; the copy
  // itself keeps its rotation.
  if (enemy && copy->TransformPtr()->ChildCount() > 0) {
    auto* first = copy->TransformPtr()->ChildPtr(0);
    host::Vector3 e = first->GetLocalEulerAngles();
    first->SetLocalEulerAngles({e.x, e.y + 180, e.z});
  }
  parabola->Arc = arc;
  parabola->Spe = spe;
  // Held weakly so that the landing callback does not itself keep the arrow alive.
  std::weak_ptr<host::GameObject> weak = copy;
  parabola->Do(from, to, [weak, landed = std::move(landed)] {
    if (auto c = weak.lock(); c && !host::Object::IsNull(c)) host::Object::Destroy(c);
    landed();
  });
  // Activated last, when the arc, speed and path are already set.
  copy->SetActive(true);
}
}  // namespace

// Shooter, target and arrow are looked up after the wait, since each may have gone in the
// meantime.
host::Routine BattleRole::HeroVolley(float wait, ObjectPtr arrow, int32_t target, bool withCallback,
                                     std::string callback, float Arc, float Spe) {
  std::weak_ptr<host::GameObject> weakArrow = arrow;
  arrow.reset();
  co_await host::WaitForSeconds(wait * UIBattleWndShared::GetNowSpeedFloat());
  auto scene = Scene();
  auto targetRole = scene ? scene->FindRole(target) : nullptr;
  auto templ = Live(weakArrow);
  if (!Alive(mObjHero) || !targetRole || !templ) {
    // Nothing to shoot at: the volley is over at once, so the script chain goes on.
    if (withCallback && scene) VolleyLanded(callback, target);
    co_return;
  }
  const host::Vector3 from = mObjHero->TransformPtr()->GetPosition();
  // The landing x is scattered by up to 1 either way, so a target at x 5 is hit between 4 and 6.
  // Height and depth stay the shooter's.
  const host::Vector3 to(
      targetRole->TransformPtr()->GetPosition().x + host::Random::Shared().Range(-1.0f, 1.0f),
      from.y, from.z);
  std::weak_ptr<BattleRole> weak = SharedAs<BattleRole>();
  Shoot(templ, !IsSelf(), from, to, Arc, Spe, [weak, withCallback, callback, target] {
    if (!withCallback) return;
    if (auto self = Live(weak)) self->VolleyLanded(callback, target);
  });
}

// Fires one arrow per living soldier and calls the script once, when the last has landed. Soldiers
// are collected after the wait, so those lost during it do not shoot.
host::Routine BattleRole::SoldierVolley(float wait, ObjectPtr arrow, int32_t target,
                                        std::string callback, float Arc, float Spe) {
  std::weak_ptr<host::GameObject> weakArrow = arrow;
  arrow.reset();
  co_await host::WaitForSeconds(wait * UIBattleWndShared::GetNowSpeedFloat());
  auto scene = Scene();
  if (!scene) co_return;
  std::vector<ObjectPtr> shooters;
  for (auto& [key, soldier] : mSoldierDic)
    if (Alive(soldier)) shooters.push_back(soldier);
  if (shooters.empty()) co_return;
  auto targetRole = scene->FindRole(target);
  auto templ = Live(weakArrow);
  if (!targetRole || !templ) {
    VolleyLanded(callback, target);
    co_return;
  }
  // Set to the full number before the first shot because Shoot can report a landing at once.
  // Counting up inside the loop could reach zero early and call the script more than once. It is
  // shared because the callbacks outlive this routine.
  auto inFlight = std::make_shared<int>(static_cast<int>(shooters.size()));
  std::weak_ptr<BattleRole> weak = SharedAs<BattleRole>();
  // Read once, so the whole volley is aimed around the same spot.
  const float tx = targetRole->TransformPtr()->GetPosition().x;
  for (auto& soldier : shooters) {
    const host::Vector3 from = soldier->TransformPtr()->GetPosition();
    const host::Vector3 to(tx + host::Random::Shared().Range(-1.0f, 1.0f), from.y, from.z);
    Shoot(templ, !IsSelf(), from, to, Arc, Spe, [weak, inFlight, callback, target] {
      if (--*inFlight != 0) return;
      if (auto self = Live(weak)) self->VolleyLanded(callback, target);
    });
  }
}

// Despite the name no rotation changes: for the enemy side the direct children are mirrored in
// depth, so a local z of 0.5 becomes -0.5. Calling it twice on one object undoes it.
void BattleRole::ResetEffectRot(const ObjectPtr& obj) const {
  if (!Alive(obj) || IsSelf()) return;
  auto* tr = obj->TransformPtr();
  for (int i = tr->ChildCount() - 1; i >= 0; --i) {
    auto* child = tr->ChildPtr(i);
    host::Vector3 p = child->GetLocalPosition();
    child->SetLocalPosition({p.x, p.y, -p.z});
  }
}

// Returns null when the anchor is missing or the copy fails, and callers must allow for that. The
// order matters: the camera's rotation overwrites the copy's, so the enemy half turn has to follow
// it, and the local position is zeroed after parenting to put the copy on the anchor.
BattleRole::ObjectPtr BattleRole::PlaceEffect(const ObjectPtr& effect, const ObjectPtr& owner,
                                              const std::string& anchorPath) const {
  auto anchor = Alive(owner) ? owner->FindChild(anchorPath) : nullptr;
  if (!anchor) {
    host::Log::Error("BattleRole: no effect anchor " + anchorPath);
    return nullptr;
  }
  auto copy = KVL::PublicFunction::Clone(effect);
  if (!copy) return nullptr;
  ResetEffectRot(copy);
  auto* tr = copy->TransformPtr();
  tr->SetParent(anchor->TransformPtr(), true);
  auto scene = Scene();
  if (auto rig = scene ? scene->mBattleCamera : nullptr) {
    auto cam = rig->MoveType ? rig->mCameraMoveShow : rig->mCamera;
    if (!host::Object::IsNull(cam)) tr->SetRotation(cam->TransformPtr()->GetRotation());
  }
  if (!IsSelf()) {
    host::Vector3 e = tr->GetLocalEulerAngles();
    tr->SetLocalEulerAngles({e.x, e.y + 180, e.z});
  }
  tr->SetLocalPosition({0, 0, 0});
  return copy;
}

// TalentType 0 ignores both sign and DummyPoint. A nonzero one needs sign 2 or 3; with another
// sign nothing is placed. Adding the same effect again appends more copies under the same key.
void BattleRole::AddEffect(int32_t effectId, const ObjectPtr& obj, int32_t sign, int32_t position,
                           int32_t heroType, int32_t TalentType, int32_t DummyPoint) {
  (void)heroType;
  auto& list = MainEffectDic[std::to_string(position) + "_" + std::to_string(effectId)];
  // DummyPoint 3 gives the child "3" below the sprite, while 0 means the sprite itself.
  const std::string anchor =
      DummyPoint != 0 ? std::string(kSprite) + "/" + std::to_string(DummyPoint) : kSprite;
  auto keep = [&](const ObjectPtr& copy) {
    if (!copy) return;
    list.push_back(copy);
    copy->SetActive(true);
  };
  if (TalentType != 0 && sign == 3) {
    for (auto& [key, soldier] : mSoldierDic) keep(PlaceEffect(obj, soldier, anchor));
  } else if (TalentType != 0 && sign == 2) {
    auto copy = PlaceEffect(obj, mObjHero, anchor);
    // The anchor just served to find the place; from here the copy hangs on the hero. mObjHero is
    // valid, since PlaceEffect returns a copy only for a living owner.
    if (copy) copy->TransformPtr()->SetParent(mObjHero->TransformPtr(), true);
    keep(copy);
  } else if (TalentType == 0) {
    auto copy = PlaceEffect(obj, mObjHero, kSprite);
    // Hung on the troop rather than the hero, so a hero charging ahead does not take it along.
    if (copy) copy->TransformPtr()->SetParent(TransformPtr(), true);
    keep(copy);
  }
}

// Removing an unknown effect does nothing. Copies may already have been destroyed, hence the check
// before Destroy.
void BattleRole::RemoveEffect(int32_t effectId, int32_t position) {
  auto it = MainEffectDic.find(std::to_string(position) + "_" + std::to_string(effectId));
  if (it == MainEffectDic.end()) return;
  for (auto& o : it->second)
    if (Alive(o)) host::Object::Destroy(o);
  MainEffectDic.erase(it);
}
