// Transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
//
// The local position's x and y follow from the anchored position: the pivot sits at
// anchoredPosition from the anchor reference point, which is the point of the anchor
// rectangle (the parent rectangle's part between anchorMin and anchorMax) that the pivot
// interpolates. So resizing the parent moves and stretches children as their anchors ask.
#pragma once

#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/object/Transform.h"

namespace host {

class RectTransform final : public Transform {
  HOST_CLASS(RectTransform, Transform, "HostEngine.RectTransform")

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 GetAnchorMin() const { return m_anchorMin; }
  void SetAnchorMin(Vector2 v) { m_anchorMin = v; }
  Vector2 GetAnchorMax() const { return m_anchorMax; }
  void SetAnchorMax(Vector2 v) { m_anchorMax = v; }
  Vector2 GetAnchoredPosition() const { return m_anchoredPosition; }
  void SetAnchoredPosition(Vector2 v) { m_anchoredPosition = v; }
  Vector3 GetAnchoredPosition3D() const {
    return {m_anchoredPosition.x, m_anchoredPosition.y, m_localPosition.z};
  }
  void SetAnchoredPosition3D(Vector3 v) {
    m_anchoredPosition = {v.x, v.y};
    m_localPosition.z = v.z;
  }
  Vector2 GetSizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vector2 v) { m_sizeDelta = v; }
  Vector2 GetPivot() const { return m_pivot; }
  // The anchored position stays, so the rectangle moves around the pivot.
  void SetPivot(Vector2 v) { m_pivot = v; }
  // Lower-left corner relative to the lower-left anchor, and upper-right likewise.
  Vector2 GetOffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 GetOffsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space: position is its lower-left corner relative to the pivot.
  Rect GetRect() const;
  // Size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Corners in local / world space: lower-left, upper-left, upper-right, lower-right.
  void GetLocalCorners(Vector3 (&corners)[4]) const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;

  static void DeclareFields(FieldBuilder<RectTransform>& f);

  Vector3 GetLocalPosition() const override;
  void SetLocalPosition(Vector3 p) override;

 protected:
  void CopyLocalFrom(const Transform& other) override;

 private:
  // The parent rectangle, or an empty one at the origin under a plain transform.
  Rect ParentRect() const;
  Vector2 AnchorReference() const;

  Vector2 m_anchorMin{0.5f, 0.5f};
  Vector2 m_anchorMax{0.5f, 0.5f};
  Vector2 m_anchoredPosition;
  Vector2 m_sizeDelta{100, 100};
  Vector2 m_pivot{0.5f, 0.5f};
};

}  // namespace host
