// What the war and practice map scenes share, the scene-side twin of LogicMapResManager: the
// camera rig and its bounds, the marker templates, the registries of units and points, the
// minimap frame and the tile map's point state.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/PointData.h"
#include "maps/world/LogicMapResManager.h"

namespace host {
class SpriteRenderer;
}

class LogicMapScene : public host::ScriptComponent {
 public:
  using ObjPtr = std::shared_ptr<host::GameObject>;

  // Marker templates the map points copy.
  std::shared_ptr<host::Transform> DefendMain, Defend, Safe, FortMain, Fort, Battle;
  float MouseSpeed = 0.1f;
  float DampingSpeed = 1;
  host::Vector2 min_xy{10, -5}, max_xy{990, -495};
  int32_t line = 100, columns = 100;
  host::Vector3 majorDoorplateOffsetsSelf;
  std::shared_ptr<host::Transform> CityMainBuild, NowChoose;
  std::shared_ptr<host::Camera> ScenesCamera;
  std::shared_ptr<host::SpriteRenderer> mPoint;
  std::shared_ptr<host::Transform> Model, ModelSphere, WarMainFlag;
  std::shared_ptr<host::Transform> CloudFrom, CloudTo;
  bool mFlyMove = false;
  host::Vector3 mFlyVector3;
  // The look marker placed on the followed unit, with children "green", "blue" and "red".
  std::shared_ptr<host::Transform> WarSign;
  ObjPtr LookNPC;
  std::map<ObjPtr, std::shared_ptr<PointData>> PointDataDic;
  std::map<ObjPtr, int32_t> ColorLine;
  std::map<int64_t, ObjPtr> NPCListDic, NPCUIListDic;
  float MouseSpeedX = 0.8f, MouseSpeedY = 0.9f;

  std::shared_ptr<host::RectTransform> MapUITran;
  float MapUIMovIndex = 0;
  bool IsMoveIng = false;
  // The number of the latest troop tween of each moving object.
  std::map<ObjPtr, int32_t> objindexUp;

  // Registers a unit (its "Mod" child when it has one) and its label under key.
  void BuildNPC(int64_t key, const ObjPtr& obj, const ObjPtr& ui, int32_t colortype);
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

  virtual int32_t mapWidth() const;
  int32_t mapHeight() const;
  int32_t GetPointXYToId(float x, float y) const;
  host::Vector2 GetIdToPointXY(int32_t id) const;
  // The candidate (lx[i], ly[i]) nearest to (x, y) when nearer than 1000; (0, 0) otherwise.
  static std::vector<float> GetMinXY(float x, float y, const std::vector<int32_t>& lx,
                                     const std::vector<int32_t>& ly);

 protected:
  // The manager whose tile map and pools the scene uses; null before InitData.
  virtual KVL::WorldMap::LogicMapResManager* Manager() const = 0;
  // Tells the minimap window that the view has stopped moving.
  virtual void ReportMapMoveOver() = 0;
  virtual void RemovePointData(const std::shared_ptr<host::GameObject>& obj);

  // Empties the tile map's point state, finds the marker templates and clouds, and readies
  // man's pools: 37 empty containers and the scene's point objects, each registered by addPoint.
  void SetupPoints(const std::shared_ptr<KVL::WorldMap::LogicMapResManager>& man,
                   void (*addPoint)(const ObjPtr&));
  // Keeps the minimap's view frame inside the minimap while it is dragged; on release a frame
  // well inside flies the rig to the spot it marks.
  void ClampMapUI(bool released);
  // The registries behind each scene's AddPointDataList and RemovePointDataList; both warn when
  // no scene is live.
  static void AddPointTo(const std::shared_ptr<LogicMapScene>& live, const ObjPtr& sPointData);
  static void RemovePointFrom(const std::shared_ptr<LogicMapScene>& live, const ObjPtr& obj);

  std::shared_ptr<host::Transform> Rig() const;
  std::shared_ptr<MapCellData> Cells() const;

  bool mMouseDown = false, mMouseDownTrue = false;
  host::Vector3 mMouseDownPosition, mMouseDownPositionMore;
  float xVelocity = 0, yVelocity = 0;
};
