// Process-wide state of the war and practice map scenes and map services that the world map's
// reset empties.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"
#include "host/ui/Dropdown.h"
#include "maps/Module_WorldMapProxy.h"
#include "maps/SceneUseList.h"
#include "maps/world/WarMapResManager.h"

// The scene parts the resource managers reach: the live instance, its manager and its point
// registry. The scenes' own behaviour lives with their builders.
class WarMapScene : public host::ScriptComponent {
  KVL_HOST_TYPE("WarMapScene")

 public:
  static inline std::weak_ptr<WarMapScene> pBuildPackage;
  std::shared_ptr<KVL::WorldMap::WarMapResManager> PWarMapResManager;
  // Marker templates the map points copy.
  std::shared_ptr<host::Transform> DefendMain, Defend, Safe, FortMain, Fort, Battle;

  // Forgets the object's point data in the live scene; warns when no scene is live.
  static void RemovePointDataList(const std::shared_ptr<host::GameObject>& obj);

 protected:
  virtual void RemovePointData(const std::shared_ptr<host::GameObject>&) {}
};

class PracticeMapScene : public host::ScriptComponent {
  KVL_HOST_TYPE("PracticeMapScene")

 public:
  static inline std::weak_ptr<PracticeMapScene> pBuildPackage;
  std::shared_ptr<KVL::WorldMap::PracticeMapResManager> PPracticeMapResManager;
  std::shared_ptr<host::Transform> CloudFrom, CloudTo;
  std::shared_ptr<host::Camera> ScenesCamera;
  bool IsMoveIng = false;
  bool mFlyMove = false;
  // The number of the latest troop tween of each moving object.
  std::map<std::shared_ptr<host::GameObject>, int32_t> objindexUp;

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
  virtual void RemovePointData(const std::shared_ptr<host::GameObject>&) {}
};

// The practice map window's side: it creates the practice map scene.
class PracticeMapWnd : public host::ScriptComponent {
  KVL_HOST_TYPE("PracticeMapWnd")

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
