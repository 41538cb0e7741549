// The hex map view: owns the cell set and recentres it on cells and world points.
#pragma once

#include <cstdint>
#include <memory>

#include "host/math/Vector3.h"
#include "host/object/Transform.h"
#include "maps/hex/CubeCoord.h"
#include "maps/hex/HexCell.h"

namespace WorldMap {

class HexScene {
 public:
  HexScene(const std::shared_ptr<host::Transform>& root, int32_t N);

  // Recentres on the cell with the radius the live root holds.
  void Goto(CubeCoord newcenter);
  void LookAt(host::Vector3 point);
  void LookAtByTran(const std::shared_ptr<host::Transform>& t);

  CubeCoord Center;
  int32_t radius;
  std::weak_ptr<host::Transform> root_;
  HexCell cells;
  CubeCoord around;
};

}  // namespace WorldMap
