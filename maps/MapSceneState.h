// Process-wide state of the war and practice map scenes and map services that the world map's
// reset empties.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"
#include "host/ui/Dropdown.h"
#include "maps/Module_WorldMapProxy.h"
#include "maps/SceneUseList.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/PointData.h"
#include "maps/world/WarMapResManager.h"

namespace KVL::WorldMap {
class DynamicBuildWarMap;
class DynamicBuildPracticeMap;
}  // namespace KVL::WorldMap
namespace host {
class SpriteRenderer;
}

// The scene parts the resource managers reach: the live instance, its manager and its point
// registry. The scenes' own behaviour lives with their builders.
class WarMapScene : public host::ScriptComponent {
  HOST_CLASS(WarMapScene, host::ScriptComponent, "WarMapScene")

 public:
  static inline std::weak_ptr<WarMapScene> pBuildPackage;
  std::shared_ptr<KVL::WorldMap::WarMapResManager> PWarMapResManager;
  // Marker templates the map points copy.
  std::shared_ptr<host::Transform> DefendMain, Defend, Safe, FortMain, Fort, Battle;

  using ObjPtr = std::shared_ptr<host::GameObject>;
  float MouseSpeed = 0.1f;
  float DampingSpeed = 1;
  host::Vector2 min_xy{10, -5}, max_xy{990, -495};
  int32_t line = 100, columns = 100;
  host::Vector3 majorDoorplateOffsetsSelf;
  std::shared_ptr<host::Transform> CityMainBuild, NowChoose;
  std::shared_ptr<host::Camera> ScenesCamera;
  std::shared_ptr<host::SpriteRenderer> mPoint;
  std::shared_ptr<host::Transform> Model, ModelY, ModelD, ModelSphere, WarMainFlag;
  std::shared_ptr<host::Transform> CloudFrom, CloudTo;
  std::shared_ptr<KVL::WorldMap::DynamicBuildWarMap> mDynamicBuildWarMap;
  bool mFlyMove = false;
  host::Vector3 mFlyVector3;
  // The look marker placed on the followed unit, with children "green", "blue" and "red".
  std::shared_ptr<host::Transform> WarSign;
  ObjPtr LookNPC;
  int32_t LookNpcInterval = 3;
  std::map<ObjPtr, std::shared_ptr<PointData>> PointDataDic;
  std::map<ObjPtr, int32_t> ColorLine;
  std::map<int64_t, ObjPtr> NPCListDic, NPCUIListDic, SynchroListDic, SynchroUIListDic;
  float MouseSpeedX = 0.8f, MouseSpeedY = 0.9f;

  std::shared_ptr<host::RectTransform> MapUITran;
  float MapUIMovIndex = 0;
  bool IsMoveIng = false;
  // The number of the latest troop tween of each moving object.
  std::map<ObjPtr, int32_t> objindexUp;

  // Flies the camera rig from one point to another behind the clouds.
  void GetFromAndTo(host::Vector3 from, host::Vector3 to);
  // Moves a troop to another object; only the latest move of a troop reports to scripts.
  void SetTweener(const ObjPtr& moveobj, const ObjPtr& toobj, host::Vector3 from, host::Vector3 to,
                  float time, const std::string& callback);
  void SetSendWatch();
  void ClearWarMapPoint();
  // The whole per-frame step; the engine's Update runs it.
  void DoFrame();

  // Makes this scene the live war map scene: finds its scene objects and readies the pools.
  void InitData(const std::shared_ptr<KVL::WorldMap::WarMapResManager>& man);
  // Registers a unit (its "Mod" child when it has one) and its label under key.
  void BuildNPC(int64_t key, const ObjPtr& obj, const ObjPtr& ui, int32_t colortype);
  // Forgets a unit; takes the look marker off it when the marker sits there.
  void RemoveNPC(int64_t key);
  void BuildSynchro(int64_t key, const ObjPtr& obj, const ObjPtr& ui);
  void RemoveSynchro(int64_t key);
  // Follows a registered unit with the camera and puts the look marker on it.
  void SetLookNPC(int64_t key, bool isback, bool isself, bool isour);
  void ReMoveLookNPCObj();
  // Jumps the rig to (x, 0, -y), clamped, unless a unit is followed.
  void SetmFlyVector3(float x, float y);
  // The rig position kept inside the map bounds, on the ground.
  host::Vector3 Clamp(host::Vector3 p) const;

