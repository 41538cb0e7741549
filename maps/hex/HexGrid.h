// Makes one hex cell object from the hex map root's template.
#pragma once

#include <memory>

#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "maps/hex/CubeCoord.h"

namespace WorldMap {

class HexGrid {
 public:
  // A copy of NewMapMain.point named "HexGrid" on the cell's centre, moved under parent keeping
  // its world position; null (logged) while there is no root or template.
  static std::shared_ptr<host::GameObject> Create(CubeCoord coord,
                                                  const std::shared_ptr<host::Transform>& parent);
};

}  // namespace WorldMap
