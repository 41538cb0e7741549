// The world map scene's reset, its per-frame report and corner bookkeeping, and the rig clamp.
#include "maps/WorldMapMainScene.h"

#include <algorithm>
#include <cmath>

#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "maps/MapSceneState.h"
#include "maps/tile/DynamicBuildMap.h"
#include "util/PublicFunction.h"

void WorldMapMainScene::Clear() {
  Module_WorldMapProxy::Clear();
  Do_ReqMoveSelfVecEndSign = 0;
  NowChoose = 0;
  pBuildPackage.reset();
  WarMapScene::pBuildPackage.reset();
  KVL::WorldMap::WarMapResManager::loadSuccess = false;
  SceneUseList::Clear();
}

void WorldMapMainScene::Awake() {
  Module_WorldMapProxy::DoStart();
}

host::Transform* WorldMapMainScene::Rig() const {
  if (host::Object::IsNull(ScenesCamera)) return nullptr;
  host::Transform* cam = ScenesCamera->TransformPtr();
  return cam ? cam->ParentPtr() : nullptr;
}

host::Vector3 WorldMapMainScene::Prooftran(host::Vector3 v) const {
  // A non-finite target would leave the rig at NaN for good: keep it where it is.
  if (!std::isfinite(v.x) || !std::isfinite(v.z)) {
    host::Transform* rig = Rig();
    return rig ? rig->GetPosition() : host::Vector3{min_xy.x, 0, min_xy.y};
  }
  return {std::clamp(v.x, min_xy.x, max_xy.x), 0, std::clamp(v.z, max_xy.y, min_xy.y)};
}

void WorldMapMainScene::Update() {
  if (host::Object::IsNull(ScenesCamera)) return;
  if (Do_ReqMoveSelfVecEndSign >= 1) {
    Do_ReqMoveSelfVecEndSign += host::Time::DeltaTime();
    if (Do_ReqMoveSelfVecEndSign >= 2) {
      Do_ReqMoveSelfVecEndSign = 0;
      Module_WorldMapProxy::Do_ReqMoveSelfVecEnd();
    }
  }
  ReportOwnArmies();
  RefreshCorners();
  HandlePointer();
  if (PlayerUIList.size() == PlayerList.size())
    KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, PlayerUIList, PlayerList,
                                        majorDoorplateOffsetsSelf);
  if (MoveCityUIList.size() == MoveCityList.size())
    KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, MoveCityUIList, MoveCityList, {0, 0, 0});
  if (IsMoveIng) {
    Stream();
    return;
  }
  if (!FollowAndGlide()) return;
  Stream();
  HandleClicks();
}

void WorldMapMainScene::RefreshCorners() {
  for (int64_t key : SelfPlayerList) {
    auto it = ScornersDataDic.find(key);
    if (it == ScornersDataDic.end() || !it->second || it->second->empty()) continue;
    auto& first = it->second->front();
    if (SeverTime - first.time > 5) first.time = SeverTime;
  }
  // Corner 0 is always the last corner already passed.
  for (auto& [key, list] : ScornersDataDic) {
    if (!list || list->size() < 2) continue;
    const size_t n = list->size();
    for (size_t k = 0; k < n; ++k)
      if (list->size() >= 2 && SeverTime > (*list)[1].time) list->erase(list->begin());
  }
}

void WorldMapMainScene::ReportOwnArmies() {
  if (SelfPlayerList.empty()) return;
  if (GetNPCTime < 5) {
    GetNPCTime += host::Time::DeltaTime();
    return;
  }
  for (int64_t key : SelfPlayerList) {
    auto corners = ScornersDataDic.find(key);
    if (corners == ScornersDataDic.end() || !corners->second || corners->second->empty()) continue;
    auto army = Army(key);
    if (!army) continue;
    const host::Vector3 p = army->TransformPtr()->GetPosition();
    if (auto saved = selfSaveVec.find(key);
        saved != selfSaveVec.end() && host::Vector3::Distance(p, saved->second) <= 7)
      continue;
    if (GetNPCTime > 0) Module_WorldMapProxy::ReqMoveSelfVecStart();
    GetNPCTime = 0;
    selfSaveVec[key] = p;
    const auto& c = corners->second->back();
    Module_WorldMapProxy::ReqMoveSelfVecDo(
        army->PlayerRanksId, WorldMapNPC::RoundEven(p.x), WorldMapNPC::RoundEven(-p.z),
        WorldMapNPC::RoundEven(c.scorners.x), WorldMapNPC::RoundEven(-c.scorners.z), c.time);
  }
  if (GetNPCTime == 0) Module_WorldMapProxy::ReqMoveSelfVecEnd();
}

void WorldMapMainScene::ReClearData() {
  if (host::Object::IsNull(mDynamicBuildMap)) return;
  // The streamer's own "nothing built" key, so the block under the camera counts as new even
  // when it is block 0.
  mDynamicBuildMap->LatticeOld = KVL::WorldMap::MapRig::kNothingBuilt;
  mDynamicBuildMap->ReSendData();
}
