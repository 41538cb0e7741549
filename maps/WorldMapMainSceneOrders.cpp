// The world map's army queries, corner table operations and orders to the chosen army.
#include "host/object/Transform.h"
#include "maps/WorldMapMainScene.h"
#include "script/LuaBridge.h"

using host::Vector3;

// Finds armies in PlayerList, by a key that GetKey builds or by NowChoose, and passes them move
// orders or reports their routes to the scripts. A failed lookup ends quietly: here with a zero
// vector, in the order methods with no action. ScornersDataDic holds a list of corners per army
// key, and the last corner serves as the destination.
Vector3 WorldMapMainScene::GetSelfVec3(uint32_t ssuid, int32_t ssteam) const {
  auto it = PlayerList.find(GetKey(ssuid, ssteam));
  if (it == PlayerList.end() || host::Object::IsNull(it->second)) return {};
  return it->second->GetTransform()->GetPosition();
}

// Falls back to the scene's own transform when the army is not there.
WorldMapMainScene::TransformPtr WorldMapMainScene::GetSelfTransform(int64_t key) const {
  auto it = PlayerList.find(key);
  if (it != PlayerList.end() && !host::Object::IsNull(it->second))
    return it->second->GetTransform();
  return GetTransform();
}

// Tests the key alone, so an entry whose army object is null still counts.
bool WorldMapMainScene::IsBuildModel(uint32_t ssuid, int32_t ssteam) const {
  return PlayerList.count(GetKey(ssuid, ssteam)) > 0;
}

void WorldMapMainScene::UpdataScornersDataDic() {
  for (int64_t key : SelfPlayerList) {
    auto it = ScornersDataDic.find(key);
    // One corner or none means there is no route to draw, which is also the state
    // ClearScornersDataDic leaves behind.
    if (it == ScornersDataDic.end() || !it->second || it->second->size() <= 1) continue;
    auto npc = Army(key);
    if (!npc) continue;
    const Vector3 to = npc->islong ? npc->Oldlong : it->second->back().scorners;
    LuaBridge::call("UI.BigMapWnd", "UpdataScornersData", std::to_string(key),
                    npc->TransformPtr()->GetPosition(), to);
  }
}

void WorldMapMainScene::ClearScornersDataDic(int64_t key) {
  auto it = ScornersDataDic.find(key);
  if (it == ScornersDataDic.end() || !it->second) return;
  auto& list = *it->second;
  // Keeps only the last corner: A, B, C becomes C.
  if (list.size() > 1) list.erase(list.begin(), list.end() - 1);
}

void WorldMapMainScene::DoStartFindOver(uint32_t ssuid, int32_t ssteam) {
  auto npc = Army(GetKey(ssuid, ssteam));
  if (!npc || FindWayList.empty()) return;
  // The army gets a reversed copy, and FindWayList keeps its order.
  std::vector<Vector3> reversed(FindWayList.rbegin(), FindWayList.rend());
  npc->DoStartFindOver(reversed, false);
}

void WorldMapMainScene::SetLastClickItem(float x, float z, int32_t Sign, int32_t id) {
  if (NowChoose == 0) return;
  auto npc = Army(NowChoose);
  if (!npc) return;
  // The z value is halved and negated: x = 4, z = 6 becomes (4, 0, -3).
  const Vector3 point{x, 0, z * -0.5f};
  npc->StartPathfinding(point);
  npc->SetLastClickItem(point, Sign, id);
}

void WorldMapMainScene::SetObjPathfinding(Vector3 v) {
  if (auto npc = Army(NowChoose)) npc->StartPathfinding(v);
}

void WorldMapMainScene::StopObjPathfinding() {
  // The army is stopped by ordering it to the place where it already stands.
  if (auto npc = Army(NowChoose)) npc->DoStartPathfinding(npc->TransformPtr()->GetPosition());
}

void WorldMapMainScene::ClearData() {
  ScornersDataDic.clear();
  PlayerList.clear();
  PlayerUIList.clear();
  MoveCityList.clear();
  MoveCityUIList.clear();
  SelfPlayerList.clear();
  // NowChoose keeps its key, so without this an army loaded later under that key would be followed
  // at once.
  CamChoose = 0;
}
