// Scroll view dragging, clamping and gliding.
#include "host/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "host/object/Time.h"
#include "host/object/TypeRegistry.h"
#include "host/ui/RectTransformUtility.h"

namespace host {

// A viewport that is set but null by Object::IsNull also falls back to the view's own rectangle.
std::shared_ptr<RectTransform> ScrollRect::ViewRect() const {
  if (viewport && !Object::IsNull(viewport)) return viewport;
  return GetComponent<RectTransform>();
}

Vector2 ScrollRect::ScreenToViewLocal(Vector2 screen) const {
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), screen, nullptr, local))
    return {};
  return local;
}

// Takes two opposite corners of the content through world space into the viewport's space, so both
// rectangles can be compared directly. Without content or a view the result is an empty rectangle.
Rect ScrollRect::ContentBounds() const {
  auto view = ViewRect();
  if (!content || Object::IsNull(content) || !view) return {};
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  Vector3 a = view->InverseTransformPoint(corners[0]);
  Vector3 b = view->InverseTransformPoint(corners[2]);
  // Sorting per axis keeps the minimum below the maximum when a negative scale mirrors the
  // corners.
  return Rect::MinMaxRect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x),
                          std::fmax(a.y, b.y));
}

// Tests the content as if it had already moved by delta and returns the further move that closes a
// gap; a locked axis gets zero. Callers check content first, because its pivot is read here
// untested. With the view at 0..100 and the content at -150..50 on an axis, the upper edge is 50
// short, so the offset is 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  auto view = ViewRect();
  if (!view) return offset;
  Rect viewBounds = view->GetRect();
  Rect bounds = ContentBounds();
  Vector2 min = bounds.Min() + delta;
  Vector2 max = bounds.Max() + delta;
  Vector2 pivot = content->GetPivot();
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float size = max[axis] - min[axis];
    float viewSize = viewBounds.Size()[axis];
    // Widening the bounds to the view's size gives short content one resting place. With view
    // height 100, content height 60 and pivot y 1, the whole difference of 40 is added below, so
    // the top edges meet; pivot 0.5 adds 20 on each side and centres it.
    if (size < viewSize) {  // a short content is held at its pivot's side
      float diff = viewSize - size;
      min[axis] -= diff * pivot[axis];
      max[axis] += diff * (1 - pivot[axis]);
    }
    // The bounds now span at least the view, so a gap can open at only one of the two edges.
    if (min[axis] > viewBounds.Min()[axis])
      offset[axis] = viewBounds.Min()[axis] - min[axis];
    else if (max[axis] < viewBounds.Max()[axis])
      offset[axis] = viewBounds.Max()[axis] - max[axis];
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  if (!content || Object::IsNull(content)) return;
  Vector2 now = content->GetAnchoredPosition();
  if (!horizontal) p.x = now.x;
  if (!vertical) p.y = now.y;
  // A listener that sets the same position again ends here instead of recursing.
  if (p == now) return;
  content->SetAnchoredPosition(p);
  Vector2 normalized = GetNormalizedPosition();
  // The loop runs over a copy, so a listener may add or remove entries of onValueChanged.
  auto listeners = onValueChanged;
  for (const auto& fn : listeners)
    if (fn) CallGuarded(*this, "scroll value changed", [&] { fn(normalized); });
}

Vector2 ScrollRect::GetNormalizedPosition() const {
  auto view = ViewRect();
  if (!view || !content || Object::IsNull(content)) return {};
  Rect viewBounds = view->GetRect();
  Rect bounds = ContentBounds();
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    float range = bounds.Size()[axis] - viewBounds.Size()[axis];
    // Content no larger than the view leaves no range to divide by, so the axis reports just 0 or
    // 1.
    if (range <= 0) {
      result[axis] = bounds.Min()[axis] > viewBounds.Min()[axis] ? 1.0f : 0.0f;
      continue;
    }
    // With content 300 high in a view of 100 the range is 200; a content bottom 50 below the
    // view's bottom gives 0.25.
    result[axis] = (viewBounds.Min()[axis] - bounds.Min()[axis]) / range;
  }
  return result;
}

void ScrollRect::OnInitializePotentialDrag(const std::shared_ptr<PointerEventData>& e) {
  if (!e || e->button != PointerEventData::InputButton::Left) return;
  // Pressing stops a running glide even if no drag follows.
  m_velocity = {};
}

