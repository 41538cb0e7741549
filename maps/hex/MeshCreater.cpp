// Grid mesh generation; coordinates advance by repeated float addition so seams match the content.
#include "maps/hex/MeshCreater.h"

#include <cmath>
#include <string>

#include "host/math/Mathf.h"
#include "host/system/Log.h"

namespace {

// Past this a 32-bit index list would overflow.
constexpr int64_t kMaxVertices = int64_t{1} << 26;

// Increment per step over n points; a single point gets none rather than a division by zero.
float Increment(float span, int32_t n) {
  return n > 1 ? span / static_cast<float>(n - 1) : 0.0f;
}

}  // namespace

MeshCreater::MeshCreater(int32_t width_, int32_t height_, float step_)
    : width(static_cast<float>(width_)), height(static_cast<float>(height_)), step(step_) {}

std::shared_ptr<host::Mesh> MeshCreater::generate() {
  // A second call rebuilds instead of appending a copy whose indices would point at the first.
  vertices.clear();
  triangles.clear();
  const int32_t rows = host::SaturatingCast<int32_t>(std::trunc(height / step));
  const int32_t cols = host::SaturatingCast<int32_t>(std::trunc(width / step));
  if (!(step > 0) || rows < 0 || cols < 0 || int64_t{rows} * cols > kMaxVertices) {
    host::Log::Error("MeshCreater: no grid for width " + std::to_string(width) + ", height " +
                     std::to_string(height) + " and step " + std::to_string(step));
    return nullptr;
  }
  const float dx = Increment(width, cols), dz = Increment(height, rows);
  const float du = Increment(1.0f, cols), dv = Increment(1.0f, rows);
  vertices.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
  float z = -height / 2, v = 0;
  for (int32_t i = 0; i < rows; ++i, z += dz, v += dv) {
    float x = -width / 2, u = 0;
    for (int32_t j = 0; j < cols; ++j, x += dx, u += du)
      vertices.push_back({host::Vector3(x, 0, z), host::Vector2(u, v)});
  }
  for (int32_t i = 0; i + 1 < rows; ++i)
    for (int32_t j = 0; j + 1 < cols; ++j) {
      const int32_t a = i * cols + j;
      for (int32_t k : {a, a + cols, a + cols + 1, a, a + cols + 1, a + 1}) triangles.push_back(k);
    }

  auto mesh = std::make_shared<host::Mesh>();
  mesh->indexFormat = host::IndexFormat::UInt32;
  std::vector<host::Vector3> pos;
  std::vector<host::Vector2> uv;
  pos.reserve(vertices.size());
  uv.reserve(vertices.size());
  for (const Vertex& vx : vertices) {
    pos.push_back(vx.pos);
    uv.push_back(vx.uv1);
  }
  mesh->SetVertices(std::move(pos));
  mesh->SetUVs(0, std::move(uv));
  mesh->SetNormals(std::vector<host::Vector3>(vertices.size(), host::Vector3(0, 1, 0)));
  mesh->SetTangents(std::vector<host::Vector4>(vertices.size(), host::Vector4(1, 0, 0, -1)));
  mesh->SetTriangles(triangles);
  return mesh;
}
