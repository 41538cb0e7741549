/*
 * Computes positions and sizes for the children of line and grid layout groups, and declares the
 * fields of the layout classes and of Shadow. Both kinds of layout first gather the participating
 * children with LaidOutChildren, then work in distances from the group's top left corner, x to the
 * right and y downwards. Place turns each result into anchors, size and anchored position, the one
 * step where y changes sign. The line layout serves rows and columns with the same code by taking
 * the main axis as a parameter, 0 for x and 1 for y.
 */
#include "host/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/object/TypeRegistry.h"
#include "host/ui/LayoutUtility.h"

namespace host {
namespace {

// 0, 0.5 or 1: where along an axis the alignment puts what is left over (x: left to right,
// y: top to bottom).
float AlignAlong(TextAnchor a, int axis) {
  // The anchors are numbered row by row, three to a row. Value 5 gives column 2 and row 1, so 1
  // along x and 0.5 along y.
  int i = static_cast<int>(a);
  int step = axis == 0 ? i % 3 : i / 3;
  return static_cast<float>(step) * 0.5f;
}

}  // namespace

std::vector<std::shared_ptr<RectTransform>> LayoutGroup::LaidOutChildren() const {
  std::vector<std::shared_ptr<RectTransform>> out;
  const Transform* t = TransformPtr();
  if (!t) return out;
  for (const auto& child : t->ChildObjects()) {
    if (Object::IsNull(child) || !child->ActiveSelf()) continue;
    auto rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    auto element = child->GetComponent<LayoutElement>();
    // A disabled LayoutElement has no say, so its child is laid out even with ignoreLayout set.
    if (element && element->IsActiveAndEnabled() && element->ignoreLayout) continue;
    out.push_back(std::move(rect));
  }
  return out;
}

// Pins both anchors to the parent's top left and offsets by the pivot. For x 10, y 20, size 100 by
// 40 and a centred pivot, the anchored position is (60, -40). Y is negated because it grows
// upwards there.
void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h) {
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta({w, h});
  Vector2 pivot = child.GetPivot();
  child.SetAnchoredPosition({x + pivot.x * w, -(y + (1 - pivot.y) * h)});
}

void LayoutGroup::DeclareFields(FieldBuilder<LayoutGroup>& f) {
  f.Property(
       "childAlignment", [](const LayoutGroup& g) { return static_cast<int>(g.childAlignment); },
       [](LayoutGroup& g, int v) {
         // An out-of-range number leaves the current alignment as it was.
         if (v >= 0 && v <= 8) g.childAlignment = static_cast<TextAnchor>(v);
       })
      .Property(
          "padding",
          [](const LayoutGroup& g) {
            const RectOffset& p = g.padding;
            // The order is left, right, top, bottom, and the setter reads it back the same way; a
            // list of any other length is ignored.
            return std::vector<int32_t>{p.left, p.right, p.top, p.bottom};
          },
          [](LayoutGroup& g, std::vector<int32_t> v) {
            if (v.size() == 4) g.padding = {v[0], v[1], v[2], v[3]};
          });
}

// Sizes are measured in a first pass because the leftover space must be known before the first
// child can be placed.
void LineLayoutGroup::Line(int axis) {
  auto self = GetComponent<RectTransform>();
  if (!self) return;
  auto children = LaidOutChildren();
  if (children.empty()) return;
  const int cross = 1 - axis;
  Rect r = self->GetRect();
  const float inner[2] = {r.width - static_cast<float>(padding.Horizontal()),
                          r.height - static_cast<float>(padding.Vertical())};
  const float start[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

  std::vector<float> main(children.size());
  // Spacing lies only between children, hence one gap fewer than there are children.
  float total = spacing * (static_cast<float>(children.size()) - 1);
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2 sd = children[i]->GetSizeDelta();
    main[i] = control[axis] ? LayoutUtility::GetPreferredSize(children[i], axis)
                            : (axis == 0 ? sd.x : sd.y);
    total += main[i];
  }
  const float count = static_cast<float>(children.size());
  // With 320 inside, spacing 10 and three children of 50, the total is 170 and each child gets 50
  // extra. Children that overflow get no extra and are not shrunk.
  float extra = expand[axis] ? std::max(0.f, inner[axis] - total) / count : 0;
  float cursor = start[axis];
  if (extra == 0) cursor += std::max(0.f, inner[axis] - total) * AlignAlong(childAlignment, axis);
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    Vector2 sd = c.GetSizeDelta();
    float slot = main[i] + extra;
    // A child whose size is not controlled keeps it and sits at the start of its wider slot.
    float along = control[axis] ? slot : main[i];
    float across =
        control[cross]
            ? (expand[cross] ? inner[cross] : LayoutUtility::GetPreferredSize(children[i], cross))
            : (cross == 0 ? sd.x : sd.y);
    // The leftover may be negative here: a child of 140 centred in 100 starts 20 before the
    // padding edge and overhangs both sides.
    float at = start[cross] + (inner[cross] - across) * AlignAlong(childAlignment, cross);
    if (axis == 0)
      Place(c, cursor, at, along, across);
    else
      Place(c, at, cursor, across, along);
    cursor += slot + spacing;
  }
}

