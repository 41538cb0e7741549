// The operations through which scripts stage the current action on the troops.
#include <algorithm>
#include <cmath>

#include "battle/InterCmdCtrl.h"
#include "battle/report/wirep.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "script/LuaComponent.h"
#include "util/Map2DCamera.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace {
// Lets scripts stage the front action of mBattleMainList: strikes, reactions, effects, moves,
// camera and floating text. Operations on the current action get it through ActionOrWarn and do
// nothing once the queue is empty; the others address a troop by position through FindRole.
// Strikes mark their targets busy and GetHitOne either starts the reaction or clears the marks,
// while delayed effects adjust EffectChain; both decide when the action can end. The BattleGet
// methods work out where an attacker should go, and the GetMoveTime methods how long that takes.
// Positions below 3 are the own side throughout.
constexpr float kMoveSpeed = 7;
}  // namespace

// Callers must handle null: scripts may still call in after the queue has been emptied, and such
// calls are dropped with this warning.
BattleSceneSys::BattleClassPtr BattleSceneSys::ActionOrWarn() const {
  if (mBattleMainList.empty()) {
    host::Log::Warning("清除剩余数据中");
    return nullptr;
  }
  return mBattleMainList.front();
}

// Carries a scene point to the window by way of the screen: the scene camera projects it and the
// window camera turns that pixel back into a world point. Without a scene camera the point comes
// back unchanged; without a window camera the result is the screen point.
host::Vector3 BattleSceneSys::WindowPointOver(const std::shared_ptr<host::Camera>& camera,
                                              host::Vector3 world) {
  if (!camera) return world;
  const host::Vector3 screen = camera->WorldToScreenPoint(world);
  std::shared_ptr<host::Camera> window = WindowCamera.lock();
  // The 2D camera publishes itself on its first frame, which may come after the battle is built.
  if (host::Object::IsNull(window)) window = Map2DCamera::Cam;
  if (host::Object::IsNull(window)) return screen;
  return window->ScreenToWorldPoint(screen);
}

void BattleSceneSys::PlacePlates() {
  if (PlayerUIList.empty() || NPCDic.empty()) return;
  // While plates and troops differ in number, no plate is moved at all in this frame.
  if (PlayerUIList.size() != NPCDic.size()) {
    host::Log::Warning("模型人物不匹配");
    return;
  }
  auto camera = ScenesCamera();
  for (const auto& [position, role] : NPCDic) {
    // A troop without a plate, hero object or anchor is passed over alone; the other plates still
    // follow theirs.
    auto plate = PlayerUIList.find(position);
    if (plate == PlayerUIList.end() || host::Object::IsNull(plate->second) ||
        host::Object::IsNull(role) || host::Object::IsNull(role->mObjHero))
      continue;
    auto anchor = role->mObjHero->FindChild("New SkeletonAnimation/1");
    if (!anchor) continue;
    const host::Vector3 at = WindowPointOver(camera, anchor->TransformPtr()->GetPosition());
    auto* tr = plate->second->TransformPtr();
    // The plate keeps its own depth and takes only x and y from the troop. A point at (2, 3) with
    // an offset of (0.5, 1) puts it at (2.5, 4).
    const float z = tr->GetPosition().z;
    tr->SetPosition({at.x + majorDoorplateOffsetsSelf.x, at.y + majorDoorplateOffsetsSelf.y, z});
  }
}

void BattleSceneSys::HitAction1(int32_t sign, const std::string& clip) {
  auto action = ActionOrWarn();
  if (!action) return;
  auto atk = FindRole(action->atkid);
  if (!atk) return;
  BattleLogLine(std::to_string(action->atkid) + "攻击");
  // The targets are marked busy before the attacker moves, so a target Step is watching cannot
  // pass for at rest before its hit lands. GetHitOne clears the marks where no reaction follows.
  for (int32_t h : action->hitid) {
    if (auto t = FindRole(h)) {
      t->ActionHeroIng = true;
      t->ActionSoldierIng = true;
    } else {
      host::Log::Warning("不存在的受击方 = " + std::to_string(h));
    }
  }
  atk->HitAction1(action->atkid, sign, clip);
}

