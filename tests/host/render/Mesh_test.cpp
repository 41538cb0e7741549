// Mesh setters refuse data that would index outside the vertices.
#include "host/render/Mesh.h"

#include <gtest/gtest.h>

#include "host/system/LogCapture.h"

TEST(Mesh, TrianglesMustAddressVertices) {
  host::LogCapture log(true);
  host::Mesh m;
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  EXPECT_TRUE(m.SetTriangles({0, 1, 2}));
  // The three refusals are an index equal to the vertex count, a length that is not a multiple of
  // three, and a negative index. Each logs one error and keeps the earlier triangles.
  EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
  EXPECT_FALSE(m.SetTriangles({0, 1}));
  EXPECT_FALSE(m.SetTriangles({0, 1, -1}));
  EXPECT_EQ(m.triangles().size(), 3u);
  EXPECT_EQ(log.Count(host::LogType::Error), 3u);
}

TEST(Mesh, SixteenBitFormatCapsVertices) {
  host::LogCapture log(true);
  host::Mesh m;
  // 16-bit indices cannot address 70000 vertices, so the mesh stays empty.
  m.SetVertices(std::vector<host::Vector3>(70000));
  EXPECT_EQ(m.vertexCount(), 0);
  m.indexFormat = host::IndexFormat::UInt32;
  m.SetVertices(std::vector<host::Vector3>(70000));
  EXPECT_EQ(m.vertexCount(), 70000);
  EXPECT_FALSE(m.SetUVs(1, {}));
}
