// The pointer and touch state the map camera rigs zoom from, read once per frame.
#pragma once

#include <functional>
#include <vector>

#include "host/math/Vector2.h"

namespace KVL::WorldMap {

struct RigTouch {
  static constexpr int kMoved = 1;
  int phase = 0;  // 0 began, 1 moved, 2 stationary, 3 ended, 4 cancelled
  host::Vector2 position;
};

struct RigInputFrame {
  float wheel = 0;  // the scroll-wheel axis
  std::vector<RigTouch> touches;
  bool overUI = false;
};

class RigInput {
 public:
  // The frame's input: the host's wheel axis, touches and pointer-over-UI test, unless a source
  // of its own is set.
  static RigInputFrame Read() { return Source ? Source() : FromHost(); }
  static RigInputFrame FromHost();
  static inline std::function<RigInputFrame()> Source;
};

// The pinch zoom shared by the rigs: spreading fingers zoom in. The stored finger positions are
// taken afresh when a two-finger gesture begins, so a new pinch never compares against the last.
class PinchTracker {
 public:
  host::Vector2 oldPosition1, oldPosition2;

  static bool IsEnlarge(host::Vector2 oP1, host::Vector2 oP2, host::Vector2 nP1,
                        host::Vector2 nP2) {
    return (oP1 - oP2).SqrMagnitude() < (nP1 - nP2).SqrMagnitude();
  }
  // 1 zoom in, -1 zoom out, 0 nothing, for this frame's touches.
  int Step(const RigInputFrame& in, bool blockedByUI);

 private:
  bool m_tracking = false;
};

}  // namespace KVL::WorldMap
