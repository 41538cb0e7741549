// Root component of the 3D hex map scene: the cell set, weather channels, snapshots and trees.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <array>
#include <functional>

#include "host/content/Assets.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Blur.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/ParticleSystem.h"
#include "host/render/Renderer.h"
#include "maps/hex/CubeCoord.h"
#include "maps/hex/HexScene.h"

namespace WorldMap {

class WidgetRender;
class WidgetRender1;

class NewMapMain : public host::ScriptComponent {
  HOST_CLASS(NewMapMain, host::ScriptComponent, "WorldMap.NewMapMain")

 public:
  struct TreeDate {
    int32_t id = 0;
    int32_t type = 0;
    CubeCoord sCubeCoord;
    host::Vector3 vec;
    std::shared_ptr<host::GameObject> obj;
  };

  // The last root that woke; empty once that root is gone, so no reader sees a dead scene.
  static inline std::weak_ptr<NewMapMain> mNewMapMain;
  static std::shared_ptr<NewMapMain> Live() {
    auto p = mNewMapMain.lock();
    return host::Object::IsNull(p) ? nullptr : p;
  }

  // One tweenable scene value: the tween reads startValue and writes through setter.
  class MainWeatherFun {
   public:
    explicit MainWeatherFun(std::function<void(float)> apply) : back(std::move(apply)) {}
    float getter() const { return startValue; }
    void setter(float v) {
      if (back) back(v);
      startValue = v;
    }
    float startValue = 0;
    std::function<void(float)> back;
  };
  enum Channel {
    kSmoothness01,
    kSmoothness02,
    kSmoothness03,
    kRippleGround,
    kRippleLake,
    kAmbientLight,
    kRain,
    kSnow,
    kChannels
  };

  // Each weather operation tweens its channel from its current value, or first sets the current
  // value (without applying it) when given a start; the package's default ease applies.
  void SetSmoothness_01_Float(float endValue, float duration);
  void SetSmoothness_01_Float(float startValues, float endValue, float duration);
  void SetSmoothness_02_Float(float endValue, float duration);
  void SetSmoothness_02_Float(float startValues, float endValue, float duration);
  void SetSmoothness_03_Float(float endValue, float duration);
  void SetSmoothness_03_Float(float startValues, float endValue, float duration);
  void SetRippleGround_Float(float endValue, float duration);
  void SetRippleGround_Float(float startValues, float endValue, float duration);
  void SetRippleLake_Float(float endValue, float duration);
  void SetRippleLake_Float(float startValues, float endValue, float duration);
  void Set_AmbientLight_Float(float endValue, float duration);
  void Set_AmbientLight_Float(float startValues, float endValue, float duration);
  void Set_RainEff_Float(float endValue, float duration);
  void Set_RainEff_Float(float startValues, float endValue, float duration);
  void Set_SnowEff_Float(float endValue, float duration);
  void Set_SnowEff_Float(float startValues, float endValue, float duration);
  MainWeatherFun* WeatherChannel(Channel c) { return m_channels[c].get(); }

  void SetAmbientLight(float r, float g, float b);
  void InitDataTest();
  std::shared_ptr<host::RenderTexture> GetBlurTexture();
  std::shared_ptr<host::RenderTexture> GetBlurTextureUI();
  void SetBlurTexture(const std::shared_ptr<host::Transform>& t);
  void SetBlurTextureUI(const std::shared_ptr<host::Transform>& t);
  // A blurred snapshot of what scam sees into BlurTexture, through a copy of scam made once; the
  // UI form does the same through its own copy into BlurTextureUI. Both need a Blur on scam.
  void SetCamBlur(const std::shared_ptr<host::Camera>& scam);
  void SetCamBlurUI(const std::shared_ptr<host::Camera>& scam);
  // Switch the Blur on scam itself.
  void ClearCamBlur(const std::shared_ptr<host::Camera>& scam) { SetCamBlurEnabled(scam, false); }
  void SetCamBlurEnabled(const std::shared_ptr<host::Camera>& scam, bool bol);
  const std::shared_ptr<host::Camera>& GetCamBlurCamera() const { return CamBlurCamera; }
  const std::shared_ptr<host::Camera>& GetCamBlurUICamera() const { return CamBlurUICamera; }
  void SetPBR(bool bol) { SetKeyword("USE_PBR", bol); }
  // Lowers the output resolution on screens wider than 1280; a scale that is not a positive
  // number is ignored with a warning.
  void SetResolution(float PixelScale);
  void SetKeyword(const std::string& key, bool bol);

