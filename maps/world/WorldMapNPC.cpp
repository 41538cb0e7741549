// The world map's armies: path planning, timing and the per-frame walk, restore from server data,
// arrival (the pending order of the chosen own army is carried out where it stops), and taps
// (on the ground it marches, on a map object it takes an order, on a locked region's cloud it
// marches there or reports the region).
#include "maps/world/WorldMapNPC.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "host/input/Input.h"
#include "host/nav/NavMesh.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "maps/Module_WorldMapProxy.h"
#include "maps/WorldMapMainScene.h"
#include "maps/world/WorldMapResManager.h"
#include "script/LuaBridge.h"

using host::Vector3;

namespace {

// A march request is snapped to the navigation mesh, put to Lua's FindWay and turned into corners
// stamped with arrival times, kept in scorners. Update sends the agent to corner 1, erases reached
// corners from the front and calls End once a single corner is left; planning calls End too when
// the way is too short to walk. The pending order is a name such as "City_7" held by the scene, so
// all armies share it: taps write it, and End or the tap handler reads and clears it. Server
// coordinates use the negated z as y.
std::string Text(Vector3 v) {
  char buf[96];
  snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

// The whole name as a decimal integer, 0 when it is not one ("12_3" included).
int32_t WholeInt(const std::string& name) {
  if (name.empty()) return 0;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(name.c_str(), &end, 10);
  // Where long is wider than 32 bits, strtol accepts values that int32_t cannot hold, so the
  // bounds are tested besides ERANGE.
  if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<int32_t>(v);
}

// Locks the weak scene pointer, so that one null test in the caller covers both an expired pointer
// and a scene that IsNull rejects.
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

// Both queries start from p and the sample's result wins over the edge's. When neither finds a
// point, p comes back unchanged.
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

// The speed must be positive and finite, which both callers check first. Corners at 0, 6 and 10
// along a line with speed 2 and t0 = 100 get the times 100, 103 and 105.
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
  // r is the share of the leg still ahead, clamped so that a time outside the leg gives one of its
  // ends. On a leg from 103 to 105 at time 104, r is 0.5 and the army stands halfway.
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

// Part 0 is the text before the first "_": "Monster_12_3" gives 12 for index 1 and 3 for index 2.
// A missing or empty part gives 0 silently, other text gives 0 with a warning.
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

// Looks the agent up only while none is held, so the planning methods can call it first and need
// not rely on Start having run.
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
  // DoStartFindOver applies the same 0.151 limit to the length of the whole path. Ending here
  // carries out a pending order at once, without a march.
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
  // Fewer than two corners means that the army stands still, for example because planning ended at
  // once, so there is no march to report.
  if (scorners->size() < 2) return;
  const ScornersData& last = scorners->back();
  const Vector3 p = Position();
  // A destination more than 2 from the last reported one goes out as a new move with two decimals.
  // A closer one leaves LastPoint alone and sends it in whole numbers with the new arrival time.
  // LastPoint starts at 1000 on each axis.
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
  // An inactive object loses CanRun and keeps it lost until something sets it again, as
  // DoStopPathfinding does.
  if (!active) CanRun = false;
  if (active && CanRun) {
    // Lua decides whether the path is planned here. On false nothing more happens in this method
    // and scorners keeps its contents.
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
  // Arms the check in Update that has another player's army removed once it is far from the
  // camera.
  SeverIsGet = true;
}

void WorldMapNPC::DoStartFind(Vector3 v) {
  v = PlainSnap(v);
  // Cleared before planning, so that an End reached from there does not set off again for Oldlong.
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
  // p serves the log and the distance test after a failed start; the walk itself uses the corners
  // as given.
  Vector3 p = sscorners.back();
  if (!inprovince) p = ChainedSnap(p);
  SetTargetEnabled(true);
  Log("目标点合法，开始规划路线 目的地=" + Text(p) + " 点数" + std::to_string(sscorners.size()));
  const float speed = agent ? agent->speed : 0;
  // The negated test also catches NaN. A missing agent counts as speed 0, so beyond this block
  // agent is known to be set and is used without a null test.
  if (!(speed > 0) || !std::isfinite(speed)) {
    // Times from a non-positive speed would be infinite and go to the server as such.
    host::Log::Warning("WorldMapNPC: the agent's speed does not allow a march, key = " +
                       std::to_string(RanksKey()));
    End();
    return;
  }
  scorners = StampTimes(sscorners, scene->SeverTime, speed);
  // Too short to walk. islong is cleared first because End would otherwise start the march to
  // Oldlong, and the agent is given its own position as destination.
  if (scorners->size() < 2 || GetAllWay(scorners.get()) < 0.151f) {
    islong = false;
    agent->ResetPath();
    agent->SetDestination(Position());
    Log("寻路点在原点");
    End();
    if (Vector3::Distance(p, Position()) > 1) LuaBridge::call("UI.WorldMapWnd", "CantGo");
    return;
  }
  // The scene gets a copy, since Update erases reached corners from scorners and the table entry
  // must not shrink with it.
  scene->ScornersDataDic[RanksKey()] = std::make_shared<CornerList>(*scorners);
  // Must precede ChangePlayerState, which passes the flag to Lua as 1 for a march; End clears it
  // again.
  isEndSign = true;
  RestartAgent();
  Log(std::to_string(static_cast<int64_t>(scene->SeverTime)) + "   当前坐标" + Text(Position()) +
      "   目标点坐标" + Text((*scorners)[1].scorners) +
      "   抵达目标点时间 = " + std::to_string((*scorners)[1].time));
  agent->ResetPath();
  // Corner 0 is the starting point, so index 1 is the next corner to reach. The length test above
  // guarantees that it exists.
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
      // Another player's army more than 8 from the camera rig, in local coordinates, is handed to
      // Lua for removal. Clearing SeverIsGet keeps the request from repeating every frame.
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
  // A corner counts as reached within 0.2. Erasing the front moves the next corner to index 1, so
  // with three corners left one erase starts the next leg and a second one ends the march.
  if (Vector3::Distance(p, (*scorners)[1].scorners) < 0.2f) {
    scorners->erase(scorners->begin());
    if (scorners->size() < 2) {
      End();
      if (IsSelf) {
        const Vector3 q = Position();
        const double x = RoundEven(q.x, 2), y = RoundEven(-q.z, 2);
        Module_WorldMapProxy::ReqMoveSelfVecStart();
        // Reports the own army as standing: start and destination are the same point and the
        // arrival time is 0.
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
  // While a leg lasts, the destination is set again each time the countdown from 3 runs out. Any
  // method that sets nextfind to 0 makes the next walking frame do so at once.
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
  // Switching off first gives a marker that is already shown a fresh activation.
  if (b) obj->SetActive(false);
  obj->SetActive(b);
}

void WorldMapNPC::SetTargetTransform(Vector3 v) {
  if (!host::Object::IsNull(obj)) obj->GetTransform()->SetPosition(v);
  // Resets the line to its plain size, so callers that want a larger one for a map object must set
  // it after this call.
  if (!host::Object::IsNull(objLine)) objLine->GetTransform()->SetLocalScale({3, 1.5f, 1});
}

void WorldMapNPC::ChangePlayerState() {
  nextfind = 0;
  LuaBridge::call("UI.WorldMapWnd", "InitDataCardSignRanks", PlayerRanksId, isEndSign ? 1 : 0);
}

namespace {

const std::string kNoName;

// The number of "_"-separated parts of a name.
size_t PartCount(const std::string& name) {
  size_t n = 1;
  for (char c : name) n += c == '_';
  return n;
}

}  // namespace

// The reference points into the scene and changes with the next SetLastClickItemName. Copy the
// name before any call that may set or clear it.
const std::string& WorldMapNPC::LastClickItemName() const {
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  return host::Object::IsNull(scene) ? kNoName : scene->lastClickItemName;
}

void WorldMapNPC::SetLastClickItemName(std::string name) {
  newhand = false;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (!host::Object::IsNull(scene)) scene->lastClickItemName = std::move(name);
}

void WorldMapNPC::SetLastClickItem(Vector3 target, int32_t Sign, int32_t id) {
  SetTargetTransform(target);
  static const struct {
    const char* prefix;
    Vector3 line;
    bool scales;
  } kSigns[] = {{"Monster_", {7, 3.5f, 1}, true},
                {"Card_", {7, 3.5f, 1}, true},
                {"Res_", {12, 6, 1}, true},
                {"City_", {20, 10, 1}, true},
                {"UnLock_", {}, false}};
  // Sign 3 with id 45 gives the order "Res_45" and the line scale (12, 6, 1). A Sign outside 1 to
  // 5 leaves the pending order as it was.
  if (Sign >= 1 && Sign <= 5) {
    const auto& s = kSigns[Sign - 1];
    SetLastClickItemName(s.prefix + std::to_string(id));
    if (s.scales && !host::Object::IsNull(objLine)) objLine->GetTransform()->SetLocalScale(s.line);
  }
  // Set last, because SetLastClickItemName clears it. End then tells UI.NewHandWnd once, while a
  // later tap that sets a name cancels this.
  newhand = true;
}

void WorldMapNPC::DealClickMonster() {
  const std::string& name = LastClickItemName();
  const int32_t monster = NamePart(name, 1);
  // The third part is optional: "Monster_12_3" passes 12 and 3, "Monster_12" passes 12 and 0.
  const int32_t treasure = PartCount(name) == 3 ? NamePart(name, 2) : 0;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (!host::Object::IsNull(scene) && !host::Object::IsNull(scene->PWorldMapResManager))
    scene->PWorldMapResManager->OnClickMonster(PlayerRanksId, monster, treasure);
}

void WorldMapNPC::DealClickPreciousAlone() {
  const std::string& name = LastClickItemName();
  const int32_t id = PartCount(name) == 2 ? NamePart(name, 1) : 0;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (!host::Object::IsNull(scene) && !host::Object::IsNull(scene->PWorldMapResManager))
    scene->PWorldMapResManager->OnClickPreciousAlone(id);
}

// Runs at each stop, whether the army walked or not. The table entry is cleared and the marker
// hidden before any order is carried out, since an order calls into Lua and the resource manager.
void WorldMapNPC::End() {
  nextfind = 0;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (!host::Object::IsNull(scene)) scene->ClearScornersDataDic(RanksKey());
  if (newhand) {
    newhand = false;
    LuaBridge::call("UI.NewHandWnd", "RunHasRun");
  }
  if (!host::Object::IsNull(obj)) obj->SetActive(false);
  isEndSign = false;
  Log("END" + LastClickItemName());
  while (scorners->size() > 1) scorners->pop_back();
  // A longer journey goes on to Oldlong. The flag is cleared before StartFind, which can come back
  // into End, and the pending order is kept for the later stop.
  if (islong) {
    islong = false;
    StartFind(Oldlong);
    return;
  }
  // A copy, because the name in the scene can change while the order runs.
  const std::string name = LastClickItemName();
  if (!name.empty() && scorners->size() <= 1 && IsSelf &&
      RanksKey() == WorldMapMainScene::NowChoose) {
    const int32_t id = NamePart(name, 1);
    if (name.starts_with("Monster_")) {
      Log(std::to_string(PlayerRanksId) + "抵达怪物附近");
      DealClickMonster();
    } else if (name.starts_with("Card_")) {
      LuaBridge::call("UI.ExploreCardPackageWnd", "OnClick", id);
    }
    if (name.starts_with("PreciousAlone_")) DealClickPreciousAlone();
    if (name.starts_with("City_")) {
      Log(std::to_string(PlayerRanksId) + "抵达城池" + std::to_string(id));
      LuaBridge::call("UI.WorldMapWnd", "OnClickCity", PlayerRanksId, id);
    }
    if (name.starts_with("Res_")) {
      Log(std::to_string(PlayerRanksId) + "抵达资源点" + std::to_string(id));
      LuaBridge::call("UI.ResourcPointDetailsWnd", "OnOpenWnd", PlayerRanksId, id, 3);
    }
    if (name.starts_with("UnLock_")) LuaBridge::call("UI.WorldMapWnd", "DoLockZone", id);
    // Clearing the name makes an order run once; otherwise the next stop would repeat it.
    SetLastClickItemName({});
  } else {
    Log(std::to_string(PlayerRanksId) + "抵达目标点附近，没有选取指令");
  }
  ChangePlayerState();
}

// time is the moment of departure: corners are stamped from it on, and ReSetOverPoint then places
// the army where it should be by now.
void WorldMapNPC::InitDataPoint(double time, float dx, float dy) {
  const Vector3 target = PlainSnap({dx, 0, -dy});
  FindAgent();
  auto* parent = GameObjectPtr() ? GameObjectPtr()->ParentObject() : nullptr;
  // An inactive parent is switched on for the planning and off again at the end. Without this
  // StartFind would find the object inactive and clear CanRun.
  const bool wake = parent && !parent->ActiveSelf();
  if (wake) parent->SetActive(true);
  host::NavMeshPath path;
  if (!agent || !agent->CalculatePath(target, path) || path.corners.empty()) {
    host::Log::Warning(std::to_string(PlayerId) + "当前角色坐标 = " + Text(Position()) +
                       "  目标点不合法 " + Text(target));
  } else if (!(agent->speed > 0) || !std::isfinite(agent->speed)) {
    host::Log::Warning("WorldMapNPC: the agent's speed does not allow a march, key = " +
                       std::to_string(RanksKey()));
  } else {
    SetTargetEnabled(true);
    scorners = StampTimes(path.corners, time, agent->speed);
    const float length = GetAllWay(scorners.get());
    if (scorners->size() < 2 || length < 0.151f) {
      agent->ResetPath();
      agent->SetDestination(Position());
      Log("寻路点在原点");
      End();
    } else {
      Log("检索完成 拐点 = " + std::to_string(scorners->size()) + "  总距离 = " +
          std::to_string(length) + "  总时间 = " + std::to_string(length / agent->speed) +
          "当前目标点 = " + Text((*scorners)[1].scorners));
      // The entry must be in the table before ReSetOverPoint, which returns at once when the key
      // is absent.
      if (auto scene = LiveScene())
        scene->ScornersDataDic[RanksKey()] = std::make_shared<CornerList>(*scorners);
      ReSetOverPoint(scorners);
      ChangePlayerState();
    }
  }
  if (wake && parent) parent->SetActive(false);
}

void WorldMapNPC::ReSetOverPoint(const CornerListPtr& list) {
  auto scene = LiveScene();
  FindAgent();
  if (!scene || !scene->ScornersDataDic.count(RanksKey()) || !agent || !list) return;
  scorners = list;
  CornerList& c = *scorners;
  if (c.empty()) {
    Log(GetName() + "待命中");
    return;
  }
  Vector3 q = c.back().scorners;
  const double now = scene->SeverTime;
  bool fallback = false;
  if (c.size() >= 2) {
    // Drops leading corners whose successor is already past: times 100, 103, 105 at 104 become
    // 103, 105. The search below finds the current leg whatever passed corners remain.
    for (size_t i = 0; i < c.size(); ++i)
      if (c.size() >= 2 && now > c[1].time) c.erase(c.begin());
    int i = -1;
    for (size_t k = 0; k < c.size(); ++k)
      if (c[k].time > now) {
        i = static_cast<int>(k);
        break;
      }
    if (i >= 0) {
      Log("还原成功，在" + std::to_string(i) + "点路上");
      // When even the first corner lies in the future, i is 0 and the army is put on that corner.
      const Vector3 at = GetNowVec3(c, i, now);
      SetPosition(at);
      WarpAgent(at);
      RestartAgent();
      Log(std::to_string(i) + "还原成功 当前时间 = " + std::to_string(now) +
          " 抵达时间 = " + std::to_string(c[i].time));
      // Plans afresh from the restored position, so the new times count from the scene's current
      // server time.
      StartFind(c.back().scorners);
      return;
    }
    // No corner lies in the future, so the march is over and the army is placed on its last
    // corner.
    Log("还原坐标：位置异常  抵达");
    q = c.back().scorners;
    fallback = true;
  } else {
    Log("还原坐标：已经抵达目标点 ");
    q = c[0].scorners;
    fallback = true;
  }
  if (!fallback) return;
  SetPosition(q);
  RestartAgent();
  // Update skips a stopped agent, so without this a later march would not advance.
  agent->isStopped = false;
  SetPosition(q);
  agent->ResetPath();
  agent->SetDestination(q);
  Log("还原坐标失败,停留在原点");
  End();
  SeverIsGet = true;
}

void WorldMapNPC::DoStopPathfinding(const std::shared_ptr<host::GameObject>& self) {
  if (host::Object::IsNull(self)) return;
  const Vector3 p = PlainSnap(self->GetTransform()->GetPosition());
  // The object is moved to the snapped point while inactive. CanRun is restored after it is active
  // again, because StartFind takes it away from an inactive one.
  self->SetActive(false);
  self->GetTransform()->SetPosition(p);
  self->SetActive(true);
  CanRun = true;
  FindAgent();
  if (agent) agent->isStopped = false;
  // One corner with time 0 means standing: Update has no leg to walk. Here the scene shares the
  // list itself.
  scorners = std::make_shared<CornerList>(CornerList{{p, 0}});
  if (auto scene = LiveScene()) scene->ScornersDataDic[RanksKey()] = scorners;
}

namespace {

bool StartsWithAny(const std::string& name, std::initializer_list<const char*> prefixes) {
  for (const char* p : prefixes)
    if (name.starts_with(p)) return true;
  return false;
}

std::string ParentName(const std::shared_ptr<host::GameObject>& go) {
  host::GameObject* parent = go ? go->ParentObject() : nullptr;
  return parent ? parent->GetName() : std::string();
}

}  // namespace

bool WorldMapNPC::GetMouseButtonDown(const std::shared_ptr<host::Camera>& camera) {
  const Vector3 pointer = host::Input::mousePosition();
  if (std::fabs(pointer.x) > 1e7f || std::fabs(pointer.y) > 1e7f || std::fabs(pointer.z) > 1e7f)
    return false;
  if (host::Object::IsNull(camera)) return true;
  // A tap that hits nothing must not act again on the previous tap's object.
  hit = {};
  std::vector<host::RaycastHit> hits(10);
  const int n =
      host::Physics::RaycastNonAlloc(host::Physics::ScreenPointToRay(*camera, pointer), hits);
  float best = 999;
  for (int k = 0; k < n; ++k) {
    const host::RaycastHit& h = hits[k];
    if (host::Object::IsNull(h.gameObject)) continue;
    // A region button wins over nearer objects, whatever its place among the hits. Otherwise the
    // nearest hit under 999 is taken, and none at all leaves the pending order untouched.
    if (h.gameObject->GetName() == "RegionBtn") return RegionTap(h);
    if (h.distance < best) {
      best = h.distance;
      hit = h;
    }
  }
  if (host::Object::IsNull(hit.gameObject)) return true;
  // Drops the earlier order, so that a march to open ground ends without carrying one out.
  SetLastClickItemName({});
  const std::string& name = hit.gameObject->GetName();
  if (name == "Terrain") {
    LuaBridge::call("WorldMap.MapData", "GetRegionID", hit.point.x, hit.point.z);
    StartPathfinding(hit.point);
    return true;
  }
  return MapObjectTap();
}

bool WorldMapNPC::MapObjectTap() {
  auto target = hit.gameObject;
  const std::string& own = target->GetName();
  // A city's collider named "World_City_..." carries no order itself; its parent's name is used.
  SetLastClickItemName(own.starts_with("World_City_") ? ParentName(target) : own);
  Log("点击到建筑" + own);
  const Vector3 at = target->GetTransform()->GetPosition();
  const std::string name = LastClickItemName();
  if (Vector3::Distance(at, Position()) < 2 &&
      StartsWithAny(name, {"Monster_", "Card_", "Res_", "PreciousAlone_", "City_"})) {
    DoStartPathfinding(Position());
    if (!host::Object::IsNull(obj)) obj->GetTransform()->SetPosition(at);
    // The call above usually ends on the spot, and End has then carried out the order and cleared
    // the name if this is the chosen own army. Reading it again avoids doing the order twice.
    const std::string now = LastClickItemName();
    if (now.empty()) return false;
    const int32_t id = NamePart(now, 1);
    if (now.starts_with("Monster_")) {
      DealClickMonster();
    } else if (now.starts_with("Card_")) {
      LuaBridge::call("UI.ExploreCardPackageWnd", "OnClick", id);
    } else if (now.starts_with("Res_")) {
      host::Log::Info(std::to_string(PlayerRanksId) + "点击到资源点" + std::to_string(id));
      LuaBridge::call("UI.ResourcPointDetailsWnd", "OnOpenWnd", PlayerRanksId, id, 3);
    } else if (now.starts_with("PreciousAlone_")) {
      DealClickPreciousAlone();
    } else if (now.starts_with("City_")) {
      LuaBridge::call("UI.WorldMapWnd", "OnClickCity", PlayerRanksId, id);
      host::Log::Info("点击到城池" + std::to_string(id));
    }
    SetLastClickItemName({});
    return true;
  }
  StartPathfinding(hit.point);
  // Empty when End already ran inside StartPathfinding; the marker then stays as End left it.
  const std::string now = LastClickItemName();
  if (now.empty()) return true;
  static const std::pair<const char*, Vector3> kLines[] = {{"Monster_", {7, 3.5f, 1}},
                                                           {"Card_", {7, 3.5f, 1}},
                                                           {"Res_", {12, 6, 1}},
                                                           {"City_", {20, 10, 1}}};
  for (const auto& [prefix, scale] : kLines) {
    if (!now.starts_with(prefix)) continue;
    // StartPathfinding put the marker on the snapped ground point, so it is moved onto the object
    // and the line enlarged afterwards.
    if (!host::Object::IsNull(obj)) obj->GetTransform()->SetPosition(at);
    if (!host::Object::IsNull(objLine)) objLine->GetTransform()->SetLocalScale(scale);
    break;
  }
  return true;
}

bool WorldMapNPC::RegionTap(const host::RaycastHit& h) {
  SetLastClickItemName({});
  const std::string region = ParentName(h.gameObject);
  if (Vector3::Distance(h.point, Position()) > 10) {
    LuaBridge::call("WorldMap.MapData", "GetRegionID", h.point.x, h.point.z);
    StartPathfinding(h.point);
    // Set after planning, so an End reached during it finds no order. For region "7" the arrival
    // reads "UnLock_7" and passes 7 to DoLockZone.
    SetLastClickItemName("UnLock_" + region);
    return false;
  }
  const int32_t id = WholeInt(region);
  host::Log::Info("该区域未解锁！ id = " + std::to_string(id));
  LuaBridge::call("UI.WorldMapWnd", "DoLockZone", id);
  return false;
}

void WorldMapNPC::OnTriggerEnter(const std::shared_ptr<host::GameObject>& other) {
  if (host::Object::IsNull(other) || other->GetName() != "RegionBtn" || IsSelf || isdie) return;
  Log(std::to_string(RanksKey()) + "该角色进入云雾，移除此角色");
  // Keeps further region colliders from requesting the removal again.
  isdie = true;
  LuaBridge::call("UI.WorldMapWnd", "RemoveOtherNPC", RanksKey());
  SeverIsGet = false;
}
