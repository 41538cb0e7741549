// The battle scene controller: lookups, rank geometry, templates and the opening.
#include "battle/scene/BattleSceneSys.h"

#include <algorithm>

#include "battle/InterCmdCtrl.h"
#include "battle/anim/SpriteSequence.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleLoading.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using HostQuarnFramework::Runtime::LuaComponent;

void BattleLogLine(const std::string& text) {
  if (BattleSceneSysShared::BattleLog) host::Log::Info(text);
}

std::shared_ptr<host::Camera> BattleSceneSys::ScenesCamera() const {
  if (host::Object::IsNull(mBattleCamera)) return nullptr;
  auto cam = mBattleCamera->GetNowChooseCamera();
  return host::Object::IsNull(cam) ? nullptr : cam;
}

BattleSceneSys::RolePtr BattleSceneSys::FindRole(int32_t position) const {
  auto it = NPCDic.find(position);
  if (it == NPCDic.end() || host::Object::IsNull(it->second)) return nullptr;
  return it->second;
}

host::Vector3 BattleSceneSys::GetVector3byRanks(int32_t rank) const {
  auto go = GetGameObject();
  auto self = go ? go->FindChild("Self") : nullptr;
  auto other = go ? go->FindChild("Other") : nullptr;
  const float fi = static_cast<float>(rank);
  if (rank < 3) {
    const float sx = self ? self->TransformPtr()->GetLocalPosition().x : 0;
    return {sx - (addx - fi * addxx), 1, 0};
  }
  const float ox = other ? other->TransformPtr()->GetLocalPosition().x : 0;
  return {ox + (addx - (5 - fi) * addxx), 1, 0};
}

host::Vector3 BattleSceneSys::GetVector3byNowPos(int32_t position) const {
  for (size_t k = 0; k < NPCSelfList.size(); ++k)
    if (NPCSelfList[k] && NPCSelfList[k]->Playerid == position)
      return GetVector3byRanks(2 - static_cast<int32_t>(k));
  for (size_t k = 0; k < NPCOtherList.size(); ++k)
    if (NPCOtherList[k] && NPCOtherList[k]->Playerid == position)
      return GetVector3byRanks(3 + static_cast<int32_t>(k));
  return {};
}

void BattleSceneSys::InitPos(int32_t position, host::Vector3 target, Callback callback) {
  auto role = FindRole(position);
  if (!role) {
    if (callback) callback();
    return;
  }
  auto tr = role->GetTransform();
  if (tr->GetPosition() == target) {
    BattleLogLine(std::to_string(position) + "阵容整理完毕,进入结束回合");
    if (callback) callback();
    return;
  }
  role->SetSoldierAnim("Run", false);
  role->SetHeroAnim("Run", false);
  std::weak_ptr<BattleRole> weak = role;
  auto finish = std::make_shared<Callback>(std::move(callback));
  auto done = [weak, finish](bool arrived) {
    if (arrived) {
      if (auto r = weak.lock(); r && !host::Object::IsNull(r)) {
        r->SetSoldierAnim("Idle", false);
        r->SetHeroAnim("Idle", false);
      }
    }
    // Runs once, also when the walk is cut short, so the sequence waiting on it goes on.
    if (auto cb = std::exchange(*finish, nullptr)) {
      BattleLogLine("111阵容整理完毕,进入结束回合");
      cb();
    }
  };
  host::DOMove(tr, target, isFirstGoin ? 2.9f : 0.9f)
      ->SetEase(host::Ease::Linear)
      .OnComplete([done] { done(true); })
      .OnKill([done] { done(false); });
}

