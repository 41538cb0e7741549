// The world map's army registries: building, re-syncing, re-skinning and removing armies.
#include <algorithm>

#include "host/math/Random.h"
#include "host/object/Instantiate.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "maps/WorldMapMainScene.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using host::Vector3;

// Keeps the registered armies in step with the server, each under its GetKey number. BuildNPC
// copies the templates, registers the army and either places it at its goal or starts its march;
// InitNPCData later gives the same army a new march, and RemoveNPC takes it out of the registries
// again. Both march calls also set SeverTime, which the corner pruning in the main scene compares
// with. Map rows arrive as positive y and become negative z, except in SetNPCVec3. Most callers
// look armies up first and do nothing more than log when one is missing.
std::shared_ptr<WorldMapNPC> WorldMapMainScene::Army(int64_t key) const {
  auto it = PlayerList.find(key);
  if (it == PlayerList.end() || host::Object::IsNull(it->second)) return nullptr;
  return it->second->GetComponent<WorldMapNPC>();
}

void WorldMapMainScene::BuildNPC(int32_t moldelid, bool self, uint32_t uid, int32_t teamid, float x,
                                 float y, double time, float dx, float dy, double dtime,
                                 double nowtime) {
  // Armies of others get a goal shifted by up to 0.5 on each axis, so several sent to one point
  // end up slightly apart. Own armies keep the exact goal.
  if (!self) {
    dx += host::Random::Shared().Range(-0.5f, 0.5f);
    dy += host::Random::Shared().Range(-0.5f, 0.5f);
  }
  SeverTime = nowtime;
  if (host::Object::IsNull(Model) || host::Object::IsNull(ModelSphere)) {
    host::Log::Warning("BuildNPC: the army templates are missing");
    return;
  }
  const int64_t key = GetKey(uid, teamid);
  auto army = host::Instantiate(Model->GetGameObject(), NPCList.get(), false);
  auto marker = host::Instantiate(ModelSphere->GetGameObject(), NPCList.get(), false);
  auto npc = army->GetComponent<WorldMapNPC>();
  if (!npc) {
    // Checked before any march is laid out: the rest of the build needs the army component.
    host::Log::Error("WorldMapNPC is null key = " + std::to_string(key));
    // Both copies are destroyed because neither has been registered, so nothing could remove them
    // later.
    host::Object::Destroy(army);
    host::Object::Destroy(marker);
    return;
  }
  // The marker hangs under NPCList, not under the army, so this reference is what RemoveNPC and a
  // rebuild use to find and destroy it.
  npc->obj = marker;
  if (auto line = marker->GetTransform()->Find("objLine")) npc->objLine = line->GetGameObject();
  npc->IsSelf = self;
  npc->PlayerId = uid;
  npc->PlayerRanksId = teamid;
  npc->LoadModelId = moldelid;
  if (auto mods = army->GetTransform()->Find("MapMods")) mods->GetGameObject()->SetActive(self);
  army->SetName("玩家" + std::to_string(key));
  npc->agent = army->GetComponent<host::NavMeshAgent>();
  army->GetTransform()->SetLocalPosition({x, 0, -y});
  army->GetTransform()->SetLocalEulerAngles(
      Vector3{0, host::Random::Shared().Range(0.0f, 360.0f), 0});
  army->SetActive(true);
  // A rebuilt key replaces its army: the old one would otherwise walk and report on its own.
  if (auto old = PlayerList.find(key);
      old != PlayerList.end() && !host::Object::IsNull(old->second) && old->second != army) {
    if (auto oldNpc = old->second->GetComponent<WorldMapNPC>(); oldNpc && oldNpc->obj)
      host::Object::Destroy(oldNpc->obj);
    host::Object::Destroy(old->second);
  }
  PlayerList[key] = army;
  if (self) SelfPlayerList.push_back(key);
  // Runs after the army is registered, so a script that asks for this key already finds it.
  if (!host::Object::IsNull(mUIMainWorldMapWnd))
    LuaBridge::call("UI.WorldMapWnd", "CloneNPC",
                    HostQuarnFramework::Runtime::LuaComponent::Arg::FromObject(
                        std::static_pointer_cast<host::Object>(army)),
                    uid, teamid);
  else
    host::Log::Warning("mUIMainWorldMapWnd == null");
  // A march whose end time is not after nowtime is over: with both at 100 the army is put straight
  // at its goal. Otherwise it starts at x, -y and InitDataPoint lays out the march.
  if (dtime <= nowtime) {
    const WorldMapNPC::ScornersData c{{dx, 0, -dy}, 0};
    // Both corners are the goal with time 0, so RefreshCorners drops one of them as soon as
    // SeverTime is above 0.
    ScornersDataDic[key] = std::make_shared<WorldMapNPC::CornerList>(WorldMapNPC::CornerList{c, c});
    army->GetTransform()->SetLocalPosition({dx, 0, -dy});
    army->SetActive(false);
    army->SetActive(true);
    // Counts the goal as already reported, so ReportOwnArmies stays quiet until the army has moved
    // more than 7 units. A marching army gets no such entry here.
    selfSaveVec[key] = army->GetTransform()->GetLocalPosition();
  } else {
    army->SetActive(false);
    army->SetActive(true);
    army->GetTransform()->SetLocalPosition({x, 0, -y});
    army->SetActive(false);
    army->SetActive(true);
    npc->InitDataPoint(time, dx, dy);
  }
  if (npc->agent) StartRoutine(WarpWhenReady(npc->agent));
}

