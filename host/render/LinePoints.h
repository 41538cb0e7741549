// Numbered points and an on/off switch: what components that steer a line need of it, so they
// need not know which renderer draws it.
#pragma once

#include "host/math/Vector3.h"

namespace host {

class LinePoints {
 public:
  virtual ~LinePoints() = default;
  virtual void SetLinePoint(int index, Vector3 point) = 0;
  virtual void SetLineEnabled(bool enabled) = 0;
};

}  // namespace host
