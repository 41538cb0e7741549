// One troop on the battlefield: building, layout, clips and how losses show.
#include "battle/roles/BattleRole.h"

#include <cmath>

#include "battle/anim/SpriteSequence.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/BattleSceneSysShared.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace {
// Builds a troop from its template, plays its clips and shows losses by removing soldiers and
// closing the gaps. InitData comes first: it stores the scene, finds the child objects and fills
// mSoldierDic, whose keys 1 to 18 are places in rows of six, so k, k + 6 and k + 12 stand in one
// file. Do_ShowSoldierChange takes soldiers out of that map, and Do_ShowSoldierChangeEnd then
// re-keys the rest and starts CloseRanks, which walks them to their new places. Callbacks hold
// weak pointers, as a troop or soldier may vanish before a clip ends.
constexpr const char* kSprite = "New SkeletonAnimation";

bool Alive(const std::shared_ptr<host::GameObject>& o) {
  return !host::Object::IsNull(o);
}

// A null pointer stays null through the cast, so a missing sprite is still passed on to the script
// call.
LuaComponent::Arg ObjArg(const std::shared_ptr<host::GameObject>& o) {
  return LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(o));
}
}  // namespace

// Folds an expired pointer and a destroyed scene into one null result, so callers need a single
// check.
std::shared_ptr<BattleSceneSys> BattleRole::Scene() const {
  auto s = mBattleSceneSys.lock();
  return host::Object::IsNull(s) ? nullptr : s;
}

// Chooses by the running action's rankstypes: 1 the whole troop, 2 the hero, 3 the soldier group.
// The result is null without a scene or action, for another number, or when the child was not
// found.
BattleRole::ObjectPtr BattleRole::GetOutObj() const {
  auto scene = Scene();
  auto action = scene ? scene->GetMainBattle() : nullptr;
  if (!action) return nullptr;
  switch (action->rankstypes) {
    case 1:
      return GetGameObject();
    case 2:
      return mObjHero;
    case 3:
      return mObjSoldier;
    default:
      host::Log::Error("rankstypes Error = " + std::to_string(action->rankstypes));
      return nullptr;
  }
}

void BattleRole::InitData(const std::shared_ptr<BattleSceneSys>& scene, int32_t position,
                          int32_t troops, int32_t heroId, int32_t arm) {
  mBattleSceneSys = scene;
  Playerid = position;
  Hp = MaxHp = troops;
  auto self = GetGameObject();
  if (!self) return;
  self->SetActive(true);
  mObjHero = self->FindChild("hero");
  auto heroSprite = mObjHero ? mObjHero->FindChild(kSprite) : nullptr;
  LuaComponent::CallMethod("MainBattle", "RoleAddAnimation",
                           {ObjArg(heroSprite), heroId, position, arm});
  mObjSoldier = self->FindChild("soldier");
  clone = self->FindChild("soldier/clone");
  if (heroSprite) heroSprite->TransformPtr()->SetLocalScale(HeroVector3);

  float c = 0;
  if (auto cam = scene ? scene->ScenesCamera() : nullptr)
    c = cam->TransformPtr()->GetLocalEulerAngles().x;
  // The other side is turned by 180 degrees, so its tilt is negated to match: a camera tilt of 30
  // gives (30, 0, 0) for one side and (-30, 180, 0) for the other.
  const host::Vector3 facing = IsSelf() ? host::Vector3(c, 0, 0) : host::Vector3(-c, 180, 0);
  if (mObjHero) mObjHero->TransformPtr()->SetLocalEulerAngles(facing);
  if (clone) clone->TransformPtr()->SetLocalEulerAngles(facing);

  // The opening march brings the troop in from 3 units outside its rank.
  host::Vector3 at = scene ? scene->GetVector3byRanks(position) : host::Vector3();
  at.x += IsSelf() ? -3.0f : 3.0f;
  self->TransformPtr()->SetPosition(at);

  if (!clone) {
    host::Log::Error("BattleRole: the troop template has no soldier/clone");
    return;
  }
  const int32_t count = GetSoldierNum(Hp);
  for (int32_t k = 1; k <= count; ++k) {
    auto soldier = KVL::PublicFunction::Clone(clone);
    if (!soldier) continue;
    // Keys count from 1 but places from 0, hence k - 1; OneDoMove relies on the same shift.
    soldier->TransformPtr()->SetLocalPosition(GetVector3byi(k - 1));
    soldier->SetName(std::to_string(k));
    soldier->SetActive(true);
    mSoldierDic[k] = soldier;
    auto sprite = soldier->FindChild(kSprite);
    if (sprite) sprite->TransformPtr()->SetLocalScale(SkeletonVector3);
    LuaComponent::CallMethod("MainBattle", "SRoleAddAnimation",
                             {ObjArg(sprite), heroId, position, arm});
  }
}

