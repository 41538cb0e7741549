// Engine mesh as plain data: vertex channels, an index format and one triangle list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"
#include "host/object/Object.h"

namespace host {

enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

// Setters check what they are given against the vertex count and log instead of storing a mesh
// that would index outside its vertices.
class Mesh final : public Object {
  HOST_CLASS(Mesh, Object, "HostEngine.Mesh")

 public:
  Mesh() : Object("Mesh") {}

  IndexFormat indexFormat = IndexFormat::UInt16;

  void SetVertices(std::vector<Vector3> v);
  // Only the first texture channel exists in this build; other channels are refused.
  bool SetUVs(int channel, std::vector<Vector2> uv);
  void SetNormals(std::vector<Vector3> n);
  void SetTangents(std::vector<Vector4> t);
  // Takes a list of whole triangles whose indices address existing vertices.
  bool SetTriangles(std::vector<int32_t> triangles, int submesh = 0);
  void Clear();

  const std::vector<Vector3>& vertices() const { return m_vertices; }
  const std::vector<Vector2>& uv() const { return m_uv; }
  const std::vector<Vector3>& normals() const { return m_normals; }
  const std::vector<Vector4>& tangents() const { return m_tangents; }
  const std::vector<int32_t>& triangles() const { return m_triangles; }
  int vertexCount() const { return static_cast<int>(m_vertices.size()); }

 private:
  std::vector<Vector3> m_vertices;
  std::vector<Vector2> m_uv;
  std::vector<Vector3> m_normals;
  std::vector<Vector4> m_tangents;
  std::vector<int32_t> m_triangles;
};

}  // namespace host
