// Anchor layout of rect transforms.
#include "host/object/RectTransform.h"

namespace host {

// Derives size and local position on demand from anchors, pivot, anchored position and size delta.
// Each query asks the parent's rectangle again, recursing upward until a plain transform or a root
// yields an empty one, so a resized parent takes effect without any update step.
Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(ParentPtr())) return p->GetRect();
  return {};
}

Rect RectTransform::GetRect() const {
  const Rect pr = ParentRect();
  // With parent width 200, anchors 0.25 to 0.75 and delta 20, the width is 120. Equal anchors
  // leave the delta as the whole size.
  const Vector2 size = pr.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
  return {Vector2(-m_pivot.x * size.x, -m_pivot.y * size.y), size};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect pr = ParentRect();
  const Vector2 anchorMin = pr.Position() + pr.Size() * m_anchorMin;
  const Vector2 anchorMax = pr.Position() + pr.Size() * m_anchorMax;
  return anchorMin + (anchorMax - anchorMin) * m_pivot;
}

Vector3 RectTransform::GetLocalPosition() const {
  const Vector2 xy = AnchorReference() + m_anchoredPosition;
  return {xy.x, xy.y, m_localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  // Inverse of GetLocalPosition: x and y are kept only as an anchored position, so they follow
  // later parent resizes.
  m_anchoredPosition = Vector2(p.x, p.y) - AnchorReference();
  m_localPosition.z = p.z;
}

Vector2 RectTransform::GetOffsetMin() const {
  return m_anchoredPosition - m_sizeDelta * m_pivot;
}

void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - GetOffsetMin();
  m_sizeDelta -= offset;
  // Keeps the upper-right corner fixed. With size 100, pivot 0.5 and anchored position 0, moving
  // the minimum from -50 to -30 gives size 80 and position 10; the maximum stays 50.
  m_anchoredPosition += offset * (Vector2::One() - m_pivot);
}

Vector2 RectTransform::GetOffsetMax() const {
  return m_anchoredPosition + m_sizeDelta * (Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - GetOffsetMax();
  m_sizeDelta += offset;
  m_anchoredPosition += offset * m_pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Rect pr = ParentRect();
  const float parentSize = i == 0 ? pr.width : pr.height;
  // Anchors 0 to 1 in a parent 200 wide need a delta of -50 for size 150.
  m_sizeDelta[i] = size - parentSize * (m_anchorMax[i] - m_anchorMin[i]);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
  const Rect r = GetRect();
  corners[0] = {r.XMin(), r.YMin(), 0};
  corners[1] = {r.XMin(), r.YMax(), 0};
  corners[2] = {r.XMax(), r.YMax(), 0};
  corners[3] = {r.XMax(), r.YMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  GetLocalCorners(corners);
  for (auto& c : corners) c = TransformPoint(c);
}

void RectTransform::CopyLocalFrom(const Transform& other) {
  Transform::CopyLocalFrom(other);
  // A plain transform has no anchor values, so the current ones stay.
  if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
    m_anchorMin = r->m_anchorMin;
    m_anchorMax = r->m_anchorMax;
    m_anchoredPosition = r->m_anchoredPosition;
    m_sizeDelta = r->m_sizeDelta;
    m_pivot = r->m_pivot;
  }
}

}  // namespace host