host::Routine WorldMapMainScene::WarpWhenReady(std::shared_ptr<host::NavMeshAgent> agent) {
  // Tries every 0.1 seconds until the warp succeeds and leaves the agent enabled only then;
  // success on the third try takes about 0.3 seconds. There is no limit on tries, but the routine
  // ends once the agent or its object is gone.
  while (true) {
    co_await host::WaitForSeconds(0.1f);
    if (host::Object::IsNull(agent) || !agent->GetGameObject()) co_return;
    agent->SetEnabled(true);
    if (agent->Warp(agent->TransformPtr()->GetLocalPosition())) co_return;
    agent->SetEnabled(false);
  }
}

void WorldMapMainScene::InitNPCData(bool bol, uint32_t uid, int32_t teamid, float x, float y,
                                    double time, float dx, float dy, double, double nowtime) {
  SeverTime = nowtime;
  const int64_t key = GetKey(uid, teamid);
  auto it = PlayerList.find(key);
  if (it == PlayerList.end() || host::Object::IsNull(it->second)) {
    host::Log::Warning("没有找到该队伍! key = " + std::to_string(key));
    return;
  }
  auto army = it->second;
  auto npc = army->GetComponent<WorldMapNPC>();
  if (!npc) {
    host::Log::Error("WorldMapNPC is null key = " + std::to_string(key));
    return;
  }
  host::Transform* t = army->TransformPtr();
  // With bol set the army is moved to the server's position, keeping its height. Without it the
  // army marches on from where it stands, and the march is timed from nowtime instead of time.
  if (bol) t->SetPosition({x, t->GetPosition().y, -y});
  // The army is switched off and on only for a goal more than 0.5 away; at 0.4 it stays active
  // throughout.
  if (Vector3::Distance({dx, t->GetPosition().y, -dy}, t->GetPosition()) > 0.5f) {
    army->SetActive(false);
    army->SetActive(true);
  }
  npc->InitDataPoint(bol ? time : nowtime, dx, dy);
}

void WorldMapMainScene::RemoveNPC(int64_t key) {
  ScornersDataDic.erase(key);
  if (auto it = PlayerList.find(key); it != PlayerList.end()) {
    if (!host::Object::IsNull(it->second)) {
      // The marker has to go first, because it is reached through the army's component.
      if (auto npc = it->second->GetComponent<WorldMapNPC>(); npc && npc->obj)
        host::Object::Destroy(npc->obj);
      host::Object::Destroy(it->second);
    }
    PlayerList.erase(it);
  }
  if (auto it = PlayerUIList.find(key); it != PlayerUIList.end()) {
    if (!host::Object::IsNull(it->second)) host::Object::Destroy(it->second);
    PlayerUIList.erase(it);
  }
  if (auto it = std::find(SelfPlayerList.begin(), SelfPlayerList.end(), key);
      it != SelfPlayerList.end())
    SelfPlayerList.erase(it);
}

