// War and practice rigs: block streaming, the fixed zoom and the armed position report.
#include "maps/tile/DynamicBuildWarMap.h"

#include <algorithm>
#include <cmath>

#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Application.h"
#include "host/system/Screen.h"
#include "maps/tile/MapCellData.h"
#include "maps/war/PracticeMapScene.h"
#include "maps/war/WarMapScene.h"
#include "maps/world/PracticeMapResManager.h"
#include "maps/world/WarMapResManager.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"

namespace KVL::WorldMap {

// Gives the war and practice rigs a shared frame: wait for the map's source, count down an armed
// report, locate the block, rebuild the window, then read zoom input. The derived rigs supply the
// source and the live scene, and the war rig also narrows the map bounds before each rebuild.
// Awake derives one field of view from the screen shape and uses it for every zoom limit.
float LogicMapRig::FieldOfViewFor(int screenWidth, int screenHeight, float cap) {
  // A zero height would divide by zero; the screen reports at least one pixel.
  float h = static_cast<float>(std::max(screenHeight, 1));
  // Wider screens get a smaller angle: 1920 x 1080 gives 110 - 20 * 1.778, about 74.4, unless the
  // cap is lower.
  return std::min(110.0f - 20.0f * (static_cast<float>(screenWidth) / h), cap);
}

void LogicMapRig::Awake() {
  float f = FieldOfViewFor(host::Screen::Width(), host::Screen::Height(), FovCap());
  // With equal limits a zoom step has no room, and SetCamPos ends on this value again.
  start = min = max = f;
  if (m_cam) m_cam->fieldOfView = f;
  LatticeOld = kNothingBuilt;
}

void LogicMapRig::DoUpdate() {
  MapBlockSource* source = ReadySource();
  if (!source) return;
  host::Vector3 p = TransformPtr()->GetPosition();
  // A positive SendWatch arms one report. It is sent in the frame the countdown reaches zero, and
  // the timer then rests at 0 until it is set again.
  if (SendWatch > 0) {
    SendWatch -= host::Time::DeltaTime();
    if (SendWatch <= 0) {
      SendWatch = 0;
      HostQuarnFramework::Runtime::LuaComponent::CallMethod(WndModule(), "SendWatch", {-p.z, p.x});
    }
  }
  LocateBlock(p);
  const LogicMapScene* scene = LiveScene();
  int32_t lines = scene ? scene->line : line;
  int32_t cols = scene ? scene->columns : columns;
  // The live scene's size takes precedence over the rig's own, and the limit must be applied
  // before Rebuild uses the bounds.
  LimitToMap(lines, cols);
  Rebuild(*source, 1, lines, cols);
  RigInputFrame in = RigInput::Read();
  if (host::Application::IsDesktopPlatform()) {
    if (in.wheel > 0) SetCamPos(true);
    if (in.wheel < 0) SetCamPos(false);
    return;
  }
  int step = pinch.Step(in, false);
  if (step != 0) SetCamPos(step > 0);
}

// With min equal to max, a step in drops below min and is lifted back, while a step out stays at
// max. AfterZoomStep runs regardless, even without a camera, so the scripts hear of every request.
void LogicMapRig::SetCamPos(bool isEnl) {
  if (m_cam) {
    float& fov = m_cam->fieldOfView;
    if (isEnl)
      fov = fov < min ? min : fov - Coefficient;
    else
      fov = fov >= max ? max : fov + Coefficient;
    if (fov >= max) fov = max;
    if (fov < min) fov = min;
  }
  AfterZoomStep(isEnl);
}

// An override is used even before a manager has loaded; with no source at all, nothing is handed
// back.
void LogicMapRig::ClearAll() {
  if (MapBlockSource* source = sourceOverride ? sourceOverride : ReadySource())
    HandBackAll(*source);
}

void DynamicBuildWarMap::Awake() {
  // The base sets the field of view and the limits before the ground is made.
  LogicMapRig::Awake();
  if (!pCloneRenderTexture) pCloneRenderTexture = MakeGround("WarMapAllGround", m_cam1, mTerrain);
}

void DynamicBuildWarMap::AfterZoomStep(bool isEnl) {
  LuaBridge::call("UI.WarMapWnd", "DoSetCamPos", isEnl);
}

MapBlockSource* DynamicBuildWarMap::ReadySource() {
  if (sourceOverride) return sourceOverride;
  auto scene = WarMapScene::pBuildPackage.lock();
  if (host::Object::IsNull(scene) || !scene->PWarMapResManager || !WarMapResManager::loadSuccess)
    return nullptr;
  WarMapResManager* man = scene->PWarMapResManager.get();
  // Rewraps only when the manager's address changes, so the same source serves later frames.
  if (m_managerSourceOf != man) {
    m_managerSource = std::make_unique<ManagerBlockSource<WarMapResManager>>(man);
    m_managerSourceOf = man;
  }
  return m_managerSource.get();
}

void DynamicBuildWarMap::LimitToMap(int32_t& lines, int32_t& cols) const {
  // The war map addresses its one asset without wrapping, so a window past its last block
  // would only build empty cells.
  auto scene = WarMapScene::pBuildPackage.lock();
  if (host::Object::IsNull(scene) || host::Object::IsNull(scene->PWarMapResManager)) return;
  auto* map = dynamic_cast<MapCellData*>(scene->PWarMapResManager->mapCellData.get());
  // A block size of zero or less cannot be divided by, so the bounds then stay as they came in.
  if (!map || !map->IsReady() || width <= 0 || Length <= 0) return;
  auto blocks = [](int32_t cells, float per) {
    // Rounds up so that a partly filled last block still counts: 250 cells at 20 per block give
    // 13. Negative cell counts are treated as 0.
    return static_cast<int32_t>(std::ceil(static_cast<double>(std::max(cells, 0)) / per));
  };
  // Can only shrink the bounds, so a map asset larger than the scene's size does not widen them.
  lines = std::min(lines, blocks(map->mapWidth, width));
  cols = std::min(cols, blocks(map->mapHeight, Length));
}

const LogicMapScene* DynamicBuildWarMap::LiveScene() const {
  auto scene = WarMapScene::pBuildPackage.lock();
  // The raw pointer does not keep the scene alive; use it within the frame and do not store it.
  return host::Object::IsNull(scene) ? nullptr : scene.get();
}

const LogicMapScene* DynamicBuildPracticeMap::LiveScene() const {
  auto scene = PracticeMapScene::pBuildPackage.lock();
  return host::Object::IsNull(scene) ? nullptr : scene.get();
}

// Follows the war rig's order with the practice scene: override first, then a live scene whose
// assets have loaded, otherwise null, which makes DoUpdate skip the frame.
MapBlockSource* DynamicBuildPracticeMap::ReadySource() {
  if (sourceOverride) return sourceOverride;
  auto scene = PracticeMapScene::pBuildPackage.lock();
  if (host::Object::IsNull(scene) || !scene->PPracticeMapResManager ||
      !PracticeMapResManager::loadSuccess)
    return nullptr;
  PracticeMapResManager* man = scene->PPracticeMapResManager.get();
  if (m_managerSourceOf != man) {
    m_managerSource = std::make_unique<ManagerBlockSource<PracticeMapResManager>>(man);
    m_managerSourceOf = man;
  }
  return m_managerSource.get();
}

void DynamicBuildWarMap::DeclareFields(host::FieldBuilder<DynamicBuildWarMap>& f) {
  f.Field("m_cam", &DynamicBuildWarMap::m_cam).Field("m_cam1", &DynamicBuildWarMap::m_cam1);
  f.Field("mTerrain", &DynamicBuildWarMap::mTerrain);
  f.Field("Coefficient", &DynamicBuildWarMap::Coefficient);
}

void DynamicBuildPracticeMap::DeclareFields(host::FieldBuilder<DynamicBuildPracticeMap>& f) {
  f.Field("m_cam", &DynamicBuildPracticeMap::m_cam);
  f.Field("Coefficient", &DynamicBuildPracticeMap::Coefficient);
}

}  // namespace KVL::WorldMap
