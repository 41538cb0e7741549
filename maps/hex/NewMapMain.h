// Root component of the 3D hex map scene: the cell set, weather channels, snapshots and trees.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/math/Vector3.h"
#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"
#include "maps/hex/CubeCoord.h"
#include "maps/hex/HexScene.h"

namespace WorldMap {

class WidgetRender;
class WidgetRender1;

class NewMapMain : public host::ScriptComponent {
  KVL_HOST_TYPE("WorldMap.NewMapMain")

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
  static std::shared_ptr<NewMapMain> Live() { return mNewMapMain.lock(); }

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

  std::unique_ptr<HexScene> scene;

 protected:
  void Awake() override;

 private:
  std::map<int32_t, std::vector<std::shared_ptr<host::GameObject>>> Savetreelist;
  std::map<int32_t, bool> SaveTreeNoRemove;
};

}  // namespace WorldMap