// The two-clip strike. The attacker is taken from the action, not from the position argument.
void BattleSceneSys::HitAction2(int32_t sign, const std::string& clip, const std::string& clip1,
                                int32_t position, float time) {
  (void)position;
  auto action = ActionOrWarn();
  if (!action) return;
  auto atk = FindRole(action->atkid);
  if (!atk) return;
  BattleLogLine(std::to_string(action->atkid) + "攻击");
  // Same marking as in HitAction1, but positions nobody holds are passed over without a warning.
  for (int32_t h : action->hitid) {
    if (auto t = FindRole(h)) {
      t->ActionHeroIng = true;
      t->ActionSoldierIng = true;
    }
  }
  atk->HitAction2(action->atkid, sign, clip, clip1, time);
}

void BattleSceneSys::GetHitOne(int32_t position, int32_t sign, const std::string& clip) {
  auto action = ActionOrWarn();
  if (!action) return;
  auto target = FindRole(position);
  if (!target || host::Object::IsNull(target->GetGameObject())) {
    host::Log::Warning("清除剩余数据中");
    return;
  }
  // Only blows across the sides cause a reaction, and one against the own side also needs a
  // nonzero sign. Attacker 1 hitting enemy 4 always gets one; attacker 4 hitting own troop 1 with
  // sign 0 does not.
  const bool ownAttacker = action->atkid < 3;
  const bool reacts =
      (ownAttacker && !target->IsSelf()) || (!ownAttacker && sign != 0 && target->IsSelf());
  if (reacts) {
    StartRoutine(target->Do_GetHit(sign, clip));
  } else {
    // No reaction routine will run to finish these, so the marks set by the strike are cleared
    // here; otherwise Step would keep waiting for this troop.
    target->ActionHeroIng = false;
    target->ActionSoldierIng = false;
  }
}

void BattleSceneSys::GetHitAll(int32_t sign, const std::string& clip) {
  auto action = ActionOrWarn();
  if (!action) return;
  // Works on a copy, so the loop does not depend on the action's own list staying unchanged while
  // reactions start.
  const std::vector<int32_t> hits = action->hitid;
  // Positions nobody holds are filtered here, which spares them the queue warning GetHitOne would
  // log.
  for (int32_t h : hits)
    if (FindRole(h)) GetHitOne(h, sign, clip);
}

void BattleSceneSys::Do_Hit() {
  auto action = ActionOrWarn();
  if (!action) return;
  // Copied because the script called for each target may change the queue and with it the action
  // that owns the list.
  const std::vector<int32_t> hits = action->hitid;
  for (int32_t h : hits) LuaComponent::CallMethod("MainBattle", "Do_HitOne", {h});
}

void BattleSceneSys::SetBowEffectAll(float time1, float time2, const ObjectPtr& obj,
                                     const ObjectPtr& obj1, int32_t sign,
                                     const std::string& callback, float Arc, float Arc1, float Spe,
                                     float Spe1) {
  auto action = ActionOrWarn();
  if (!action) return;
  auto atk = FindRole(action->atkid);
  if (!atk) return;
  // One volley per hit position, all from the same attacker and with the same arcs and speeds.
  for (int32_t h : action->hitid) {
    // A volley at a position nobody holds has nothing to aim at.
    if (!FindRole(h)) continue;
    atk->Do_SetBowEffect(time1, time2, obj, obj1, sign, h, callback, Arc, Arc1, Spe, Spe1);
  }
}

void BattleSceneSys::DoAddEffect(float delay, int32_t effectId, const ObjectPtr& obj, int32_t sign,
                                 int32_t position, int32_t HeroType, int32_t TalentType,
                                 int32_t DummyPoint) {
  // Counted at the request, not after the delay, so Step cannot end the action while the effect is
  // still waiting to appear.
  if (HeroType == 1) ++EffectChain;
  StartRoutine(
      DelayedAddEffect(delay, effectId, obj, sign, position, HeroType, TalentType, DummyPoint));
}

host::Routine BattleSceneSys::DelayedAddEffect(float delay, int32_t effectId, ObjectPtr obj,
                                               int32_t sign, int32_t position, int32_t HeroType,
                                               int32_t TalentType, int32_t DummyPoint) {
  co_await host::WaitForSeconds(delay);
  // The troop is looked up after the wait, since it may have died or been removed meanwhile; the
  // effect is then skipped.
  if (auto role = FindRole(position))
    role->AddEffect(effectId, obj, sign, position, HeroType, TalentType, DummyPoint);
}

