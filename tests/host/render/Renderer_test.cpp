/*
 * Checks that a mesh renderer derives its bounds from the text mesh on the same object, following
 * the object's scale and rotation, and that the render types can be found by name.
 */
#include "host/render/Renderer.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/TypeRegistry.h"

namespace {

TEST(Renderer, TextMeshBoundsFollowTextScaleAndRotation) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  host::RegisterRenderTypes();
  auto go = host::GameObject::Create("label");
  auto tm = go->AddComponent<host::TextMesh>();
  auto mr = go->AddComponent<host::MeshRenderer>();
  tm->text = "aa";
  tm->fontSize = 10;
  EXPECT_NEAR(mr->GetBounds().Size().x, 1.1f, 1e-5);  // 2 * 5.5 font units / 10
  go->GetTransform()->SetLocalScale({2, 2, 2});
  EXPECT_NEAR(mr->GetBounds().Size().x, 2.2f, 1e-5);
  go->GetTransform()->SetEulerAngles({0, 0, 90});
  // The quarter turn about z puts the text's height on the x axis. One line is 1.2 * 0.1 * 10 =
  // 1.2 high, doubled by the scale to 2.4.
  EXPECT_NEAR(mr->GetBounds().Size().x, 2 * 1.2f * 0.1f * 10, 1e-4);  // the line height now
}

TEST(Renderer, TypesAreRegisteredWithTheirFields) {
  host::RegisterRenderTypes();
  auto* type = host::TypeRegistry::Instance().FindComponent("SpriteRenderer");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->FindField("sortingOrder"), nullptr);
  EXPECT_NE(type->FindField("color"), nullptr);
  EXPECT_NE(host::TypeRegistry::Instance().FindComponent("SortingGroup"), nullptr);
}

}  // namespace
