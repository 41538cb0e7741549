// Army path planning, timing, restore and the per-frame walk.
#include "maps/world/WorldMapNPC.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "host/nav/NavMesh.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "maps/Module_WorldMapProxy.h"
#include "maps/WorldMapMainScene.h"
#include "script/LuaBridge.h"

using host::Vector3;

namespace {

std::string Text(Vector3 v) {
  char buf[96];
  snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

std::shared_ptr<WorldMapMainScene> LiveScene() {
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  return host::Object::IsNull(scene) ? nullptr : scene;
}

}  // namespace

double WorldMapNPC::RoundEven(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double r = std::nearbyint(v * scale) / scale;
  std::fesetround(mode);
  return r;
}

Vector3 WorldMapNPC::PlainSnap(Vector3 p) {
  Vector3 r = p;
  host::NavMeshHit hit;
  if (host::NavMesh::FindClosestEdge(p, hit, host::NavMesh::AllAreas)) r = hit.position;
  if (host::NavMesh::SamplePosition(p, hit, 100, host::NavMesh::AllAreas)) r = hit.position;
  return r;
}

Vector3 WorldMapNPC::ChainedSnap(Vector3 p) {
  Vector3 r = p;
  host::NavMeshHit hit;
  if (host::NavMesh::FindClosestEdge(r, hit, host::NavMesh::AllAreas)) r = hit.position;
  if (host::NavMesh::SamplePosition(r, hit, 100, host::NavMesh::AllAreas)) r = hit.position;
  return r;
}

WorldMapNPC::CornerListPtr WorldMapNPC::StampTimes(const std::vector<Vector3>& corners, double t0,
                                                   float speed) {
  auto list = std::make_shared<CornerList>();
  float s = 0;
  for (size_t k = 0; k < corners.size(); ++k) {
    if (k > 0) s += Vector3::Distance(corners[k - 1], corners[k]) / speed;
    list->push_back({corners[k], t0 + s});
  }
  return list;
}

Vector3 WorldMapNPC::GetNowVec3(const CornerList& list, int i, double t) {
  if (list.empty()) return {};
  if (i <= 0) {
    host::Log::Warning("已经抵达终点.");
    return list[0].scorners;
  }
  i = std::min<int>(i, static_cast<int>(list.size()) - 1);
  const ScornersData& a = list[i - 1];
  const ScornersData& b = list[i];
  // Equal times or a zero-length leg give no share to walk: the army is at the leg's end.
  if (!(b.time > a.time) || Vector3::Distance(a.scorners, b.scorners) == 0) return b.scorners;
  const float r = std::clamp(static_cast<float>((b.time - t) / (b.time - a.time)), 0.0f, 1.0f);
  const float f = 1.0f - r;  // the walked share, (d - r d) / d
  return a.scorners + (b.scorners - a.scorners) * f;
}

float WorldMapNPC::GetAllWay(const CornerList* list) {
  if (!list) return 0;
  float sum = 0;
  for (size_t k = 1; k < list->size(); ++k)
    sum += Vector3::Distance((*list)[k - 1].scorners, (*list)[k].scorners);
  return sum;
}

int32_t WorldMapNPC::NamePart(const std::string& name, size_t index) {
  size_t start = 0;
  for (size_t n = 0; n < index; ++n) {
    start = name.find('_', start);
    if (start == std::string::npos) return 0;
    ++start;
  }
  std::string part = name.substr(start, name.find('_', start) - start);
  if (part.empty()) return 0;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(part.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
    host::Log::Warning("not a decimal id: " + name);
    return 0;
  }
  return static_cast<int32_t>(v);
}

void WorldMapNPC::DeclareFields(host::FieldBuilder<WorldMapNPC>& f) {
  f.Field("CanRun", &WorldMapNPC::CanRun)
      .Field("log", &WorldMapNPC::log)
      .Field("IsSelf", &WorldMapNPC::IsSelf)
      .Field("PlayerRanksId", &WorldMapNPC::PlayerRanksId)
      .Field("LoadModelId", &WorldMapNPC::LoadModelId);
}

void WorldMapNPC::Awake() {
  Module_WorldMapProxy::DoStart();
}

void WorldMapNPC::Start() {
  FindAgent();
}

void WorldMapNPC::FindAgent() {
  if (!agent) agent = GetComponent<host::NavMeshAgent>();
}

Vector3 WorldMapNPC::Position() const {
  return TransformPtr()->GetPosition();
}
void WorldMapNPC::SetPosition(Vector3 p) {
  TransformPtr()->SetPosition(p);
}

void WorldMapNPC::Log(const std::string& line) const {
  if (log) host::Log::Info(line);
}

void WorldMapNPC::WarpAgent(Vector3 p) {
  if (agent) agent->Warp(p);
}

void WorldMapNPC::RestartAgent() {
  if (!agent) return;
  agent->SetEnabled(false);
  agent->SetEnabled(true);
}

void WorldMapNPC::StartPathfinding(Vector3 point) {
  if (Vector3::Distance(point, Position()) <= 0.151f) {
    End();
    return;
  }
  DoStartPathfinding(point);
}

void WorldMapNPC::DoStartPathfinding(Vector3 point) {
  Vector3 v = PlainSnap(point);
  SetTargetTransform(v);
  OpenFairyGUI(v);
}

void WorldMapNPC::OpenFairyGUI(Vector3 v) {
  StartFind(v);
  if (scorners->size() < 2) return;
  const ScornersData& last = scorners->back();
  const Vector3 p = Position();
  if (Vector3::Distance(LastPoint, last.scorners) > 2) {
    LastPoint = last.scorners;
    Module_WorldMapProxy::ReqMoveSelfVecStart();
    Module_WorldMapProxy::ReqMoveSelfVecDo(PlayerRanksId, RoundEven(p.x, 2), RoundEven(-p.z, 2),
                                           RoundEven(LastPoint.x, 2), RoundEven(-LastPoint.z, 2),
                                           last.time);
    Module_WorldMapProxy::ReqMoveSelfVecEnd();
  } else {
    Module_WorldMapProxy::UpdataMoveSelfVec(PlayerRanksId, RoundEven(p.x), RoundEven(-p.z),
                                            RoundEven(LastPoint.x), RoundEven(-LastPoint.z),
                                            last.time);
  }
}

void WorldMapNPC::StartFind(Vector3 v) {
  nextfind = 0;
  auto go = GetGameObject();
  const bool active = go && go->ActiveInHierarchy();
  if (!active) CanRun = false;
  if (active && CanRun) {
    const bool same = LuaBridge::invoke<bool>("Module.WorldMapProxy", "FindWay", PlayerId,
                                              PlayerRanksId, Position(), v);
    Log(std::string("开始寻路，是否同省 bol = ") + (same ? "True" : "False"));
    if (same) DoStartFind(v);
    return;
  }
  if (Vector3::Distance(v, Position()) > 2)
    LuaBridge::call("UI.WorldMapWnd", "CannotRun", PlayerRanksId);
  ChangePlayerState();
}

void WorldMapNPC::ReStartFind(Vector3 v) {
  FindAgent();
  StartFind(v);
  SeverIsGet = true;
}

void WorldMapNPC::DoStartFind(Vector3 v) {
  v = PlainSnap(v);
  islong = false;
  FindAgent();
  host::NavMeshPath path;
  if (agent && agent->CalculatePath(v, path) && !path.corners.empty()) {
    DoStartFindOver(path.corners, true);
  } else {
    host::Log::Warning("目标点不合法 " + Text(v));
  }
}

void WorldMapNPC::DoStartFindOver(const std::vector<Vector3>& sscorners, bool inprovince) {
  auto scene = LiveScene();
  if (sscorners.empty() || !scene) return;
  FindAgent();
  Vector3 p = sscorners.back();
  if (!inprovince) p = ChainedSnap(p);
  SetTargetEnabled(true);
  Log("目标点合法，开始规划路线 目的地=" + Text(p) + " 点数" + std::to_string(sscorners.size()));
  const float speed = agent ? agent->speed : 0;
  if (!(speed > 0) || !std::isfinite(speed)) {
    // Times from a non-positive speed would be infinite and go to the server as such.
    host::Log::Warning("WorldMapNPC: the agent's speed does not allow a march, key = " +
                       std::to_string(RanksKey()));
    End();
    return;
  }
  scorners = StampTimes(sscorners, scene->SeverTime, speed);
  if (scorners->size() < 2 || GetAllWay(scorners.get()) < 0.151f) {
    islong = false;
    agent->ResetPath();
    agent->SetDestination(Position());
    Log("寻路点在原点");
    End();
    if (Vector3::Distance(p, Position()) > 1) LuaBridge::call("UI.WorldMapWnd", "CantGo");
    return;
  }
  scene->ScornersDataDic[RanksKey()] = std::make_shared<CornerList>(*scorners);
  isEndSign = true;
  RestartAgent();
  Log(std::to_string(static_cast<int64_t>(scene->SeverTime)) + "   当前坐标" + Text(Position()) +
      "   目标点坐标" + Text((*scorners)[1].scorners) +
      "   抵达目标点时间 = " + std::to_string((*scorners)[1].time));
  agent->ResetPath();
  agent->SetDestination((*scorners)[1].scorners);
  if (!IsSelf) return;
  LuaBridge::call("UI.BigMapWnd", "DoUpdataScornersData");
  ChangePlayerState();
  LuaBridge::call("UI.WorldMapWnd", "OnClickMapPoint", PlayerRanksId);
  const Vector3 pos = Position();
  LuaBridge::call("WorldMap.MapData", "SetSave", pos.x, pos.y, pos.z);
}

void WorldMapNPC::Update() {
  FindAgent();
  auto scene = LiveScene();
  if (!agent || host::Object::IsNull(obj) || !agent->GetEnabled() || !scene) return;
  if (SeverIsGet && !IsSelf) {
    if (host::Transform* rig = scene->Rig()) {
      const Vector3 mine = TransformPtr()->GetLocalPosition();
      if (Vector3::Distance(mine, rig->GetLocalPosition()) > 8) {
        host::Log::Info(std::to_string(RanksKey()) + "超框,自己坐标 = " + Text(mine) +
                        "摄像机坐标 = " + Text(rig->GetLocalPosition()));
        LuaBridge::call("UI.WorldMapWnd", "RemoveOtherNPC", RanksKey());
        SeverIsGet = false;
        return;
      }
    }
  }
  if (scorners->size() < 2 || agent->isStopped) return;
  const Vector3 p = Position();
  if (Vector3::Distance(p, (*scorners)[1].scorners) < 0.2f) {
    scorners->erase(scorners->begin());
    if (scorners->size() < 2) {
      End();
      if (IsSelf) {
        const Vector3 q = Position();
        const double x = RoundEven(q.x, 2), y = RoundEven(-q.z, 2);
        Module_WorldMapProxy::ReqMoveSelfVecStart();
        Module_WorldMapProxy::ReqMoveSelfVecDo(PlayerRanksId, x, y, x, y, 0);
        Module_WorldMapProxy::ReqMoveSelfVecEnd();
      }
      return;
    }
    Log("抵达某点，开始前往下一个点,剩余点数" + std::to_string(scorners->size()) +
        "  selfvec3 = " + Text(p) + "   目标 = " + Text((*scorners)[1].scorners));
    agent->ResetPath();
    agent->SetDestination((*scorners)[1].scorners);
    nextfind = 0;
    return;
  }
  if (nextfind <= 0) {
    agent->SetDestination((*scorners)[1].scorners);
    nextfind = 3;
    Log("遇到阻碍，重新查找路径  selfvec3 = " + Text(p) +
        "   目标 = " + Text((*scorners)[1].scorners));
  } else {
    nextfind -= host::Time::DeltaTime();
  }
}

void WorldMapNPC::SetTargetEnabled(bool b) {
  if (host::Object::IsNull(obj)) return;
  if (b) obj->SetActive(false);
  obj->SetActive(b);
}

void WorldMapNPC::SetTargetTransform(Vector3 v) {
  if (!host::Object::IsNull(obj)) obj->GetTransform()->SetPosition(v);
  if (!host::Object::IsNull(objLine)) objLine->GetTransform()->SetLocalScale({3, 1.5f, 1});
}

void WorldMapNPC::ChangePlayerState() {
  nextfind = 0;
  LuaBridge::call("UI.WorldMapWnd", "InitDataCardSignRanks", PlayerRanksId, isEndSign ? 1 : 0);
}
