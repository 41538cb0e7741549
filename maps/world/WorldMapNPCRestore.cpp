// Army restore from server data and the stop where it stands.
#include <cmath>

#include "host/nav/NavMesh.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "maps/WorldMapMainScene.h"
#include "maps/world/WorldMapNPC.h"

using host::Vector3;

namespace {

std::string Text(Vector3 v) {
  char buf[96];
  // snprintf cuts a text longer than the buffer instead of writing past it.
  snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

// Gives nullptr both when the weak pointer has expired and when the host already counts the locked
// scene as null, so callers need one test.
std::shared_ptr<WorldMapMainScene> LiveScene() {
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  return host::Object::IsNull(scene) ? nullptr : scene;
}

}  // namespace

void WorldMapNPC::InitDataPoint(double time, float dx, float dy) {
  // The server's y runs along negative z: dx = 3, dy = 5 becomes the point (3, 0, -5) before
  // snapping.
  const Vector3 target = PlainSnap({dx, 0, -dy});
  FindAgent();
  auto* parent = GameObjectPtr() ? GameObjectPtr()->ParentObject() : nullptr;
  // A sleeping parent is woken for the path work and put back at the end, so every branch must run
  // through to the last statement; an early return would leave it active.
  const bool wake = parent && !parent->ActiveSelf();
  if (wake) parent->SetActive(true);
  host::NavMeshPath path;
  if (!agent || !agent->CalculatePath(target, path) || path.corners.empty()) {
    host::Log::Warning(std::to_string(PlayerId) + "当前角色坐标 = " + Text(Position()) +
                       "  目标点不合法 " + Text(target));
  } else if (!(agent->speed > 0) || !std::isfinite(agent->speed)) {
    // The negated comparison also catches a NaN speed. The speed stamps the corners and divides
    // the length below, so zero and infinity are refused too.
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
      // The scene gets its own copy because ReSetOverPoint erases passed corners from the list it
      // is given. The entry must exist before that call, which returns at once when the key is
      // missing.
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
    // Drops corners already passed from the front. With stamps 0, 10, 20 and now = 15, the first
    // is erased and the list starts at 10.
    for (size_t i = 0; i < c.size(); ++i)
      if (c.size() >= 2 && now > c[1].time) c.erase(c.begin());
    // Index of the first corner still ahead in time, the one the army is walking towards; -1 means
    // every stamp is past and the army belongs at the last corner.
    int i = -1;
    for (size_t k = 0; k < c.size(); ++k)
      if (c[k].time > now) {
        i = static_cast<int>(k);
        break;
      }
    if (i >= 0) {
      Log("还原成功，在" + std::to_string(i) + "点路上");
      const Vector3 at = GetNowVec3(c, i, now);
      SetPosition(at);
      WarpAgent(at);
      RestartAgent();
      Log(std::to_string(i) + "还原成功 当前时间 = " + std::to_string(now) +
          " 抵达时间 = " + std::to_string(c[i].time));
      StartFind(c.back().scorners);
      return;
    }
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
  self->SetActive(false);
  self->GetTransform()->SetPosition(p);
  self->SetActive(true);
  CanRun = true;
  FindAgent();
  if (agent) agent->isStopped = false;
  // A single corner stamped 0 makes ReSetOverPoint take its arrived branch and put the army at p.
  // Here the scene shares the list with the army, unlike in InitDataPoint.
  scorners = std::make_shared<CornerList>(CornerList{{p, 0}});
  if (auto scene = LiveScene()) scene->ScornersDataDic[RanksKey()] = scorners;
}