void BattleSceneSys::DoRemoveEffect(float delay, int32_t effectId, int32_t position) {
  StartRoutine(DelayedRemoveEffect(delay, effectId, position));
}

// The chain count drops after the delay even if no troop holds the position any more; otherwise a
// death during the wait would keep Step from ending the action.
host::Routine BattleSceneSys::DelayedRemoveEffect(float delay, int32_t effectId, int32_t position) {
  co_await host::WaitForSeconds(delay);
  if (auto role = FindRole(position)) role->RemoveEffect(effectId, position);
  --EffectChain;
}

void BattleSceneSys::SetMainChange(const ChangeList* list) {
  if (!list) return;
  for (const auto& c : *list) {
    if (!c) continue;
    BattleLogLine("Do攻击  elem = " + std::to_string(c->elem) +
                  "  hero = " + std::to_string(c->hero) + "  phase = " + std::to_string(c->phase) +
                  "  id = " + std::to_string(c->id) + "  value = " + std::to_string(c->value) +
                  "  type = " + std::to_string(c->type));
    // For most types elem goes to the scripts as it is. For the three types below it is the key of
    // an earlier change: with elem 57, and change 57 recorded with elem 2, the scripts receive 2.
    int32_t source = c->elem;
    using CT = InterCmdCtrl::ChangeType;
    if (c->type == static_cast<int32_t>(CT::CHANGE_BUFF) ||
        c->type == static_cast<int32_t>(CT::CHANGE_DETACH) ||
        c->type == static_cast<int32_t>(CT::CHANGE_DETACHREPLACE)) {
      // These name the change that created the effect; its own source is what scripts want.
      auto it = InterCmdCtrl::mBattleChangeDic.find(c->elem);
      // A change whose creator is unknown has no source to report and is skipped; the rest of the
      // list still goes out.
      if (it == InterCmdCtrl::mBattleChangeDic.end() || !it->second || !it->second->mChange)
        continue;
      source = it->second->mChange->elem;
    }
    LuaComponent::CallMethod("MainBattle", "SetChange",
                             {source, c->hero, c->phase, c->id, c->value, c->type});
  }
}

void BattleSceneSys::SetChange6(int32_t key) {
  auto action = ActionOrWarn();
  if (!action) return;
  // Looked up with find, so asking for a key the action lacks does nothing and adds no empty entry
  // to it.
  auto it = action->ChangeList6.find(key);
  if (it != action->ChangeList6.end()) SetMainChange(&it->second);
}

void BattleSceneSys::SetChange7(int32_t key) {
  auto action = ActionOrWarn();
  if (!action) return;
  // Same lookup as SetChange6, in the action's second list.
  auto it = action->ChangeList7.find(key);
  if (it != action->ChangeList7.end()) SetMainChange(&it->second);
}

// MoveStyle is written into the front action itself, so it lasts only as long as that action; the
// first argument is not used.
void BattleSceneSys::SetXMLData(int32_t AttackType, int32_t MoveStyle) {
  (void)AttackType;
  if (auto action = ActionOrWarn()) action->rankstypes = MoveStyle;
}

// Plays the clip on heroes and soldiers of both sides, without a turn.
void BattleSceneSys::SetAllAnimAction(const std::string& clip) {
  for (auto& [position, role] : NPCDic) {
    if (host::Object::IsNull(role)) continue;
    role->SetHeroAnim(clip, false);
    role->SetSoldierAnim(clip, false);
  }
}

void BattleSceneSys::SetAnimAction(int32_t position, int32_t sign, const std::string& clip,
                                   bool turn) {
  auto role = FindRole(position);
  if (!role) {
    host::Log::Error("id error = " + std::to_string(position));
    return;
  }
  // sign chooses who plays the clip: 1 hero and soldiers, 2 the hero alone, 3 the soldiers alone.
  // Other values are logged and change nothing.
  switch (sign) {
    case 1:
      role->SetHeroAnim(clip, turn);
      role->SetSoldierAnim(clip, turn);
      break;
    case 2:
      role->SetHeroAnim(clip, turn);
      break;
    case 3:
      role->SetSoldierAnim(clip, turn);
      break;
    default:
      host::Log::Error("sign error = " + std::to_string(sign));
      break;
  }
}

