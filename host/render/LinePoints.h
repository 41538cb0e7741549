// Numbered points and an on/off switch: what components that steer a line need of it, so they
// need not know which renderer draws it.
#pragma once

#include <memory>

#include "host/math/Vector3.h"

namespace host {

class LinePoints {
 public:
  virtual ~LinePoints() = default;
  virtual void SetLinePoint(int index, Vector3 point) = 0;
  virtual void SetLineEnabled(bool enabled) = 0;
};

class GameObject;
class LineRenderer;

// The line of an object: a component that is one itself, else its line renderer; null when it
// has neither.
std::shared_ptr<LinePoints> FindLinePoints(const GameObject& go);
// The points of a line renderer (null for null), and back: the line renderer that points made
// so draw to, null for any other line.
std::shared_ptr<LinePoints> LinePointsOf(const std::shared_ptr<LineRenderer>& line);
std::shared_ptr<LineRenderer> LineRendererOf(const std::shared_ptr<LinePoints>& points);

}  // namespace host
