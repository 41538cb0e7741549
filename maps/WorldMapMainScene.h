// The world map scene: its process-wide state, the army registries and the own-army reports.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"
#include "maps/UIMainWorldMapWnd.h"
#include "maps/util/CloudFlight.h"
#include "maps/world/WorldMapNPC.h"

namespace KVL {
class Outline1;
}
namespace KVL::WorldMap {
class WorldMapResManager;
class DynamicBuildMap;
}  // namespace KVL::WorldMap

class WorldMapMainScene : public host::ScriptComponent {
  HOST_CLASS(WorldMapMainScene, host::ScriptComponent, "WorldMapMainScene")

 public:
  // Parent of the region clouds; its child named with a region id is that region's cloud.
  std::shared_ptr<host::GameObject> AreaList;
  // The outline material of map sprites.
  std::shared_ptr<host::Object> NewMaterial;
  using GameObjectPtr = std::shared_ptr<host::GameObject>;
  using TransformPtr = std::shared_ptr<host::Transform>;

  // The live world map scene; empty while none is live.
  static inline std::weak_ptr<WorldMapMainScene> pBuildPackage;
  static inline int64_t NowChoose = 0;
  static inline double Do_ReqMoveSelfVecEndSign = 0;

  std::string lastClickItemName;
  // The world map's resource manager, handed over by the map window.
  std::shared_ptr<KVL::WorldMap::WorldMapResManager> PWorldMapResManager;
  double SeverTime = 0;
  host::Vector2 min_xy{10, -5};
  host::Vector2 max_xy{990, -495};
  int64_t CamChoose = 0;
  std::map<int64_t, WorldMapNPC::CornerListPtr> ScornersDataDic;
  std::map<int64_t, GameObjectPtr> PlayerList, PlayerUIList, MoveCityList, MoveCityUIList;
  std::vector<int64_t> SelfPlayerList;
  std::map<int64_t, host::Vector3> selfSaveVec;
  TransformPtr NPCList, Model, ModelSphere;
  // The scene camera; its parent transform is the camera rig.
  std::shared_ptr<host::Camera> ScenesCamera;
  std::shared_ptr<KVL::WorldMap::DynamicBuildMap> mDynamicBuildMap;
  GameObjectPtr ObjFindWayArrow;
  // The world map window; army builds tell it about new armies.
  std::shared_ptr<UIMainWorldMapWnd> mUIMainWorldMapWnd;
  host::Vector3 mFlyVector3;
  std::vector<GameObjectPtr> CloseList;
  // Script-visible references of the scene content; nothing here reads them.
  TransformPtr CloneMonster, ObstacleObj, CityList, ResourceSpotList;
  std::vector<GameObjectPtr> CloudList;
  bool OpenBeginSample = false;
  // Facings of a moving troop in compass degrees, for scripts.
  enum class EnumFly {
    Up = 0,
    Up1 = 22,
    RightUp = 45,
    RightUp1 = 67,
    Right = 90,
    Right1 = 112,
    RightDown = 135,
    RightDown1 = 157,
    Down = 180,
    Down1 = 202,
    LeftDown = 225,
    LeftDown1 = 247,
    Left = 270,
    Left1 = 292,
    LeftUp = 315,
    LeftUp1 = 337,
    Stand = 999
  };
  TransformPtr CloudFrom, CloudTo, City, ResourceSpot;
  host::Vector3 majorDoorplateOffsetsSelf;
  float MouseSpeed = 0.1f;
  float DampingSpeed = 1;
  float MoveDownPositionIndex1 = 0.3f;
  float MoveDownPositionIndex2 = 0.2f;
  float MouseSpeedX = 1, MouseSpeedY = 1;

  // Army key of the server: uid x 16 + teamid. Team ids outside 0..15 share keys with other
  // players; the server uses the same formula, so it stays.
  static int64_t GetKey(uint32_t uid, int32_t teamid) { return int64_t{uid} * 16 + teamid; }

  // Forgets the map scenes' cached script functions and live scenes; touches no scene object.
  static void Clear();

