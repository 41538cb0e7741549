// The war map scene: the live instance the resource managers reach, its units and followers,
// its camera frame and its troop moves.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "maps/war/LogicMapScene.h"
#include "maps/world/WarMapResManager.h"

namespace KVL::WorldMap {
class DynamicBuildWarMap;
}

class WarMapScene : public LogicMapScene {
  HOST_CLASS(WarMapScene, host::ScriptComponent, "WarMapScene")

 public:
  static inline std::weak_ptr<WarMapScene> pBuildPackage;
  std::shared_ptr<KVL::WorldMap::WarMapResManager> PWarMapResManager;

  std::shared_ptr<host::Transform> ModelY, ModelD;
  std::shared_ptr<KVL::WorldMap::DynamicBuildWarMap> mDynamicBuildWarMap;
  int32_t LookNpcInterval = 3;
  std::map<int64_t, ObjPtr> SynchroListDic, SynchroUIListDic;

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
  // Forgets a unit; takes the look marker off it when the marker sits there.
  void RemoveNPC(int64_t key);
  void BuildSynchro(int64_t key, const ObjPtr& obj, const ObjPtr& ui);
  void RemoveSynchro(int64_t key);
  // Follows a registered unit with the camera and puts the look marker on it.
  void SetLookNPC(int64_t key, bool isback, bool isself, bool isour);
  void ReMoveLookNPCObj();

  // Reads the width off the tile map's interface, whatever its kind.
  int32_t mapWidth() const override;

  // Registers the object's point data with the live scene; warns when no scene is live.
  static void AddPointDataList(const ObjPtr& sPointData);
  // Forgets the object's point data in the live scene; warns when no scene is live.
  static void RemovePointDataList(const std::shared_ptr<host::GameObject>& obj);

 protected:
  KVL::WorldMap::LogicMapResManager* Manager() const override { return PWarMapResManager.get(); }
  void ReportMapMoveOver() override;
  void Update() override { DoFrame(); }

 private:
  void Follow(bool& endFrame);
  void Press();
  void Drag();
  void Release();
  void TerrainClick();
};
