// Mirrored camera: the flipped projection and culling around a render, plain when off.
#include "maps/hex/MirrorCamera.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/render/GL.h"

TEST(MirrorCamera, FlipsProjectionAndCullingOnlyWhenHorizontal) {
  host::Engine engine(std::make_shared<host::ManualClock>());
  engine.MakeCurrent();
  auto go = host::GameObject::Create("cam");
  auto cam = go->AddComponent<host::Camera>();
  // Taken before the mirror is attached, so both later comparisons are against an untouched
  // projection.
  const host::Matrix4x4 plain = cam->GetProjectionMatrix();
  auto mirror = go->AddComponent<MirrorCamera>();

  cam->Render();
  EXPECT_FALSE(cam->LastRenderInverted());
  EXPECT_EQ(cam->GetProjectionMatrix(), plain);

  mirror->Horizontal = true;
  cam->Render();
  EXPECT_TRUE(cam->LastRenderInverted());
  // The culling flag is global, so it must be back to false once the render ends or other cameras
  // would draw inside out.
  EXPECT_FALSE(host::GL::invertCulling);
  // The projection itself stays flipped in x after the render.
  EXPECT_EQ(cam->GetProjectionMatrix(), plain * host::Matrix4x4::Scale(host::Vector3(-1, 1, 1)));
  EXPECT_EQ(cam->RenderCount(), 2);
}
