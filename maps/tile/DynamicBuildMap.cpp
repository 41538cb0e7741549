// World map rig: block streaming, zoom and the periodic request for surrounding objects.
#include "maps/tile/DynamicBuildMap.h"

#include <cmath>

#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "maps/WorldMapMainScene.h"
#include "maps/world/WorldMapResManager.h"
#include "script/LuaBridge.h"

namespace KVL::WorldMap {

// Each DoUpdate first needs a ready block source, then counts down to the next request for
// surrounding objects, streams blocks around the rig, and finally applies zoom input. LoadMap and
// ReSendData draw on the same source and the same map bounds, line and columns. Zooming changes
// the camera's field of view within min and max and tells the scripts about each step taken.
void DynamicBuildMap::DeclareFields(host::FieldBuilder<DynamicBuildMap>& f) {
  f.Field("m_cam", &DynamicBuildMap::m_cam).Field("m_cam1", &DynamicBuildMap::m_cam1);
  f.Field("mTerrain", &DynamicBuildMap::mTerrain)
      .Field("Coefficient", &DynamicBuildMap::Coefficient);
  f.Field("start", &DynamicBuildMap::start).Field("min", &DynamicBuildMap::min);
  f.Field("max", &DynamicBuildMap::max);
}

void DynamicBuildMap::Awake() {
  if (m_cam) m_cam->fieldOfView = start;
  Lattice = 0;
  LatticeOld = kNothingBuilt;
  if (!pCloneRenderTexture) pCloneRenderTexture = MakeGround("WorldMapAllGround", m_cam1, mTerrain);
}

MapBlockSource* DynamicBuildMap::ReadySource() {
  // An override wins even when no scene is live.
  if (sourceOverride) return sourceOverride;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (host::Object::IsNull(scene) || !scene->PWorldMapResManager) return nullptr;
  WorldMapResManager* man = scene->PWorldMapResManager.get();
  if (!man->loadSuccess) return nullptr;
  // The wrapper is tied to one manager by address and made anew when the scene brings another one.
  if (m_managerSourceOf != man) {
    m_managerSource = std::make_unique<ManagerBlockSource<WorldMapResManager>>(man);
    m_managerSourceOf = man;
  }
  return m_managerSource.get();
}

void DynamicBuildMap::DoUpdate() {
  if (!ReadySource()) return;
  // The timer starts at 0, so the first ready frame sends at once. After that the wait is drawn
  // between 3 and 6 seconds with the default fields.
  if (GetNPCAroundTimeRate <= 0) {
    GetNPCAroundTimeRate = rng.Range(GetNPCAroundTimeRateMax, GetNPCAroundTimeRateMin);
    TimeOverSend();
  } else {
    GetNPCAroundTimeRate -= host::Time::DeltaTime();
  }
  LoadMap(TransformPtr()->GetPosition());
  auto go = GetGameObject();
  // An inactive rig still streams blocks and sends requests; only its zoom is cut off here.
  if (!go || !go->ActiveInHierarchy()) return;
  RigInputFrame in = RigInput::Read();
  if (host::Application::IsDesktopPlatform()) {
    if (in.overUI) return;
    if (in.wheel > 0) SetCamPos(true);
    if (in.wheel < 0) SetCamPos(false);
    return;
  }
  int step = pinch.Step(in, in.overUI);
  if (step != 0) SetCamPos(step > 0);
}

void DynamicBuildMap::LoadMap(host::Vector3 ToPos) {
  MapBlockSource* source = ReadySource();
  if (!source) return;
  LocateBlock(ToPos);
  // The region is reported only when the window was rebuilt, not on every frame.
  if (!Rebuild(*source, 2, line, columns)) return;
  host::Vector3 p = TransformPtr()->GetPosition();
  if (p.z < 0) {
    auto scene = WorldMapMainScene::pBuildPackage.lock();
    host::ObjectPtr camObj;
    if (scene && scene->ScenesCamera) camObj = scene->ScenesCamera->GetGameObject();
    LuaBridge::call("WorldMap.MapData", "GetRegionIDZ", p.x, p.z, camObj);
  } else {
    host::Log::Info("创建物体异常");
  }
}

void DynamicBuildMap::TimeOverSend() {
  host::Vector3 p = TransformPtr()->GetPosition();
  // Casting a float outside the int range is undefined, so such values are pinned and NaN becomes
  // 0. 2147483520 is the largest float below 2^31. Normal values lose their fraction: z = -12.7 is
  // sent as 12.
  auto trunc = [](float v) -> int32_t {
    if (std::isnan(v)) return 0;
    return v >= 2147483520.0f    ? INT32_MAX
           : v <= -2147483648.0f ? INT32_MIN
                                 : static_cast<int32_t>(v);
  };
  LuaBridge::call("Module.WorldMapProxy", "ReqGrabaround", trunc(p.x), trunc(-p.z));
}

// Zooming in lowers the field of view. At a limit the scripts are not called. A step may overshoot
// and is cut back at the end: from 21 with a step of 2 and a min of 20 it reaches 19, then 20.
void DynamicBuildMap::SetCamPos(bool isEnl) {
  if (!m_cam) return;
  float& fov = m_cam->fieldOfView;
  if (isEnl) {
    if (fov <= min) {
      fov = min;
    } else {
      fov -= Coefficient;
      LuaBridge::call("UI.WorldMapWnd", "DoSetCamPos", true);
    }
  } else {
    if (fov >= max) {
      fov = max;
    } else {
      fov += Coefficient;
      LuaBridge::call("UI.WorldMapWnd", "DoSetCamPos", false);
    }
  }
  if (fov >= max) fov = max;
  if (fov < min) fov = min;
}

// Hands over the blocks of the window again without rebuilding it. Blocks off the map are left
// out: 25 in the middle, 9 with the rig in corner block (0, 0).
void DynamicBuildMap::ReSendData() {
  MapBlockSource* source = sourceOverride ? sourceOverride : ReadySource();
  if (!source) return;
  std::vector<host::Vector2Int> list;
  for (int32_t x = xx - 2; x <= xx + 2; ++x)
    for (int32_t y = yy - 2; y <= yy + 2; ++y)
      if (x >= 0 && x < line && y >= 0 && y < columns) list.push_back({x, y});
  if (!list.empty()) source->OnLoadTiled(list);
}

}  // namespace KVL::WorldMap
