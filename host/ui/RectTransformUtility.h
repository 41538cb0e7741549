// Screen points projected onto UI rectangles.
#pragma once

#include <memory>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/object/Object.h"
#include "host/object/RectTransform.h"

namespace host {

struct RectTransformUtility {
  // The point where the view ray through screenPoint meets the rectangle's plane. With no
  // camera (overlay canvases) the ray runs along +z from the screen point. False when there
  // is no rectangle or the ray runs parallel to the plane.
  static bool ScreenPointToWorldPointInRectangle(const std::shared_ptr<RectTransform>& rect,
                                                 Vector2 screenPoint,
                                                 const std::shared_ptr<Object>& camera,
                                                 Vector3& worldPoint);
  // The same point in the rectangle's local space (x and y).
  static bool ScreenPointToLocalPointInRectangle(const std::shared_ptr<RectTransform>& rect,
                                                 Vector2 screenPoint,
                                                 const std::shared_ptr<Object>& camera,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const std::shared_ptr<RectTransform>& rect,
                                           Vector2 screenPoint);
};

}  // namespace host