  // The route line below obj: its two ends, or its start on another object.
  static void SetLineRenderer(const ObjPtr& obj, host::Vector3 from, host::Vector3 to);
  static void SetLineRendererUpdata(const ObjPtr& obj, const ObjPtr& from);
  // Point state of the tile map, for the points built from now on.
  void SetIsSetBirth(bool bol);
  void SetColorDataDic(int32_t key, int32_t type);
  void RemoveColorDataDic(int32_t key);
  void SetBirthType(int32_t type);
  void SetBirthLevelList(const std::vector<int32_t>& list);
  // The picture record of the point at a cell; null outside the map.
  std::shared_ptr<MapCellData::PointPicData> GetPointData(int32_t key) const;
  // The picture record of that name; null (logged) when there is none.
  std::shared_ptr<MapCellData::PointPicData> GetPointPicData(const std::string& name) const;
  // The world point under the pointer on the 2D map canvas.
  host::Vector3 MousePosition() const;

  int32_t mapWidth() const;
  int32_t mapHeight() const;
  int32_t GetPointXYToId(float x, float y) const;
  host::Vector2 GetIdToPointXY(int32_t id) const;
  // The candidate (lx[i], ly[i]) nearest to (x, y) when nearer than 1000; (0, 0) otherwise.
  static std::vector<float> GetMinXY(float x, float y, const std::vector<int32_t>& lx,
                                     const std::vector<int32_t>& ly);

  // Registers the object's point data with the live scene; warns when no scene is live.
  static void AddPointDataList(const ObjPtr& sPointData);
  // Forgets the object's point data in the live scene; warns when no scene is live.
  static void RemovePointDataList(const std::shared_ptr<host::GameObject>& obj);

 protected:
  virtual void RemovePointData(const std::shared_ptr<host::GameObject>& obj);

 private:
  std::shared_ptr<host::Transform> Rig() const;
  std::shared_ptr<MapCellData> Cells() const;
  void Follow(bool& endFrame);
  void MinimapFrame(bool released);
  void Press();
  void Drag();
  void Release();
  void TerrainClick();

  bool mMouseDown = false, mMouseDownTrue = false;
  host::Vector3 mMouseDownPosition, mMouseDownPositionMore;
  float xVelocity = 0, yVelocity = 0;

 protected:
  void Update() override { DoFrame(); }
};

// The war map window's side: it creates the war map scene and feeds its time dropdown.
class WarMapWnd : public host::ScriptComponent {
  HOST_CLASS(WarMapWnd, host::ScriptComponent, "WarMapWnd")

 public:
  std::shared_ptr<host::GameObject> NowChoose;
  // The new live war map scene; null when the component cannot be added.
  std::shared_ptr<WarMapScene> DoInit(const std::shared_ptr<KVL::WorldMap::WarMapResManager>& man);
  void Choose();
  void ClearOptions(const std::shared_ptr<host::GameObject>& obj);
  void SetDropdown(const std::shared_ptr<host::GameObject>& obj, const std::string& str);

 private:
  std::shared_ptr<host::Dropdown> mDropdown;
};

class PracticeMapScene : public host::ScriptComponent {
  HOST_CLASS(PracticeMapScene, host::ScriptComponent, "PracticeMapScene")

 public:
  static inline std::weak_ptr<PracticeMapScene> pBuildPackage;
  std::shared_ptr<KVL::WorldMap::PracticeMapResManager> PPracticeMapResManager;
  std::shared_ptr<host::Transform> CloudFrom, CloudTo;
  std::shared_ptr<host::Camera> ScenesCamera;
  bool IsMoveIng = false;
  bool mFlyMove = false;
  // The number of the latest troop tween of each moving object.
  std::map<std::shared_ptr<host::GameObject>, int32_t> objindexUp;

  using ObjPtr = std::shared_ptr<host::GameObject>;
  float MouseSpeed = 0.1f;
  float DampingSpeed = 1;
  host::Vector2 min_xy{10, -5}, max_xy{990, -495};
  int32_t line = 100, columns = 100;
  host::Vector3 majorDoorplateOffsetsSelf;
  std::shared_ptr<host::Transform> DefendMain, Defend, Safe, FortMain, Fort, Battle;
  std::shared_ptr<host::Transform> CityMainBuild, NowChoose, Model, ModelSphere, WarMainFlag;
  std::shared_ptr<host::Transform> WarSign, PracticeGridList, PracticeGrid;
  std::shared_ptr<host::SpriteRenderer> mPoint;
  host::Vector3 mFlyVector3;
  std::shared_ptr<host::RectTransform> MapUITran;
  float MapUIMovIndex = 0;
  ObjPtr LookNPC;
  std::shared_ptr<KVL::WorldMap::DynamicBuildPracticeMap> mDynamicBuildPracticeMap;
  std::map<ObjPtr, std::shared_ptr<PointData>> PointDataDic;
  std::map<ObjPtr, int32_t> ColorLine;
  std::map<int64_t, ObjPtr> NPCListDic, NPCUIListDic;
  std::map<int32_t, host::Vector3> SynchroListDic;
  std::map<int32_t, ObjPtr> SynchroUIListDic;
  float MouseSpeedX = 0.8f, MouseSpeedY = 0.9f;