// Takes the square root of a twentieth of the strength, held between 4 and MaxNumber. With
// MaxNumber 18, 2000 troops give 100 and so 10 soldiers, 100 troops give 2 and so 4, and 10000
// give 22 and so 18.
int32_t BattleRole::GetSoldierNum(int32_t troops) const {
  // A negative strength shows like none at all.
  const int32_t share = troops > 0 ? troops / 20 : 0;
  const int32_t c = static_cast<int32_t>(std::sqrt(static_cast<double>(share)));
  if (c >= MaxNumber) return MaxNumber;
  return c > 4 ? c : 4;
}

// Turns a place from 0 into an offset from the troop's centre. The switch swaps the first and
// fifth places of each row, which changes z but not the row. Place 0 becomes 4: row 0, pair 2,
// parity 0, so z0 is addz - addUp and, for the own side, x is SoldierPosAdd - addx. The other side
// gets the same x with its sign reversed.
host::Vector3 BattleRole::GetVector3byi(int32_t i) const {
  int32_t a = i;
  switch (i) {
    case 0:
      a = 4;
      break;
    case 4:
      a = 0;
      break;
    case 6:
      a = 10;
      break;
    case 10:
      a = 6;
      break;
    case 12:
      a = 16;
      break;
    case 16:
      a = 12;
      break;
    default:
      break;
  }
  const int32_t row = a / 6, file = a % 6, parity = a % 2;
  const float frow = static_cast<float>(row);
  float x = IsSelf() ? SoldierPosAdd + frow * addx - addx : addx - frow * addx - SoldierPosAdd;
  if (MaxNumber == 12) x += IsSelf() ? -0.6f : 0.6f;
  const int32_t pair = file / 2;
  const float z0 =
      static_cast<float>(pair) * addz + 2.0f * static_cast<float>(parity) * addUp - addUp - addz;
  // The near and far halves are stretched and shifted by separate factors, so the spacing need not
  // be symmetric about zero.
  const float z = z0 < 0 ? z0 * addindey + addindeyMove : z0 * addupdey + addupdeyMove;
  return {x, 0, z};
}

// Turns relative to the present angles: (30, 0, 0) becomes (-30, 180, 0), and a second turn
// restores the first facing. Pass true only when the facing should really change.
void BattleRole::SetlocalEulerAngles(const ObjectPtr& obj, bool turn) {
  if (!turn || !Alive(obj)) return;
  auto* tr = obj->TransformPtr();
  host::Vector3 e = tr->GetLocalEulerAngles();
  tr->SetLocalEulerAngles({-e.x, e.y + 180, e.z});
}

void BattleRole::SetSpriteSequence(const ObjectPtr& obj, const std::string& clip,
                                   Callback callback) {
  if (!Alive(obj)) return;
  auto sprite = obj->FindChild(kSprite);
  auto set = sprite ? sprite->GetComponent<SpriteSequence>() : nullptr;
  if (!set) {
    host::Log::Error("BattleRole: " + obj->GetName() + " has no clip set");
    return;
  }
  // Only these three clips repeat; others play once. If the object or its clip set is missing, the
  // function returns earlier and the callback is not called.
  const bool loop = clip == "Run" || clip == "Run2" || clip == "Idle";
  set->Play(clip, loop, std::move(callback));
}

void BattleRole::SetHeroAnim(const std::string& clip, bool turn) {
  SetlocalEulerAngles(mObjHero, turn);
  SetSpriteSequence(mObjHero, clip, nullptr);
}

