// The block window that a map camera rig keeps built around itself, shared by the world, war and
// practice rigs.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"
#include "maps/tile/MapBlockSource.h"
#include "maps/tile/RigInput.h"

namespace KVL::WorldMap {

class MapRig : public host::ScriptComponent {
 public:
  using ObjPtr = std::shared_ptr<host::GameObject>;
  // LatticeOld before anything is built: no block key equals it, so the first ready frame
  // builds even in block (0, 0), whose key is 0.
  static constexpr int32_t kNothingBuilt = std::numeric_limits<int32_t>::min();

  int32_t xx = 0, yy = 0;
  int32_t Lattice = 0;
  int32_t LatticeOld = kNothingBuilt;
  std::shared_ptr<host::Camera> m_cam;
  float Coefficient = 5;
  float start = 60, min = 20, max = 60;
  float width = 5;
  float Length = 10;
  // Built blocks by key x + y * 1000, in the order they were built.
  std::vector<std::pair<int32_t, ObjPtr>> mWorldMapDic;
  // The current rebuild: key -> 0 keep, 1 build, 2 hand back, in the order decided.
  std::vector<std::pair<int32_t, int32_t>> sdic;
  PinchTracker pinch;

  // Tests and tools may stream through a source of their own instead of the live manager.
  MapBlockSource* sourceOverride = nullptr;

  static bool IsEnlarge(host::Vector2 oP1, host::Vector2 oP2, host::Vector2 nP1,
                        host::Vector2 nP2) {
    return PinchTracker::IsEnlarge(oP1, oP2, nP1, nP2);
  }
  ObjPtr Block(int32_t key) const;

 protected:
  // Updates xx, yy and Lattice for a world position.
  void LocateBlock(host::Vector3 pos);
  // Rebuilds the window of (2 * reach + 1)^2 blocks within the bounds when Lattice changed;
  // answers whether it did.
  bool Rebuild(MapBlockSource& source, int reach, int32_t lines, int32_t cols);
  // Hands every built block back, leaving LatticeOld as it is.
  void HandBackAll(MapBlockSource& source);
  // Makes the 1024 x 1024 ground texture once and shows it on the terrain.
  static std::shared_ptr<host::RenderTexture> MakeGround(
      const char* name, const std::shared_ptr<host::Camera>& cam1,
      const std::shared_ptr<host::Component>& terrain);
};

}  // namespace KVL::WorldMap
