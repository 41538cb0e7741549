// Mesh channel setters with the engine's consistency checks, and the mesh filter's fields.
#include "host/render/Mesh.h"

#include <utility>

#include "host/object/TypeRegistry.h"
#include "host/render/MeshFilter.h"
#include "host/system/Log.h"

namespace host {

void Mesh::SetVertices(std::vector<Vector3> v) {
  // Set indexFormat to UInt32 before passing a large list: 65535 vertices still pass with 16-bit
  // indices, 65536 are refused and the old vertices stay.
  if (indexFormat == IndexFormat::UInt16 && v.size() > 65535) {
    Log::Error("Mesh.vertices is too large: " + std::to_string(v.size()) +
               " vertices need the 32-bit index format.");
    return;
  }
  m_vertices = std::move(v);
}

// A refused channel leaves the stored coordinates unchanged.
bool Mesh::SetUVs(int channel, std::vector<Vector2> uv) {
  if (channel != 0) {
    Log::Error("Mesh.SetUVs: channel " + std::to_string(channel) + " is not supported.");
    return false;
  }
  m_uv = std::move(uv);
  return true;
}

void Mesh::SetNormals(std::vector<Vector3> n) {
  m_normals = std::move(n);
}

void Mesh::SetTangents(std::vector<Vector4> t) {
  m_tangents = std::move(t);
}

// Call this after SetVertices, because indices are checked against the vertices held at that
// moment. The list is stored only after every check has passed, so a refusal keeps the previous
// triangles.
bool Mesh::SetTriangles(std::vector<int32_t> triangles, int submesh) {
  if (submesh != 0) {
    Log::Error("Mesh.SetTriangles: submesh " + std::to_string(submesh) + " does not exist.");
    return false;
  }
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh.SetTriangles: the index count " + std::to_string(triangles.size()) +
               " is not a multiple of 3.");
    return false;
  }
  for (int32_t i : triangles)
    if (i < 0 || i >= vertexCount()) {
      Log::Error("Mesh.SetTriangles: index " + std::to_string(i) + " is outside the " +
                 std::to_string(vertexCount()) + " vertices.");
      return false;
    }
  m_triangles = std::move(triangles);
  return true;
}

// The index format survives. After this, only an empty triangle list is accepted until vertices
// are set again.
void Mesh::Clear() {
  m_vertices.clear();
  m_uv.clear();
  m_normals.clear();
  m_tangents.clear();
  m_triangles.clear();
}

}  // namespace host

namespace host {

void MeshFilter::DeclareFields(FieldBuilder<MeshFilter>& f) {
  f.Field("mesh", &MeshFilter::mesh);
}

}  // namespace host
