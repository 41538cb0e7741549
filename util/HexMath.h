// Plain arithmetic of pointy-top hex cells on the ground plane, shared by the hex map's cell
// coordinate and the script utilities, which cannot see the map layer.
#pragma once

#include <cstdint>

#include "host/math/Vector3.h"

namespace KVL::Hex {

// Axial coordinate of one cell (the third cube axis is -q - r).
struct Axial {
  int32_t q = 0;
  int32_t r = 0;
};

// Centre of the cell in world space, Y = 0.
host::Vector3 ToPoint(Axial c);
// The cell that contains the point; Y is ignored, non-finite input saturates.
Axial FromPoint(host::Vector3 point);
// Cube rounding of fractional axial coordinates, halves to even.
Axial Round(float qf, float rf);
// Straight-line distance between cell centres in cell units.
float Distance3D(Axial a, Axial b);

}  // namespace KVL::Hex
