// The touches currently down, as the device reports them; the input side (or a test) feeds
// them, the touch-aware widgets read them.
#pragma once

#include <vector>

#include "host/math/Vector2.h"

namespace host {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class TouchInput {
 public:
  static int touchCount() { return static_cast<int>(Touches().size()); }
  // A default touch for an index out of range.
  static Touch GetTouch(int index);
  static void SetTouches(std::vector<Touch> touches) { Touches() = std::move(touches); }
  static void Clear() { Touches().clear(); }

 private:
  static std::vector<Touch>& Touches();
};

}  // namespace host