// The callback names a MainBattle function that runs when the move completes. An unknown position
// or a missing object returns before the tween is made, so no callback follows.
void BattleSceneSys::SetMoveAction(int32_t position, host::Vector3 point, float time,
                                   const std::string& callback, int32_t ease) {
  auto role = FindRole(position);
  if (!role) {
    host::Log::Error("id error = " + std::to_string(position));
    return;
  }
  auto obj = role->GetOutObj();
  if (host::Object::IsNull(obj)) return;
  auto tween = host::DOMove(obj->GetTransform(), point, time);
  tween->SetEase(host::EaseFromNumber(ease));
  if (!callback.empty())
    tween->OnComplete([callback] { LuaComponent::CallMethod("MainBattle", callback, {}); });
}

void BattleSceneSys::ChangeHP(int32_t position, int32_t value) {
  if (auto role = FindRole(position)) role->GetHitSoldier(value);
}

void BattleSceneSys::ShowSoldierChange(int32_t position, int32_t number, bool dying) {
  auto role = FindRole(position);
  if (!role) return;
  role->Do_ShowSoldierChange(number, dying);
  role->Do_ShowSoldierChangeEnd();
}

// An unknown position gives 0 after an error, so 0 does not prove that a troop has no soldiers.
int32_t BattleSceneSys::GetSoldierNum(int32_t position, int32_t troops) {
  auto role = FindRole(position);
  if (!role) {
    host::Log::Error("id error = " + std::to_string(position));
    return 0;
  }
  return role->GetSoldierNum(troops);
}

void BattleSceneSys::SetMaxNumber(int32_t position, int32_t number) {
  if (auto role = FindRole(position)) {
    role->MaxNumber = number;
    return;
  }
  // Named by the given position: the queue may well be empty while troops are set up.
  host::Log::Error("id error = " + std::to_string(position));
}

void BattleSceneSys::SetXSpacing(int32_t position, float spacing) {
  if (auto role = FindRole(position)) {
    // Stored negated: a spacing of 1.5 becomes an addx of -1.5.
    role->addx = -spacing;
    return;
  }
  host::Log::Error("id error = " + std::to_string(position));
}

// Returns the attacker of the current action, not a troop that was hit; null if the queue is empty
// or nobody holds the attacker's position.
BattleSceneSys::RolePtr BattleSceneSys::GetHitData() {
  auto action = ActionOrWarn();
  if (!action) return nullptr;
  auto role = FindRole(action->atkid);
  if (!role) host::Log::Error("id error = " + std::to_string(action->atkid));
  return role;
}

// Travel time at the constant speed, so every move looks equally fast: 14 units take 14 / 7 = 2
// seconds.
float BattleSceneSys::GetMoveTimeFromTo(host::Vector3 a, host::Vector3 b) {
  return (a - b).Magnitude() / kMoveSpeed;
}

// Measures from the attacker's moving object, not from a hit target. It gives 0 when there is no
// action, attacker or object.
float BattleSceneSys::GetMoveTimeFromToByHitid(host::Vector3 point) {
  auto action = ActionOrWarn();
  if (!action) return 0;
  auto role = FindRole(action->atkid);
  auto obj = role ? role->GetOutObj() : nullptr;
  if (host::Object::IsNull(obj)) return 0;
  return GetMoveTimeFromTo(obj->TransformPtr()->GetPosition(), point);
}

namespace {
// A missing troop, object or path gives null, so callers need just one check.
std::shared_ptr<host::GameObject> Child(const std::shared_ptr<BattleRole>& r, const char* path) {
  auto go = r ? r->GetGameObject() : nullptr;
  return go ? go->FindChild(path) : nullptr;
}
}  // namespace

// The spot in front of the foremost target, set back by the attacker's reach. Own attackers stop
// at the smallest x: targets at 4, 5, 6 with reach 1 give 3. Enemies mirror this: targets at -4,
// -5, -6 give -4 + 1 = -3. The other coordinates come from the first target.
host::Vector3 BattleSceneSys::BattleGetHitFront() {
  auto action = ActionOrWarn();
  if (!action || action->hitid.empty()) return {};
  auto first = FindRole(action->hitid.front());
  auto firstHero = Child(first, "hero");
  if (!firstHero) return {};
  const bool own = action->atkid < 3;
  // The distance from the attacker's hero to its Atk_Point; it stays 0 if either is missing, and
  // the result is then the target's own x.
  float reach = 0;
  if (auto atk = FindRole(action->atkid)) {
    auto hero = Child(atk, "hero");
    auto point = Child(atk, "hero/Atk_Point");
    if (hero && point)
      reach =
          (hero->TransformPtr()->GetPosition() - point->TransformPtr()->GetPosition()).Magnitude();
  }
  host::Vector3 p = firstHero->TransformPtr()->GetPosition();
  float m = p.x;
  for (int32_t h : action->hitid) {
    auto hero = Child(FindRole(h), "hero");
    if (!hero) continue;
    const float x = hero->TransformPtr()->GetPosition().x;
    m = own ? std::min(m, x) : std::max(m, x);
  }
  p.x = own ? m - reach : m + reach;
  return p;
}