  void BuildNPC(int32_t moldelid, bool self, uint32_t uid, int32_t teamid, float x, float y,
                double time, float dx, float dy, double dtime, double nowtime);
  void InitNPCData(bool bol, uint32_t uid, int32_t teamid, float x, float y, double time, float dx,
                   float dy, double dtime, double nowtime);
  void RemoveNPC(int64_t key);
  void SetCanRun(uint32_t uid, int32_t teamid, bool bol);
  void SetNPCVec3(uint32_t uid, int32_t teamid, double x, double y);
  void UpDataMoldel(uint32_t uid, int32_t teamid, const GameObjectPtr& obj);
  void UpDataMoldelS(uint32_t uid, int32_t teamid, const GameObjectPtr& cobj);
  void BuildCityObj(int64_t key, const GameObjectPtr& obj, const GameObjectPtr& ui);
  void RemoveCityObj(int64_t key);
  host::Vector3 GetSelfVec3(uint32_t ssuid, int32_t ssteam) const;
  TransformPtr GetSelfTransform(int64_t key) const;
  bool IsBuildModel(uint32_t ssuid, int32_t ssteam) const;
  void UpdataScornersDataDic();
  void ClearScornersDataDic(int64_t key);
  void AddFindWayList(host::Vector3 v) { FindWayList.push_back(v); }
  void ClearFindWayList() { FindWayList.clear(); }
  void DoStartFindOver(uint32_t ssuid, int32_t ssteam);
  void SetLastClickItem(float x, float z, int32_t Sign, int32_t id);
  void SetObjPathfinding(host::Vector3 v);
  void StopObjPathfinding();
  void ClearData();

  // Makes this scene the live one with its window and resource manager.
  void InitData(const std::shared_ptr<UIMainWorldMapWnd>& window,
                const std::shared_ptr<KVL::WorldMap::WorldMapResManager>& manager);
  void SetCloseList(bool show);
  // Covers a long camera jump with the cloud transition.
  void GetFromAndTo(host::Vector3 from, host::Vector3 to);
  void SetmFlyVector3(host::Vector3 target, bool now);
  void CloseFlyMove();
  void OnClickRanks(uint32_t uid, int32_t teamid);
  double GetNPCDistance() const;
  void UpDateNPC(const host::ObjectPtr& data);
  // Asks the streamer for the blocks around the camera again.
  void ReClearData();
  host::Routine WillBuildMap();
  bool IsFlying() const { return mFlyMove; }
  bool IsCloudMoving() const { return IsMoveIng; }
  bool IsPressed() const { return mMouseDown; }
  bool IsDragging() const { return IsMouseDrag; }
  bool PressIsClick() const { return mMouseDownTrue; }
  const std::shared_ptr<KVL::Outline1>& LastClickOutline() const { return lastClickOutline; }

  // The camera rig: the scene camera's parent; null without a camera.
  host::Transform* Rig() const;
  // Rig clamp: x within the map's columns, z within its rows, y 0; non-finite input is refused.
  host::Vector3 Prooftran(host::Vector3 v) const;
  // The army component of a registered army whose object exists; null otherwise.
  std::shared_ptr<WorldMapNPC> Army(int64_t key) const;
  float ReportTimer() const { return GetNPCTime; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ReportOwnArmies();
  // Start-time refresh and pruning of the corner table.
  void RefreshCorners();
  // Follow of the chosen army and the glide; false when a cloud transition took the frame.
  bool FollowAndGlide();
  void MoveRigSmoothly(host::Vector3 target, float smoothTime);
  // Press, drag and release of the primary pointer; the press's click rules.
  void HandlePointer();
  bool HandleClicks();
  bool OnClickMouseDown();
  bool OnClickMouseDrag();
  bool OnClickMouseUp();
  // The pointer's point in the world of the 2D map camera; false without that camera.
  bool PointerWorld(host::Vector3& out) const;
  void Stream();
  void OutlineOff();
  host::Routine WarpWhenReady(std::shared_ptr<host::NavMeshAgent> agent);

  float GetNPCTime = 5;
  float xVelocity = 0, yVelocity = 0;
  // The cloud flight raises and clears these two flags.
  template <class Scene>
  friend void KVL::WorldMap::CloudFlight(const std::shared_ptr<Scene>&,
                                         const std::shared_ptr<host::Transform>&, host::Vector3,
                                         host::Vector3, const std::function<void()>&,
                                         std::function<void(Scene&)>);
  bool mFlyMove = false;
  bool IsMoveIng = false;
  float MaxMouseX = 4, MaxMouseY = 4;
  bool mMouseDown = false;
  bool mMouseDownTrue = false;
  bool IsMouseDrag = false;
  host::Vector3 mMouseDownPosition, mMouseDownPositionMore;
  std::shared_ptr<KVL::Outline1> lastClickOutline;
  std::vector<host::Vector3> FindWayList;
};