void BattleSceneSys::RanksSorting(Callback callback) {
  struct Move {
    int32_t position;
    host::Vector3 point;
  };
  std::vector<Move> moves;
  for (size_t k = 0; k < NPCSelfList.size(); ++k)
    if (NPCSelfList[k])
      moves.push_back({NPCSelfList[k]->Playerid, GetVector3byRanks(2 - static_cast<int32_t>(k))});
  for (size_t k = 0; k < NPCOtherList.size(); ++k)
    if (NPCOtherList[k])
      moves.push_back({NPCOtherList[k]->Playerid, GetVector3byRanks(3 + static_cast<int32_t>(k))});
  bool given = false;
  for (const Move& m : moves) {
    auto role = FindRole(m.position);
    const bool placed = !role || role->TransformPtr()->GetPosition() == m.point;
    if (!given && !placed) {
      given = true;
      InitPos(m.position, m.point, callback);
    } else {
      InitPos(m.position, m.point, nullptr);
    }
  }
  if (!given) {
    BattleLogLine("没有需要整理的阵容,进入结束回合");
    if (callback) callback();
  }
}

void BattleSceneSys::OpenBattle() {
  if (!host::Object::IsNull(mBattleCamera)) mBattleCamera->InitData(SharedAs<BattleSceneSys>());
  if (mBattleLoading)
    if (auto panel = mBattleLoading->GetGameObject()) panel->SetActive(false);
}

void BattleSceneSys::CameraStartMoveOver() {
  BattleLogLine("初始镜头移动完毕,开始进行第一步操作" +
                std::to_string(mBattleCamera ? mBattleCamera->focusing : -99));
  LuaComponent::CallMethod("UIBattleWnd", "UIReady", {true});
  isFirstGoin = true;
  std::weak_ptr<BattleSceneSys> weak = SharedAs<BattleSceneSys>();
  RanksSorting([weak] {
    auto self = weak.lock();
    if (!self || host::Object::IsNull(self)) return;
    if (isRePlayer) {
      self->mBattleMainList = InterCmdCtrl::mBattleSaveList;
      BattleLogLine("回放该战报的回合 = " + std::to_string(self->mBattleMainList.size()));
    }
    self->isFirstGoin = false;
    LuaComponent::CallMethod("MainBattle", "StartAction", {self->mBattleMainList.empty()});
  });
}

BattleSceneSys::ObjectPtr BattleSceneSys::GetResourceRole(const std::string& id) {
  auto it = ResourceRole.find(id);
  if (it == ResourceRole.end()) {
    host::Log::Warning("Id Error = " + id);
    return nullptr;
  }
  return it->second;
}

BattleSceneSys::ObjectPtr BattleSceneSys::GetResourceEffect(const std::string& id) {
  auto it = ResourceEffect.find(id);
  if (it == ResourceEffect.end()) {
    host::Log::Warning("Id Error = " + id);
    return nullptr;
  }
  return it->second;
}

BattleSceneSys::ObjectPtr BattleSceneSys::BuildResourceEffect(const std::string& id) {
  auto it = ResourceEffect.find(id);
  if (it == ResourceEffect.end()) {
    host::Log::Warning("特效资源加载异常 id = " + id);
    return nullptr;
  }
  auto copy = KVL::PublicFunction::Clone(it->second);
  if (copy) copy->SetActive(true);
  return copy;
}

void BattleSceneSys::RoleAddAnimation(const ObjectPtr& obj, const ObjectPtr& templ) {
  auto set = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<SpriteSequence>();
  auto from = host::Object::IsNull(templ) ? nullptr : templ->GetComponent<SpriteSequence>();
  if (!set || !from) {
    host::Log::Error("Error!");
    return;
  }
  set->InitData(from);
}

void BattleSceneSys::Update() {
  Step();
}

void BattleSceneSys::DeclareFields(host::FieldBuilder<BattleSceneSys>& f) {
  f.Field("mGameObjectMap", &BattleSceneSys::mGameObjectMap)
      .Field("mBiuBiuBiu", &BattleSceneSys::mBiuBiuBiu)
      .Field("mDuangDuangDuang", &BattleSceneSys::mDuangDuangDuang)
      .Field("addx", &BattleSceneSys::addx)
      .Field("addxx", &BattleSceneSys::addxx)
      .Field("majorDoorplateOffsetsSelf", &BattleSceneSys::majorDoorplateOffsetsSelf)
      .Field("isRead", &BattleSceneSys::isRead);
}
