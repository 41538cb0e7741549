// The recycled set of hex cell objects, one per cell within a radius of a centre cell.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "host/lua/Values.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "maps/hex/CubeCoord.h"

namespace WorldMap {

// Objects are made once by the constructor; recentring only moves those that fall out of the
// hexagon onto the cells that come into it, and reports just those to the scripts.
class HexCell {
 public:
  struct GridInfo {
    GridInfo() = default;
    GridInfo(std::shared_ptr<host::GameObject> go, CubeCoord c) : grid(std::move(go)), coord(c) {}
    std::shared_ptr<host::GameObject> grid;
    CubeCoord coord;
  };

  HexCell(const std::shared_ptr<host::Transform>& root_, CubeCoord coord, int32_t N);

  // N must be the radius the set was built with; another radius is logged and only the cells
  // there are objects for are filled.
  void SetCoord(CubeCoord coord, int32_t N);

  // Ordered, so scripts can hold the table through the generic map binding.
  struct CoordOrder {
    bool operator()(CubeCoord a, CubeCoord b) const { return a.q != b.q ? a.q < b.q : a.r < b.r; }
  };
  std::map<CubeCoord, GridInfo, CoordOrder> grids;
  CubeCoord Center;

  // The entries placed by the last recentring, in placement order; this is the list the
  // scripts were handed.
  const host::lua::Array<GridInfo>& Placed() const { return newbuf; }

 private:
  // Release order follows creation order of the objects, so which object lands on which new
  // cell does not depend on the hash table.
  int64_t OrderOf(const GridInfo& g) const;

  std::weak_ptr<host::Transform> root;
  std::vector<GridInfo> buf;
  host::lua::Array<GridInfo> newbuf = host::lua::Array<GridInfo>::Of({});
  std::vector<CubeCoord> cubeCoordlist;
  std::unordered_map<int64_t, int64_t> m_orderOfObject;
};

}  // namespace WorldMap
