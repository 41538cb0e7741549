// Building and recentring of the hex cell set.
#include "maps/hex/HexCell.h"

#include <algorithm>
#include <string>

#include "host/system/Log.h"
#include "maps/hex/HexGrid.h"
#include "maps/hex/HexScriptTypes.h"
#include "script/Module_CallToLua.h"

namespace WorldMap {

// Builds a fixed pool of cell objects and lets SetCoord shift it with the centre. The scripts get
// the full list once from the constructor and afterwards only the entries that moved. Each key in
// grids must equal the coord inside its entry, because SetCoord finds released entries by that
// coord.
HexCell::HexCell(const std::shared_ptr<host::Transform>& root_, CubeCoord coord, int32_t N)
    : Center(coord), root(root_) {
  CubeCoord::Movement(coord, &cubeCoordlist, N);
  auto all = host::lua::Array<GridInfo>::Of({});
  all->reserve(cubeCoordlist.size());
  for (CubeCoord c : cubeCoordlist) {
    GridInfo info(HexGrid::Create(c, root_), c);
    // The right side is evaluated before the insertion, so the numbers run 0, 1, 2. A cell without
    // an object gets none.
    if (info.grid)
      m_orderOfObject[info.grid->GetInstanceID()] = static_cast<int64_t>(m_orderOfObject.size());
    grids[c] = info;
    all->push_back(info);
  }
  buf.reserve(cubeCoordlist.size());
  newbuf->reserve(cubeCoordlist.size());
  Module_CallToLua::UpdateBigGrids(coord, all);
}

int64_t HexCell::OrderOf(const GridInfo& g) const {
  // Entries without an object sort first and unknown objects last.
  if (!g.grid) return -1;
  auto it = m_orderOfObject.find(g.grid->GetInstanceID());
  return it == m_orderOfObject.end() ? static_cast<int64_t>(m_orderOfObject.size()) : it->second;
}

void HexCell::SetCoord(CubeCoord coord, int32_t N) {
  Center = coord;
  buf.clear();
  // This also empties the list handed out by the previous recentring.
  newbuf->clear();
  CubeCoord::Movement(coord, &cubeCoordlist, N);
  for (const auto& [cell, info] : grids)
    if (info.coord.Distance(coord) > static_cast<float>(N)) buf.push_back(info);
  std::sort(buf.begin(), buf.end(), [this](const GridInfo& a, const GridInfo& b) {
    int64_t oa = OrderOf(a), ob = OrderOf(b);
    if (oa != ob) return oa < ob;
    return a.coord.q != b.coord.q ? a.coord.q < b.coord.q : a.coord.r < b.coord.r;
  });

  // Pairs the released entries with the uncovered cells in order: with N = 1, a step to a
  // neighbour releases three and fills three.
  size_t k = 0;
  for (CubeCoord c : cubeCoordlist) {
    if (grids.count(c)) continue;
    if (k >= buf.size()) {
      host::Log::Error("HexCell.SetCoord: radius " + std::to_string(N) +
                       " asks for more cells than the set holds; " + c.ToString() +
                       " and later cells stay empty");
      break;
    }
    GridInfo moved(buf[k].grid, c);
    newbuf->push_back(moved);
    if (!host::Object::IsNull(moved.grid))
      moved.grid->GetTransform()->SetLocalPosition(c.ToPoint());
    // The released entry's node is re-keyed, so recentring allocates nothing.
    auto node = grids.extract(buf[k].coord);
    if (node.empty()) {
      grids[c] = moved;
    } else {
      node.key() = c;
      node.mapped() = moved;
      grids.insert(std::move(node));
    }
    ++k;
  }
  Module_CallToLua::UpdateBigGrids(coord, newbuf);
}

}  // namespace WorldMap
