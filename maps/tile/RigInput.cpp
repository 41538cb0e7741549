// The rigs' pinch gesture.
#include "maps/tile/RigInput.h"

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "util/PublicFunction.h"

namespace KVL::WorldMap {

RigInputFrame RigInput::FromHost() {
  RigInputFrame f;
  f.wheel = host::Input::GetAxis("Mouse ScrollWheel");
  for (int i = 0; i < host::TouchInput::touchCount(); ++i) {
    host::Touch t = host::TouchInput::GetTouch(i);
    // The cast relies on the host's phase numbers matching RigTouch, where 1 means moved.
    f.touches.push_back({static_cast<int>(t.phase), t.position});
  }
  f.overUI = PublicFunction::IsPointerOverGameObject();
  return f;
}

int PinchTracker::Step(const RigInputFrame& in, bool blockedByUI) {
  if (in.touches.size() < 2) {
    m_tracking = false;
    return 0;
  }
  const RigTouch& a = in.touches[0];
  const RigTouch& b = in.touches[1];
  if (!m_tracking) {
    // The first two-finger frame only stores positions, so it gives no zoom.
    oldPosition1 = a.position;
    oldPosition2 = b.position;
    m_tracking = true;
    return 0;
  }
  if (a.phase != RigTouch::kMoved && b.phase != RigTouch::kMoved) return 0;
  // Stored positions stay unchanged while blocked, so the next step compares with the spacing
  // before the block.
  if (blockedByUI) return 0;
  // Squared distances suffice: 100 to 120 apart compares 10000 with 14400 and gives 1.
  int step = IsEnlarge(oldPosition1, oldPosition2, a.position, b.position) ? 1 : -1;
  oldPosition1 = a.position;
  oldPosition2 = b.position;
  return step;
}

}  // namespace KVL::WorldMap