void HorizontalLayoutGroup::DeclareFields(FieldBuilder<HorizontalLayoutGroup>& f) {
  f.Field("spacing", &HorizontalLayoutGroup::spacing)
      .Field("childForceExpandWidth", &HorizontalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalLayoutGroup::childForceExpandHeight)
      .Field("childControlWidth", &HorizontalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalLayoutGroup::childControlHeight);
}

void VerticalLayoutGroup::DeclareFields(FieldBuilder<VerticalLayoutGroup>& f) {
  f.Field("spacing", &VerticalLayoutGroup::spacing)
      .Field("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &VerticalLayoutGroup::childForceExpandHeight)
      .Field("childControlWidth", &VerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &VerticalLayoutGroup::childControlHeight);
}

void GridLayoutGroup::SetLayout() {
  auto self = GetComponent<RectTransform>();
  if (!self) return;
  auto children = LaidOutChildren();
  if (children.empty()) return;
  const int n = static_cast<int>(children.size());
  int columns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = m_constraintCount;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up so that the rows suffice: 7 children in 3 rows need 3 columns. Cells are still
    // filled row by row.
    columns = (n + m_constraintCount - 1) / m_constraintCount;
  } else {
    float width = self->GetRect().width - static_cast<float>(padding.Horizontal());
    float step = cellSize.x + spacing.x;
    // The last column needs no gap after it, so one spacing is added to the width. For width 320,
    // cells of 100 and spacing 10, 330 / 110 gives 3 columns. A step of zero or less keeps the
    // single column.
    if (step > 0) columns = static_cast<int>(std::floor((width + spacing.x) / step));
  }
  // At least one column remains when the group is narrower than a cell, which also keeps the
  // division below valid; n is at least 1 here.
  columns = std::clamp(columns, 1, n);
  for (int i = 0; i < n; ++i) {
    const int column = i % columns;
    const int row = i / columns;  // whole rows above
    float x =
        static_cast<float>(padding.left) + static_cast<float>(column) * (cellSize.x + spacing.x);
    float y = static_cast<float>(padding.top) + static_cast<float>(row) * (cellSize.y + spacing.y);
    Place(*children[i], x, y, cellSize.x, cellSize.y);
  }
}

void GridLayoutGroup::DeclareFields(FieldBuilder<GridLayoutGroup>& f) {
  f.Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Property(
          "constraint", [](const GridLayoutGroup& g) { return static_cast<int>(g.constraint); },
          [](GridLayoutGroup& g, int v) {
            // Numbers outside the three constraint kinds are ignored.
            if (v >= 0 && v <= 2) g.constraint = static_cast<Constraint>(v);
          })
      .Property("constraintCount", &GridLayoutGroup::GetConstraintCount,
                &GridLayoutGroup::SetConstraintCount);
}

void LayoutElement::DeclareFields(FieldBuilder<LayoutElement>& f) {
  f.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight)
      .Field("layoutPriority", &LayoutElement::layoutPriority);
}

void Shadow::SetEffectDistance(Vector2 d) {
  // NaN would pass through std::clamp unchanged, so such a value is dropped and the old distance
  // stays.
  if (std::isnan(d.x) || std::isnan(d.y)) return;
  // Each axis is limited separately, so (900, -20) is stored as (600, -20).
  m_distance = {std::clamp(d.x, -600.f, 600.f), std::clamp(d.y, -600.f, 600.f)};
}

void Shadow::DeclareFields(FieldBuilder<Shadow>& f) {
  f.Field("effectColor", &Shadow::effectColor)
      .Field("useGraphicAlpha", &Shadow::useGraphicAlpha)
      .Property("effectDistance", &Shadow::GetEffectDistance, &Shadow::SetEffectDistance);
}

}  // namespace host