void BattleRole::SetSoldierAnim(const std::string& clip, bool turn) {
  for (auto& [key, soldier] : mSoldierDic) {
    SetlocalEulerAngles(soldier, turn);
    SetSpriteSequence(soldier, clip, nullptr);
  }
}

// The argument is the new strength, not the loss. The script call must come before Hp is
// overwritten because it reports both values; with MaxHp 1000, going from 800 to 600 sets the bar
// to 0.6. Without a scene nothing changes, not even Hp.
void BattleRole::GetHitSoldier(int32_t troops) {
  auto scene = Scene();
  if (!scene) return;
  BattleLogLine("*************Call ChangeHP:  " + std::to_string(Playerid) + "  " +
                std::to_string(Hp) + "  " + std::to_string(troops));
  LuaComponent::CallMethod("MainBattle", "ChangeHP", {Playerid, Hp, troops});
  Hp = troops;
  auto plate = scene->PlayerUIList.find(Playerid);
  if (plate == scene->PlayerUIList.end() || host::Object::IsNull(plate->second)) {
    host::Log::Warning("UI 不包含" + std::to_string(Playerid));
    return;
  }
  // A troop without strength at creation shows an empty bar rather than 0 / 0.
  const float share = MaxHp > 0 ? static_cast<float>(Hp) / static_cast<float>(MaxHp) : 0.0f;
  plate->second->SetHP(share);
}

void BattleRole::OneDoDie(const ObjectPtr& soldier) {
  // The soldier has already left the map when its clip ends, so the callback finds it through this
  // weak pointer and destroys it then.
  std::weak_ptr<host::GameObject> weak = soldier;
  SetSpriteSequence(soldier, "Die", [weak] {
    if (auto s = weak.lock(); s && !host::Object::IsNull(s)) host::Object::Destroy(s);
  });
}

// A negative change is the number of soldiers to remove. When the hero dies with it, soldiers go
// however few remain; otherwise a troop of fewer than five is left as it is. A change of zero or
// more does nothing, even with heroDies set.
void BattleRole::Do_ShowSoldierChange(int32_t change, bool heroDies) {
  auto scene = Scene();
  if (!scene) return;
  BattleLogLine("死亡数量 = " + std::to_string(change) + (heroDies ? " True" : " False"));
  if (heroDies && change < 0) {
    BattleLogLine("武将死亡");
    auto plate = scene->PlayerUIList.find(Playerid);
    if (plate != scene->PlayerUIList.end() && !host::Object::IsNull(plate->second))
      plate->second->JDie();
    else
      host::Log::Error("有人死于非命: id = " + std::to_string(Playerid));
    std::weak_ptr<BattleRole> weak = SharedAs<BattleRole>();
    SetSpriteSequence(mObjHero, "Die", [weak] {
      BattleLogLine("武将死亡完毕");
      auto self = weak.lock();
      if (!self || host::Object::IsNull(self) || !Alive(self->mObjHero)) return;
      BattleLogLine(self->mObjHero->GetName() + "死亡");
      // The hero is hidden, not destroyed, so mObjHero stays usable.
      self->mObjHero->SetActive(false);
      self->ActionDieIng = false;
      self->TextSoldierIng = false;
    });
  } else if (heroDies || change >= 0 || mSoldierDic.size() < 5) {
    return;
  }
  const int32_t n = -change;
  int32_t removed = 0;
  auto has = [&](int32_t k) { return mSoldierDic.count(k) != 0; };
  auto remove = [&](int32_t k) {
    // The clip is started before the erase, since the map entry supplies the pointer.
    OneDoDie(mSoldierDic[k]);
    mSoldierDic.erase(k);
    ++removed;
  };
  // Front soldiers of full files go first, then of two-deep files, then anyone; each pass ends
  // at the first candidate it meets once enough have gone.
  auto pass = [&](int32_t from, auto candidate) {
    for (int32_t k = from; k >= 1; --k) {
      if (!candidate(k)) continue;
      if (removed >= n) return;
      remove(k);
    }
  };
  // With soldiers 1 to 15 and four to remove, this pass takes 3, 2 and 1, the next takes 6, and
  // the last stops at once.
  pass(6, [&](int32_t k) { return has(k) && has(k + 6) && has(k + 12); });
  pass(6, [&](int32_t k) { return has(k) && has(k + 6); });
  pass(18, [&](int32_t k) { return has(k); });
}

