/*
 * Sets x and then y of a local position through the extension helpers and checks that the other
 * coordinates keep their values.
 */
#include "core/runtime/HostExtension.h"

#include <gtest/gtest.h>

#include "host/object/GameObject.h"
#include "host/object/Transform.h"

namespace {

TEST(HostExtension, SetsOneCoordinateOfTheLocalPosition) {
  auto go = host::GameObject::Create("o");
  auto& t = *go->GetTransform();
  t.SetLocalPosition({1, 2, 3});
  HostQuarnFramework::Runtime::HostExtension::SetLocalPositionX(t, 7);
  HostQuarnFramework::Runtime::HostExtension::SetLocalPositionY(t, -4);
  host::Vector3 p = t.GetLocalPosition();
  EXPECT_EQ(7, p.x);
  EXPECT_EQ(-4, p.y);
  EXPECT_EQ(3, p.z);
  // No fixture cleans up here, so the test destroys its object itself.
  host::Object::DestroyImmediate(go);
}

}  // namespace
