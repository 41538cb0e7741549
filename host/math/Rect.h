// Axis-aligned 2D rectangle given by position (minimum corner) and size.
#pragma once

#include "host/math/Vector2.h"

namespace host {

// Stores a corner and a size that may be negative; the edge accessors sort the edges, and Contains
// and Overlaps build on them, so both work for flipped rectangles.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  // With x = 10 and width = -4 this gives 6 and XMax gives 10, whereas Position still reports 10.
  constexpr float XMin() const { return width < 0 ? x + width : x; }
  constexpr float XMax() const { return width < 0 ? x : x + width; }
  constexpr float YMin() const { return height < 0 ? y + height : y; }
  constexpr float YMax() const { return height < 0 ? y : y + height; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }

  // Half-open on the maximum edges, as the engine's Contains is.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
  }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons mean rectangles that only share an edge do not overlap.
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
  }
  // Compares the stored fields exactly, so a flipped rectangle differs from an unflipped one
  // covering the same area.
  friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace host