// Fills each empty place from behind in its file. After 1, 2, 3 and 6 have gone from 15 soldiers,
// 7 becomes 1 and 13 becomes 7, likewise for the next two files, and 12 becomes 6. The map changes
// at once, while the visible walk follows later in CloseRanks.
void BattleRole::Do_ShowSoldierChangeEnd() {
  std::vector<int32_t> moves;
  auto has = [&](int32_t k) { return mSoldierDic.count(k) != 0; };
  for (int32_t k = 1; k <= 18; ++k) {
    if (has(k)) continue;
    if (has(k + 6) && has(k + 12)) {
      mSoldierDic[k] = mSoldierDic[k + 6];
      mSoldierDic[k + 6] = mSoldierDic[k + 12];
      mSoldierDic.erase(k + 12);
      moves.push_back(k);
      moves.push_back(k + 6);
    } else if (has(k + 6)) {
      mSoldierDic[k] = mSoldierDic[k + 6];
      mSoldierDic.erase(k + 6);
      moves.push_back(k);
    } else if (has(k + 12)) {
      mSoldierDic[k] = mSoldierDic[k + 12];
      mSoldierDic.erase(k + 12);
      moves.push_back(k);
    } else {
      continue;
    }
    // Set only when somebody has to move; the end of a walk clears it again.
    ActionDieIng = true;
  }
  StartRoutine(CloseRanks(std::move(moves)));
}

// The list is taken by value so that it outlives the caller during the wait. Keys are looked up
// again afterwards because soldiers may have been removed meanwhile.
host::Routine BattleRole::CloseRanks(std::vector<int32_t> moves) {
  co_await host::WaitForSeconds(UIBattleWndShared::GetNowSpeedFloat());
  for (int32_t key : moves) {
    auto it = mSoldierDic.find(key);
    if (it != mSoldierDic.end() && Alive(it->second)) OneDoMove(key, it->second);
  }
}

void BattleRole::OneDoMove(int32_t key, const ObjectPtr& soldier) {
  if (!Alive(soldier)) return;
  soldier->SetName(std::to_string(key));
  SetSpriteSequence(soldier, "Run", nullptr);
  // The goal is a world position fixed now, so a troop that moves during the walk is not followed.
  const host::Vector3 goal = TransformPtr()->GetPosition() + GetVector3byi(key - 1);
  std::weak_ptr<BattleRole> weak = SharedAs<BattleRole>();
  std::weak_ptr<host::GameObject> weakSoldier = soldier;
  host::DOMove(soldier->GetTransform(), goal, 0.3f)
      ->SetEase(host::Ease::OutQuad)
      .OnComplete([weak, weakSoldier] {
        // A soldier that is gone gives a null pointer here, which SetSpriteSequence ignores.
        SetSpriteSequence(weakSoldier.lock(), "Idle", nullptr);
        if (auto self = weak.lock(); self && !host::Object::IsNull(self))
          self->ActionDieIng = false;
      });
}

void BattleRole::Update() {
  Step(host::Time::DeltaTime());
}

// These are the values that InitData, GetSoldierNum and GetVector3byi read. Changing one later
// does not shift soldiers already standing; they take it up at their next walk.
void BattleRole::DeclareFields(host::FieldBuilder<BattleRole>& f) {
  f.Field("addUp", &BattleRole::addUp)
      .Field("addx", &BattleRole::addx)
      .Field("addz", &BattleRole::addz)
      .Field("addupdey", &BattleRole::addupdey)
      .Field("addindey", &BattleRole::addindey)
      .Field("addupdeyMove", &BattleRole::addupdeyMove)
      .Field("addindeyMove", &BattleRole::addindeyMove)
      .Field("HeroVector3", &BattleRole::HeroVector3)
      .Field("SkeletonVector3", &BattleRole::SkeletonVector3)
      .Field("MaxNumber", &BattleRole::MaxNumber)
      .Field("SoldierPosAdd", &BattleRole::SoldierPosAdd);
}
