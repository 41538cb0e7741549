// The world map's camera rig: keeps a 5 x 5 block window built around itself, zooms the world
// camera, and asks the scripts for the objects around it every few seconds.
#pragma once

#include <memory>

#include "host/math/Random.h"
#include "host/render/Renderer.h"
#include "maps/tile/MapRig.h"

namespace KVL::WorldMap {

class DynamicBuildMap : public MapRig {
  HOST_CLASS(DynamicBuildMap, host::ScriptComponent, "DynamicBuildMap")

 public:
  std::shared_ptr<host::Camera> m_cam1;
  std::shared_ptr<host::MeshRenderer> mTerrain;
  int32_t line = 80;
  int32_t columns = 80;
  // Each rig's own: a reopened map or a restart makes a new rig that needs its ground again.
  std::shared_ptr<host::RenderTexture> pCloneRenderTexture;
  float GetNPCAroundTimeRate = 0;
  float GetNPCAroundTimeRateMax = 3;
  float GetNPCAroundTimeRateMin = 6;
  host::Random rng;

  void DoUpdate();
  void LoadMap(host::Vector3 ToPos);
  void TimeOverSend();
  void SetCamPos(bool isEnl);
  void ReSendData();

  static void DeclareFields(host::FieldBuilder<DynamicBuildMap>& f);

 protected:
  void Awake() override;

 private:
  // The live world manager once it has loaded every asset; null before.
  MapBlockSource* ReadySource();
  std::unique_ptr<MapBlockSource> m_managerSource;
  const void* m_managerSourceOf = nullptr;
};

}  // namespace KVL::WorldMap