void WorldMapMainScene::SetCanRun(uint32_t uid, int32_t teamid, bool bol) {
  auto npc = Army(GetKey(uid, teamid));
  if (!npc) return;
  auto go = npc->GetGameObject();
  // CanRun still holds the old value here, so the stop happens only when it changes from true to
  // false, and only with a march of two or more corners.
  if (!bol && go->ActiveSelf() && npc->CanRun && npc->scorners->size() >= 2)
    npc->DoStopPathfinding(go);
  npc->CanRun = bol;
}

void WorldMapMainScene::SetNPCVec3(uint32_t uid, int32_t teamid, double x, double y) {
  const int64_t key = GetKey(uid, teamid);
  auto npc = Army(key);
  if (!npc) {
    host::Log::Info("Error!!! playerlist is not has = " + std::to_string(key));
    return;
  }
  // Here y is already world z and keeps its sign: -120 stays -120, while BuildNPC would negate it.
  const Vector3 p{static_cast<float>(x), 0, static_cast<float>(y)};
  if (host::Transform* rig = Rig()) rig->SetPosition(p);
  // The glide target moves along with the rig, so a glide still running does not pull the camera
  // away again.
  mFlyVector3 = p;
  npc->TransformPtr()->SetPosition(p);
  npc->DoStopPathfinding(npc->GetGameObject());
}

void WorldMapMainScene::UpDataMoldel(uint32_t uid, int32_t teamid, const GameObjectPtr& obj) {
  const int64_t key = GetKey(uid, teamid);
  auto it = PlayerList.find(key);
  if (it == PlayerList.end() || host::Object::IsNull(it->second)) {
    host::Log::Info("Error!! 不存在的key" + std::to_string(key));
    return;
  }
  auto mod = it->second->GetTransform()->Find("Mod");
  if (!mod || host::Object::IsNull(obj)) return;
  KVL::PublicFunction::DestoryTargeAllChildren(mod->GetGameObject());
  // The passed object itself becomes the model; it is not copied. Its local position, scale and
  // rotation are set after the parent changes so that they are relative to Mod.
  obj->GetTransform()->SetParent(mod.get(), true);
  obj->GetTransform()->SetLocalPosition({0, 0, 0});
  obj->GetTransform()->SetLocalScale({1, 1, 1});
  obj->GetTransform()->SetLocalEulerAngles({45, 0, 0});
}

void WorldMapMainScene::UpDataMoldelS(uint32_t uid, int32_t teamid, const GameObjectPtr& cobj) {
  if (host::Object::IsNull(cobj)) {
    host::Log::Warning("Error!!! cobj == nil uid = " + std::to_string(uid) +
                       "  teamid = " + std::to_string(teamid));
    return;
  }
  const int64_t key = GetKey(uid, teamid);
  auto it = PlayerList.find(key);
  if (it == PlayerList.end() || host::Object::IsNull(it->second)) {
    host::Log::Info("Error!! 不存在的key" + std::to_string(key));
    return;
  }
  for (int n = 1; n <= 3; ++n) {
    auto mod = it->second->GetTransform()->Find("Mod" + std::to_string(n));
    if (!mod) continue;
    KVL::PublicFunction::DestoryTargeAllChildren(mod->GetGameObject());
    // Each of the three slots gets its own copy and cobj stays where it is. A slot is emptied
    // first, so it is left bare if the copy fails.
    auto copy = KVL::PublicFunction::Clone(cobj);
    if (!copy) continue;
    copy->GetTransform()->SetParent(mod.get(), true);
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->GetTransform()->SetLocalEulerAngles({45, 0, 0});
  }
}

void WorldMapMainScene::BuildCityObj(int64_t key, const GameObjectPtr& obj,
                                     const GameObjectPtr& ui) {
  // Both tables get the same key, which keeps their sizes equal, as Update requires before it
  // moves the city labels.
  MoveCityList[key] = obj;
  MoveCityUIList[key] = ui;
}

void WorldMapMainScene::RemoveCityObj(int64_t key) {
  // Removes the pair together or not at all, for the same reason. Only the entries go; the objects
  // are not destroyed here.
  if (MoveCityList.count(key) && MoveCityUIList.count(key)) {
    MoveCityList.erase(key);
    MoveCityUIList.erase(key);
  }
}