  void BuildNPC(int64_t key, const ObjPtr& obj, const ObjPtr& ui, int32_t colortype);
  // Forgets a unit; hides the look marker when it was the followed unit.
  void RemoveNPC(int64_t key);
  void BuildSynchro(int32_t key, host::Vector3 vec, const ObjPtr& ui);
  void RemoveSynchro(int32_t key);
  void SetLookNPC(int64_t key, bool isback, bool isself, bool isour);
  void ReMoveLookNPCObj();
  // Stops following and empties the unit and marker registries.
  void ClearData();
  void SetmFlyVector3(float x, float y);
  void SetSendWatch();
  void ClearPracticeMapPoint();
  host::Vector3 Clamp(host::Vector3 p) const;
  static void AddPointDataList(const ObjPtr& sPointData);
  // The whole per-frame step; the engine's Update runs it.
  void DoFrame();

  // Point state, pictures and cell arithmetic of the practice tile map.
  void SetIsSetBirth(bool bol);
  void SetColorDataDic(int32_t key, int32_t type);
  void RemoveColorDataDic(int32_t key);
  void SetBirthType(int32_t type);
  void SetBirthLevelList(const std::vector<int32_t>& list);
  std::shared_ptr<MapCellData::PointPicData> GetPointData(int32_t key) const;
  std::shared_ptr<MapCellData::PointPicData> GetPointPicData(const std::string& name) const;
  int32_t GetPointXYToId(float x, float y) const;
  host::Vector2 GetIdToPointXY(int32_t id) const;
  static std::vector<float> GetMinXY(float x, float y, const std::vector<int32_t>& lx,
                                     const std::vector<int32_t>& ly) {
    return WarMapScene::GetMinXY(x, y, lx, ly);
  }
  static void SetLineRenderer(const ObjPtr& obj, host::Vector3 from, host::Vector3 to) {
    WarMapScene::SetLineRenderer(obj, from, to);
  }
  static void SetLineRendererUpdata(const ObjPtr& obj, const ObjPtr& from) {
    WarMapScene::SetLineRendererUpdata(obj, from);
  }
  host::Vector3 MousePosition() const;
  int32_t mapWidth() const;
  int32_t mapHeight() const;

  // Makes this scene the live practice map scene with its manager.
  void InitData(const std::shared_ptr<KVL::WorldMap::PracticeMapResManager>& man);
  // Flies the camera rig from one point to another behind the clouds.
  void GetFromAndTo(host::Vector3 from, host::Vector3 to);
  // Moves a troop to another object; only the latest move of a troop reports to scripts.
  void SetTweener(const std::shared_ptr<host::GameObject>& moveobj,
                  const std::shared_ptr<host::GameObject>& toobj, host::Vector3 from,
                  host::Vector3 to, float time, const std::string& callback);

  static void RemovePointDataList(const std::shared_ptr<host::GameObject>& obj);

 protected:
  virtual void RemovePointData(const std::shared_ptr<host::GameObject>& obj);
  void Update() override { DoFrame(); }

 private:
  std::shared_ptr<host::Transform> Rig() const;
  std::shared_ptr<MapCellData> Cells() const;
  void Follow();
  void MinimapFrame(bool released);
  void Press();
  void Drag();
  void Release();
  void TerrainClick();

  bool mMouseDown = false, mMouseDownTrue = false;
  host::Vector3 mMouseDownPosition, mMouseDownPositionMore;
  float xVelocity = 0, yVelocity = 0;
};

// The practice map window's side: it creates the practice map scene.
class PracticeMapWnd : public host::ScriptComponent {
  HOST_CLASS(PracticeMapWnd, host::ScriptComponent, "PracticeMapWnd")

 public:
  std::shared_ptr<host::GameObject> NowChoose;
  // The new live practice map scene; null without a manager.
  std::shared_ptr<PracticeMapScene> DoInit(
      const std::shared_ptr<KVL::WorldMap::PracticeMapResManager>& man);
  // Tells the window script the selected option of the last dropdown handled.
  void Choose();
  void ClearOptions(const std::shared_ptr<host::GameObject>& obj);
  void SetDropdown(const std::shared_ptr<host::GameObject>& obj, const std::string& str);

 private:
  std::shared_ptr<host::Dropdown> mDropdown;
};