  // Puts uivec where the map camera shows objvec (or the point), shifted by (x, y); uivec keeps
  // its own depth.
  void DoShowSelfUpdate(const std::shared_ptr<host::Transform>& objvec,
                        const std::shared_ptr<host::Transform>& uivec, float x, float y, float z);
  void DoShowSelfUpdatePos(host::Vector3 objvec, const std::shared_ptr<host::Transform>& uivec,
                           float x, float y, float z);

  // Widget refresh of both renderers, each only when its build is published.
  void DoWidgetRender(float x, float z);

  // Trees: placement from noise, pooled objects by type, release by distance.
  void InitDataShowTree(const std::vector<double>& table, int32_t Length, int32_t q, int32_t r);
  void BuildShowTree(host::Vector3 vec3, int32_t q, int32_t r, int32_t c, int32_t Length,
                     float noise);
  void DoBuildTree(host::Vector3 vec3, int32_t treetype, int32_t bigtype = 0);
  std::shared_ptr<host::GameObject> GetSaveTreeObj(int32_t type, int32_t bigtype = 0);
  void RemoveSaveTree(int32_t id);
  void ClearSaveTreeList() { Savetreelist.clear(); }
  void Do_ShowTree(const std::vector<std::string>& table);
  void Do_InitDataShowTree(float, float) {}

  std::shared_ptr<host::GameObject> point;
  std::shared_ptr<host::GameObject> terrain;
  std::shared_ptr<host::Camera> m_cam;
  int32_t HexSceneSign = 0;
  std::shared_ptr<WidgetRender> mWidgetRender;
  std::shared_ptr<WidgetRender1> mLakeRender;
  int32_t width = 2048;
  int32_t height = 2048;
  float step = 32;

  std::vector<std::shared_ptr<host::GameObject>> treeList;
  std::vector<host::Vector3> TreeVector3Show2, TreeVector3Show3, TreeVector3Show4;
  float treenoisescale = 0;
  float treenoiseDown = 0;
  float treenoise = 0;
  float SaveTreeLong = 10;
  int32_t NumIndex = 4;
  int32_t NumIndexMax = 4;
  int32_t TreeType = 2;
  int32_t RanIndex = 4;
  int32_t VecIndex = 9;
  std::map<int32_t, TreeDate> treeobjlist;

  // Held for scripts; nothing here reads them.
  std::shared_ptr<host::Transform> target;
  std::vector<std::shared_ptr<host::GameObject>> objList;
  std::vector<std::shared_ptr<host::Material>> materialList;
  // Sprites travel as engine objects, as the animations that play them hold them.
  using SpriteList = std::vector<std::shared_ptr<host::Object>>;
  SpriteList spriteList;
  SpriteList resList1, resList2, resList3, resList4;
  std::vector<std::shared_ptr<host::GameObject>> resList5;
  SpriteList NumList;
  std::vector<std::shared_ptr<host::GameObject>> MiniMapList;
  std::vector<host::Vector2> widthheightlist;
  std::shared_ptr<host::Blur> m_camBlur;
  int32_t oldq = 0;
  int32_t oldr = 0;

  std::shared_ptr<HexScene> scene;
  std::shared_ptr<host::RenderTexture> BlurTexture, BlurTextureUI;
  std::shared_ptr<host::Material> PBRMaterial;

  NewMapMain();

  static void DeclareFields(host::FieldBuilder<NewMapMain>& f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::map<int32_t, std::vector<std::shared_ptr<host::GameObject>>> Savetreelist;
  std::map<int32_t, bool> SaveTreeNoRemove;

  void Tween(Channel c, float endValue, float duration);
  void TweenFrom(Channel c, float startValues, float endValue, float duration) {
    if (m_channels[c]) m_channels[c]->startValue = startValues;
    Tween(c, endValue, duration);
  }
  void SetTerrainFloat(int id, float v);
  std::shared_ptr<host::RenderTexture> MakeBlurTexture(const char* name);
  // The snapshot camera in slot, copied from scam the first time; null when scam has no Blur.
  host::Blur* SnapshotCamera(std::shared_ptr<host::Camera>& slot,
                             const std::shared_ptr<host::Camera>& scam, const char* what);
  static void Snapshot(host::Camera& cam, host::Blur& blur,
                       const std::shared_ptr<host::RenderTexture>& target);

  std::shared_ptr<host::Camera> CamBlurCamera, CamBlurUICamera;

  std::shared_ptr<host::MeshRenderer> terrainrenderer;
  std::array<std::shared_ptr<host::ParticleSystem>, 3> m_emitters;  // RainEff, RainEff1, SnowEff
  std::weak_ptr<host::Transform> Camerabg;
  int idSmoothness01, idSmoothness02, idSmoothness03, idRippleLake, idRippleGround;
  std::array<std::shared_ptr<MainWeatherFun>, kChannels> m_channels;
};

}  // namespace WorldMap
