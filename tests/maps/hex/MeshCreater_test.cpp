// Ground grid mesh: vertex layout, index order and degenerate sizes.
#include "maps/hex/MeshCreater.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/system/LogCapture.h"

TEST(MeshCreater, FullSizeGround) {
  MeshCreater mc(2048, 2048, 32);
  auto mesh = mc.generate();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->indexFormat, host::IndexFormat::UInt32);
  // 2048 / 32 gives 64 vertices along a side, not 64 squares.
  ASSERT_EQ(mesh->vertexCount(), 64 * 64);
  // 64 vertices span 63 squares, and 63 * 63 * 2 = 7938 triangles.
  EXPECT_EQ(mesh->triangles().size(), 7938u * 3);
  EXPECT_EQ(mesh->vertices()[0], host::Vector3(-1024, 0, -1024));
  EXPECT_EQ(mesh->uv()[0].x, 0);
  EXPECT_NEAR(mesh->vertices()[63].x, 1024, 0.01);
  EXPECT_NEAR(mesh->uv()[63].x, 1, 1e-4);
  // The spacing is 2048 / 63 = 32.508 and not 32, so that the last vertex lands on the far edge.
  EXPECT_NEAR(mesh->vertices()[1].x - mesh->vertices()[0].x, 32.508f, 1e-3);
  // Each square is split along the diagonal from its first vertex, wound so that the faces point
  // up like the normals below.
  EXPECT_EQ(std::vector<int>(mesh->triangles().begin(), mesh->triangles().begin() + 6),
            (std::vector<int>{0, 64, 65, 0, 65, 1}));
  EXPECT_EQ(mesh->normals()[100], host::Vector3(0, 1, 0));
  EXPECT_EQ(mesh->tangents()[100].w, -1);
}

TEST(MeshCreater, SmallHandCase) {
  MeshCreater mc(4, 2, 1);
  auto mesh = mc.generate();
  ASSERT_EQ(mc.vertices.size(), 8u);
  // Four columns leave three gaps, so the step is 4 / 3.
  EXPECT_FLOAT_EQ(mc.vertices[1].pos.x, -2 + 4.0f / 3);
  EXPECT_EQ(mc.vertices[4].pos.z, 1);
  EXPECT_EQ(mc.vertices[4].uv1.y, 1);
  EXPECT_EQ(mc.triangles, (std::vector<int>{0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3}));
  // Generating again rebuilds rather than stacking a second copy.
  mc.generate();
  EXPECT_EQ(mc.vertices.size(), 8u);
  EXPECT_EQ(mc.triangles.size(), 18u);
}

TEST(MeshCreater, DegenerateSizes) {
  MeshCreater narrow(4, 1, 1);  // one row: no division by zero, no triangles
  auto mesh = narrow.generate();
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(mesh->triangles().empty());
  // A single row has no gap to divide by and stays on the near edge, at -1 / 2.
  for (const auto& v : narrow.vertices) EXPECT_EQ(v.pos.z, -0.5f);
  // 30 / 16 is one column in whole numbers, so no squares form.
  EXPECT_TRUE(MeshCreater(30, 2048, 16).generate()->triangles().empty());

  host::LogCapture log(true);
  EXPECT_EQ(MeshCreater(10, 10, 0).generate(), nullptr);
  EXPECT_EQ(MeshCreater(10, 10, -1).generate(), nullptr);
  EXPECT_EQ(log.Count(host::LogType::Error), 2u);
}
