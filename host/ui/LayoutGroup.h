// Layout groups that place the rectangles of their children in a row, a column or a grid, and
// the layout element a child uses to give sizes of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "host/math/Vector2.h"
#include "host/ui/Text.h"
#include "host/ui/UIBehaviour.h"

namespace host {

class RectTransform;

// Space kept free inside a rectangle, in pixels.
struct RectOffset {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
  int32_t Horizontal() const { return left + right; }
  int32_t Vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public UIBehaviour {
  HOST_CLASS(LayoutGroup, UIBehaviour, "HostEngine.UI.LayoutGroup")
  using NotCreatableByName = LayoutGroup;

 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Places the active children that do not ignore layout, first child first, inside this
  // rectangle. Children are anchored to the group's upper-left corner for it.
  virtual void SetLayout() = 0;
  static void DeclareFields(FieldBuilder<LayoutGroup>& f);

 protected:
  // The children that take part, in sibling order.
  std::vector<std::shared_ptr<RectTransform>> LaidOutChildren() const;
  // Puts child's upper-left corner at (x, y) below and right of the group's upper-left corner.
  static void Place(RectTransform& child, float x, float y, float w, float h);
};

// The shared part of the row and the column: spacing and how children are sized.
class LineLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;

 protected:
  void Line(int axis);
};

class HorizontalLayoutGroup final : public LineLayoutGroup {
  HOST_CLASS(HorizontalLayoutGroup, LayoutGroup, "HostEngine.UI.HorizontalLayoutGroup")

 public:
  void SetLayout() override { Line(0); }
  static void DeclareFields(FieldBuilder<HorizontalLayoutGroup>& f);
};

class VerticalLayoutGroup final : public LineLayoutGroup {
  HOST_CLASS(VerticalLayoutGroup, LayoutGroup, "HostEngine.UI.VerticalLayoutGroup")

 public:
  void SetLayout() override { Line(1); }
  static void DeclareFields(FieldBuilder<VerticalLayoutGroup>& f);
};

class GridLayoutGroup final : public LayoutGroup {
  HOST_CLASS(GridLayoutGroup, LayoutGroup, "HostEngine.UI.GridLayoutGroup")

 public:
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int32_t GetConstraintCount() const { return m_constraintCount; }
  // At least 1.
  void SetConstraintCount(int32_t n) { m_constraintCount = n < 1 ? 1 : n; }
  // Rows fill left to right, top to bottom.
  void SetLayout() override;
  static void DeclareFields(FieldBuilder<GridLayoutGroup>& f);

 private:
  int32_t m_constraintCount = 2;
};

// Sizes a child gives its layout group; a negative size is unset.
class LayoutElement final : public UIBehaviour {
  HOST_CLASS(LayoutElement, UIBehaviour, "HostEngine.UI.LayoutElement")

 public:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  int32_t layoutPriority = 1;
  static void DeclareFields(FieldBuilder<LayoutElement>& f);
};

// A drop shadow under a graphic: the graphic again, offset and tinted.
class Shadow final : public UIBehaviour {
  HOST_CLASS(Shadow, UIBehaviour, "HostEngine.UI.Shadow")

 public:
  Color effectColor{0, 0, 0, 0.5f};
  bool useGraphicAlpha = true;
  Vector2 GetEffectDistance() const { return m_distance; }
  // Each axis within 600 pixels, as far as a shadow may lie from its graphic.
  void SetEffectDistance(Vector2 d);
  static void DeclareFields(FieldBuilder<Shadow>& f);

 private:
  Vector2 m_distance{1, -1};
};

}  // namespace host
