// The war and practice map camera rigs: a 3 x 3 block window, a field of view fixed by the
// screen's shape, and a one-shot position report the scene arms.
#pragma once

#include <memory>

#include "host/render/Renderer.h"
#include "maps/tile/MapRig.h"

class LogicMapScene;

namespace KVL::WorldMap {

class LogicMapRig : public MapRig {
 public:
  float SendWatch = 0;
  // The block bounds while no scene is live; a live scene's `line`/`columns` win.
  int32_t line = 100;
  int32_t columns = 100;

  void DoUpdate();
  void SetCamPos(bool isEnl);
  // min(110 - 20 * width / height, cap) for a screen of that many pixels.
  static float FieldOfViewFor(int screenWidth, int screenHeight, float cap);

 protected:
  void Awake() override;
  virtual float FovCap() const = 0;
  virtual const char* WndModule() const = 0;
  virtual MapBlockSource* ReadySource() = 0;
  // The live scene's bounds, or null.
  virtual const LogicMapScene* LiveScene() const = 0;
  virtual void AfterZoomStep(bool isEnl) { (void)isEnl; }
  // Narrows the block bounds to what the loaded map holds, for a rig that does not wrap.
  virtual void LimitToMap(int32_t& lines, int32_t& cols) const {
    (void)lines;
    (void)cols;
  }
  void ClearAll();

  std::unique_ptr<MapBlockSource> m_managerSource;
  const void* m_managerSourceOf = nullptr;
};

class DynamicBuildWarMap : public LogicMapRig {
  HOST_CLASS(DynamicBuildWarMap, host::ScriptComponent, "DynamicBuildWarMap")

 public:
  std::shared_ptr<host::Camera> m_cam1;
  std::shared_ptr<host::MeshRenderer> mTerrain;
  // Each rig's own: a reopened map or a restart makes a new rig that needs its ground again.
  std::shared_ptr<host::RenderTexture> pCloneRenderTexture;

  void ClearWarMapPoint() { ClearAll(); }
  static void DeclareFields(host::FieldBuilder<DynamicBuildWarMap>& f);

 protected:
  void Awake() override;
  float FovCap() const override { return 70; }
  const char* WndModule() const override { return "UIWarMapWnd"; }
  MapBlockSource* ReadySource() override;
  const LogicMapScene* LiveScene() const override;
  void AfterZoomStep(bool isEnl) override;
  void LimitToMap(int32_t& lines, int32_t& cols) const override;
};

class DynamicBuildPracticeMap : public LogicMapRig {
  HOST_CLASS(DynamicBuildPracticeMap, host::ScriptComponent, "DynamicBuildPracticeMap")

 public:
  void ClearPracticeMapPoint() { ClearAll(); }
  static void DeclareFields(host::FieldBuilder<DynamicBuildPracticeMap>& f);

 protected:
  float FovCap() const override { return 75; }
  const char* WndModule() const override { return "UIPracticeMapWnd"; }
  MapBlockSource* ReadySource() override;
  const LogicMapScene* LiveScene() const override;
};

}  // namespace KVL::WorldMap
