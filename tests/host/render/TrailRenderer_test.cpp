// Trail clearing and the world box of a line in world and local space.
#include "host/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/TypeRegistry.h"

namespace {

// Only the number of points is checked, so the positions themselves do not matter.
TEST(TrailRenderer, ClearDropsEveryPoint) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("trail");
  auto trail = go->AddComponent<host::TrailRenderer>();
  trail->AddPosition({1, 0, 0});
  trail->AddPosition({2, 0, 0});
  trail->Clear();
  EXPECT_EQ(trail->GetPositionCount(), 0);
}

TEST(LineRenderer, BoundsCoverThePointsInWorldOrLocalSpace) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("line");
  // Moved off the origin so that world and local readings of the same points give different boxes.
  go->TransformPtr()->SetPosition({10, 0, 0});
  auto line = go->AddComponent<host::LineRenderer>();
  // With a start width of 0 the expected box is exactly the extent of the points.
  line->startWidth = 0;
  line->SetPositions({{0, 0, 0}, {2, 4, 0}});
  // In world space the object's own position plays no part.
  EXPECT_EQ(line->GetBounds().Min(), host::Vector3(0, 0, 0));
  EXPECT_EQ(line->GetBounds().Max(), host::Vector3(2, 4, 0));
  line->useWorldSpace = false;
  // The points are now relative to the object, so the lowest corner moves by its x of 10.
  EXPECT_EQ(line->GetBounds().Min(), host::Vector3(10, 0, 0));
  // Only indices 0 and 1 exist, and a refused write does not grow the line.
  line->SetPosition(5, {1, 1, 1});  // out of range: refused
  EXPECT_EQ(line->GetPositionCount(), 2);
}

TEST(LineRenderer, TypesAreRegistered) {
  host::RegisterLineRenderTypes();
  EXPECT_NE(host::TypeRegistry::Instance().FindComponent("TrailRenderer"), nullptr);
  EXPECT_NE(host::TypeRegistry::Instance().FindComponent("LineRenderer"), nullptr);
}

}  // namespace
