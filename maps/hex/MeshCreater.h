// Flat grid mesh of the hex map ground: width by height, centred on the origin.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/render/Mesh.h"

class MeshCreater {
 public:
  struct Vertex {
    host::Vector3 pos;
    host::Vector2 uv1;
  };

  MeshCreater(int32_t width, int32_t height, float step);

  // Builds the lists afresh on every call and returns the mesh; null when the step gives no grid.
  std::shared_ptr<host::Mesh> generate();

  float width;
  float height;
  float step;
  std::vector<Vertex> vertices;
  std::vector<int32_t> triangles;
};
