// The pools a map's resource manager keeps for its display blocks, and the seam through which
// the tile builder reaches the manager of a map (1 world, 2 war, 3 practice).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "host/object/GameObject.h"

class PointData;

namespace KVL::WorldMap {

// Where the tile builder takes the objects of one block from: the map's parked block roots,
// layer containers and point objects (null: none kept for this map), and its cell-object pool.
struct MapBlockLists {
  using ObjPtr = std::shared_ptr<host::GameObject>;
  std::vector<ObjPtr>* roots = nullptr;
  std::vector<ObjPtr>* boxes = nullptr;
  std::vector<ObjPtr>* points = nullptr;
  std::function<ObjPtr(const ObjPtr& parent)> getCell;
  std::function<size_t()> cellCount;
  std::function<void(const std::shared_ptr<PointData>&)> addPoint;
};

// Pools kept apart from any resource manager: a map built while its manager is not live, or a
// test, keeps its objects here.
class MapBlockPools {
 public:
  using ObjPtr = std::shared_ptr<host::GameObject>;
  static constexpr size_t MaxSaveMapPicNum = 2000;

  // Parked block roots, layer containers and (war and practice) point objects; the first one
  // parked is the first one taken.
  std::vector<ObjPtr> pSaveTargetPointData, pSaveObjectData, pSavePointData;
  // Template of a new cell object when the cell pool is empty (an object with a sprite renderer).
  ObjPtr spriteTemplate;
  // Registers a built point with the map's scene (the war and practice managers forward it).
  std::function<void(const std::shared_ptr<PointData>&)> AddPointDataList;

  // A parked cell object, one parked from the same parent first, taken out of the pool and put
  // under parent; a new instance of spriteTemplate when none is parked.
  ObjPtr GetListObj(const ObjPtr& parent);
  // Parks a cell object; destroys it instead when the pool is full.
  void SaveListObj(const ObjPtr& obj);
  size_t CellCount() const { return m_cells.size(); }
  MapBlockLists View();

  // The pools of each map, set by its resource manager while it lives.
  static void Set(int map, const std::shared_ptr<MapBlockPools>& pools);
  static std::shared_ptr<MapBlockPools> ForMap(int map);

 private:
  struct Parked {
    ObjPtr obj;
    const host::Transform* parent;
  };
  std::vector<Parked> m_cells;
};

}  // namespace KVL::WorldMap