void ScrollRect::OnBeginDrag(const std::shared_ptr<PointerEventData>& e) {
  if (!e || e->button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
  if (!content || Object::IsNull(content)) return;
  // OnDrag measures from these two start points, not from the previous event, so clamped steps
  // don't add up to a drift between pointer and content.
  m_pointerStartLocal = ScreenToViewLocal(e->position);
  m_contentStart = content->GetAnchoredPosition();
  m_prevPosition = m_contentStart;
  m_dragging = true;
}

void ScrollRect::OnDrag(const std::shared_ptr<PointerEventData>& e) {
  if (!m_dragging || !e || !IsActiveAndEnabled()) return;
  if (!content || Object::IsNull(content)) return;
  Vector2 delta = ScreenToViewLocal(e->position) - m_pointerStartLocal;
  Vector2 target = m_contentStart + delta;
  Vector2 now = content->GetAnchoredPosition();
  // The content still stands at now, so the offset is asked for the step from there, not for the
  // whole drag.
  if (movementType != MovementType::Unrestricted) target += CalculateOffset(target - now);
  SetContentAnchoredPosition(target);
}

void ScrollRect::OnEndDrag(const std::shared_ptr<PointerEventData>& e) {
  if (!e || !m_dragging) return;
  // The velocity is left as it is; LateUpdate glides on with it.
  m_dragging = false;
}

void ScrollRect::OnScroll(const std::shared_ptr<PointerEventData>& e) {
  if (!e || !IsActiveAndEnabled() || !content || Object::IsNull(content)) return;
  Vector2 d = e->scrollDelta * scrollSensitivity;
  d.y = -d.y;
  // On a view that scrolls along one axis, the stronger wheel direction drives that axis, so a
  // sideways wheel also scrolls a vertical list.
  if (vertical && !horizontal && std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
  if (horizontal && !vertical && std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
  Vector2 target = content->GetAnchoredPosition() + d;
  // Elastic content may overshoot here; LateUpdate brings it back.
  if (movementType == MovementType::Clamped) target += CalculateOffset(d);
  SetContentAnchoredPosition(target);
}

void ScrollRect::StopMovement() {
  m_velocity = {};
}

void ScrollRect::LateUpdate() {
  if (!content || Object::IsNull(content)) return;
  float dt = Time::UnscaledDeltaTime();
  // A zero time step would divide by zero in the velocity below.
  if (dt <= 0) return;
  Vector2 pos = content->GetAnchoredPosition();
  if (m_dragging) {
    if (inertia) {
      Vector2 frameVelocity = (pos - m_prevPosition) / dt;
      // Blends the frame's velocity in by elapsed time: a frame of 0.02 s counts for a fifth, one
      // of 0.1 s or longer replaces the old value.
      float k = std::fmin(dt * 10, 1.0f);
      m_velocity = m_velocity + (frameVelocity - m_velocity) * k;
    }
    m_prevPosition = pos;
    return;
  }
  Vector2 offset = CalculateOffset({});
  if (offset != Vector2{}) {  // outside the viewport: back in and stop gliding
    m_velocity = {};
    SetContentAnchoredPosition(pos + offset);
    m_prevPosition = content->GetAnchoredPosition();
    return;
  }
  if (!inertia) {
    m_velocity = {};
    return;
  }
  if (m_velocity == Vector2{}) return;
  // Raising the rate to dt makes the slowdown independent of the frame rate: two frames of 0.5 s
  // multiply to the same share as one second.
  m_velocity = m_velocity * std::pow(decelerationRate, dt);
  // The decay alone would never reach zero, so slow remainders are cut off to end the glide.
  if (std::fabs(m_velocity.x) < 1) m_velocity.x = 0;
  if (std::fabs(m_velocity.y) < 1) m_velocity.y = 0;
  Vector2 target = pos + m_velocity * dt;
  target += CalculateOffset(target - pos);
  SetContentAnchoredPosition(target);
  m_prevPosition = content->GetAnchoredPosition();
}

void ScrollRect::DeclareFields(FieldBuilder<ScrollRect>& f) {
  f.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Property(
          "movementType", [](const ScrollRect& v) { return static_cast<int>(v.movementType); },
          [](ScrollRect& v, int type) {
            v.movementType = static_cast<MovementType>(std::clamp(type, 0, 2));
          })
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

}  // namespace host