// Takes the middle of the outermost targets, not their average: x values 2, 3 and 7 give (2 + 7) /
// 2 = 4.5. The other coordinates are those of the first target.
host::Vector3 BattleSceneSys::BattleGetHit() {
  auto action = ActionOrWarn();
  if (!action || action->hitid.empty()) return {};
  auto first = FindRole(action->hitid.front());
  // The first target supplies the starting point, so without it the result is the zero vector even
  // if other targets exist.
  if (!first) return {};
  host::Vector3 p = first->TransformPtr()->GetPosition();
  float lo = p.x, hi = p.x;
  for (int32_t h : action->hitid) {
    auto t = FindRole(h);
    if (!t) continue;
    const float x = t->TransformPtr()->GetPosition().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  p.x = (lo + hi) / 2;
  return p;
}

host::Vector3 BattleSceneSys::BattleGetHitAfter() {
  auto action = ActionOrWarn();
  if (!action || action->hitid.empty()) return {};
  auto firstPoint = Child(FindRole(action->hitid.front()), "hero/Atk2_Point");
  if (!firstPoint) return {};
  const bool own = action->atkid < 3;
  host::Vector3 p = firstPoint->TransformPtr()->GetPosition();
  // Both extremes are tracked because the choice between them is known only after all targets have
  // been seen. For an own attacker along is the largest x and against the smallest; for an enemy
  // it is the reverse.
  float along = p.x, against = p.x;
  bool beyond = false;
  for (int32_t h : action->hitid) {
    auto point = Child(FindRole(h), "hero/Atk2_Point");
    if (!point) continue;
    const float x = point->TransformPtr()->GetPosition().x;
    along = own ? std::max(along, x) : std::min(along, x);
    against = own ? std::min(against, x) : std::max(against, x);
    // One target numbered past the attacker, seen from the attacker's side, is enough to choose
    // along. Own attacker 1 hitting 3 and 4 gets the largest x; own attacker 2 hitting 0 and 1
    // gets the smallest.
    if (own ? h > action->atkid : h < action->atkid) beyond = true;
  }
  p.x = beyond ? along : against;
  return p;
}

void BattleSceneSys::DoStartAtkExById(const ObjectPtr& obj, int32_t position, bool flag,
                                      float time) {
  (void)position;
  (void)flag;
  // The object is not removed at once: time goes to Destroy as the delay.
  if (!host::Object::IsNull(obj)) host::Object::Destroy(obj, time);
}

void BattleSceneSys::ShowReport(int32_t sign) {
  (void)sign;
  host::Log::Info("此接口已废弃");
}

void BattleSceneSys::CameraMoveformId(int32_t position) {
  if (!host::Object::IsNull(mBattleCamera)) mBattleCamera->CameraMoveformId(position);
}

// Without a camera nothing moves and the callback is not called.
void BattleSceneSys::CameraMoveformVec(float time, host::Vector3 point,
                                       std::function<void()> callback) {
  if (!host::Object::IsNull(mBattleCamera))
    mBattleCamera->CameraMoveformVec(time, point, std::move(callback));
}

void BattleSceneSys::ShowHPChange(int32_t position, int32_t amount) {
  if (amount == 0) return;
  // Negative numbers bring their own sign, so only gains need one added: 25 shows as "+25" and -25
  // as "-25". Zero has already returned and shows nothing.
  const std::string text = amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
  if (mShowText) mShowText(position, text, 0);
}

// Passes the text on unchanged and with its delay, unlike ShowHPChange, which formats a number and
// shows it at once.
void BattleSceneSys::FlyWorld(int32_t position, const std::string& text, float delay) {
  if (mShowText) mShowText(position, text, delay);
}
