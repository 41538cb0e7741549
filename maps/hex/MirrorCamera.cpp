// Projection flip around each render of the mirrored camera.
#include "maps/hex/MirrorCamera.h"

#include "host/math/Matrix4x4.h"
#include "host/render/GL.h"

// Mirrors the projection along x when Horizontal is set. Mirroring reverses triangle winding, so
// face culling is inverted for the render and put back afterwards.
void MirrorCamera::Awake() {
  m_camera = GetComponent<host::Camera>();
}

void MirrorCamera::OnPreCull() {
  auto cam = m_camera.lock();
  if (!cam) return;
  // Without the reset, each frame's flip would multiply onto the last.
  cam->ResetWorldToCameraMatrix();
  cam->ResetProjectionMatrix();
  const host::Matrix4x4 flip =
      host::Matrix4x4::Scale(host::Vector3(Horizontal ? -1.0f : 1.0f, 1, 1));
  cam->SetProjectionMatrix(cam->GetProjectionMatrix() * flip);
}

void MirrorCamera::OnPreRender() {
  host::GL::invertCulling = Horizontal;
}

void MirrorCamera::OnPostRender() {
  host::GL::invertCulling = false;
}
