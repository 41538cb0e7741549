// A scroll view: dragging moves its content inside the viewport, with inertia after release
// and the content kept inside the viewport unless the movement is unrestricted.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/math/Vector2.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"

namespace host {

class ScrollRect : public ScriptComponent,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  HOST_CLASS(ScrollRect, ScriptComponent, "HostEngine.UI.ScrollRect")

 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  std::shared_ptr<RectTransform> content;
  // Null: the scroll view's own rectangle.
  std::shared_ptr<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  // Share of the velocity kept after one second of gliding.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  // Called with the normalized position whenever the content moves.
  std::vector<std::function<void(Vector2)>> onValueChanged;

  Vector2 GetVelocity() const { return m_velocity; }
  void SetVelocity(Vector2 v) { m_velocity = v; }
  bool IsDragging() const { return m_dragging; }

  // Drags with another button than the left, or steps and ends without a begin, are ignored.
  void OnInitializePotentialDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnBeginDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnEndDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnScroll(const std::shared_ptr<PointerEventData>& e) override;
  // Ends any glide at once.
  virtual void StopMovement();
  // Called once the layout of the view is complete.
  virtual void LayoutComplete() {}

  // 0..1 per axis: where the content stands between its two ends.
  Vector2 GetNormalizedPosition() const;
  void SetContentAnchoredPosition(Vector2 p);

  static void DeclareFields(FieldBuilder<ScrollRect>& f);

 protected:
  void LateUpdate() override;

 private:
  std::shared_ptr<RectTransform> ViewRect() const;
  // Content bounds in the viewport's local space.
  Rect ContentBounds() const;
  // How far the content must move to lie inside the viewport (zero when it does).
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 ScreenToViewLocal(Vector2 screen) const;

  Vector2 m_velocity;
  bool m_dragging = false;
  Vector2 m_pointerStartLocal;
  Vector2 m_contentStart;
  Vector2 m_prevPosition;
};

}  // namespace host
