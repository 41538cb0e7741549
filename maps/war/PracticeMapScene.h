// The practice map scene: the live instance its resource manager reaches, its units, its camera
// frame and its troop moves.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "maps/war/LogicMapScene.h"
#include "maps/world/PracticeMapResManager.h"

namespace KVL::WorldMap {
class DynamicBuildPracticeMap;
}

class PracticeMapScene : public LogicMapScene {
  HOST_CLASS(PracticeMapScene, host::ScriptComponent, "PracticeMapScene")

 public:
  static inline std::weak_ptr<PracticeMapScene> pBuildPackage;
  std::shared_ptr<KVL::WorldMap::PracticeMapResManager> PPracticeMapResManager;

  std::shared_ptr<host::Transform> PracticeGridList, PracticeGrid;
  std::shared_ptr<KVL::WorldMap::DynamicBuildPracticeMap> mDynamicBuildPracticeMap;
  std::map<int32_t, host::Vector3> SynchroListDic;
  std::map<int32_t, ObjPtr> SynchroUIListDic;

  // Forgets a unit; hides the look marker when it was the followed unit.
  void RemoveNPC(int64_t key);
  void BuildSynchro(int32_t key, host::Vector3 vec, const ObjPtr& ui);
  void RemoveSynchro(int32_t key);
  void SetLookNPC(int64_t key, bool isback, bool isself, bool isour);
  void ReMoveLookNPCObj();
  // Stops following and empties the unit and marker registries.
  void ClearData();
  void SetSendWatch();
  void ClearPracticeMapPoint();
  static void AddPointDataList(const ObjPtr& sPointData);
  // The whole per-frame step; the engine's Update runs it.
  void DoFrame();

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
  KVL::WorldMap::LogicMapResManager* Manager() const override {
    return PPracticeMapResManager.get();
  }
  void ReportMapMoveOver() override;
  void Update() override { DoFrame(); }

 private:
  void Follow();
  void Press();
  void Drag();
  void Release();
  void TerrainClick();
};
