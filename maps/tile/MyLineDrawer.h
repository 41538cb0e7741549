// Route lines of the war and practice maps: a UI arrow between two points, a flat sliced sprite
// between two world points, and a coloured, fading mesh line.
#pragma once

#include <memory>

#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"

namespace host {
class Image;
}

class MyLineDrawer : public host::ScriptComponent {
  HOST_CLASS(MyLineDrawer, host::ScriptComponent, "MyLineDrawer")

 public:
  std::shared_ptr<host::Image> arrow;
  host::Vector3 pa, pb;

  void DoUpdate();
  // Signed degrees from (pb - pa) in x and y to (1, 0).
  float GetAngle() const;
  static void DeclareFields(host::FieldBuilder<MyLineDrawer>& f);

 protected:
  void Update() override { DoUpdate(); }
};

class MyLineDrawer3D : public host::ScriptComponent {
  HOST_CLASS(MyLineDrawer3D, host::ScriptComponent, "MyLineDrawer3D")

 public:
  std::shared_ptr<host::SpriteRenderer> arrow;
  std::shared_ptr<host::Transform> fromobj;
  host::Vector3 pa, pb;
  float timeadd = 0;

  void DoShow();
  static void DeclareFields(host::FieldBuilder<MyLineDrawer3D>& f);

 protected:
  void Update() override;
};

class MyLineDrawer3DScene : public host::ScriptComponent {
  HOST_CLASS(MyLineDrawer3DScene, host::ScriptComponent, "MyLineDrawer3DScene")

 public:
  std::shared_ptr<host::MeshRenderer> arrow;
  std::shared_ptr<host::Transform> fromobj;
  host::Vector3 pa, pb;
  host::MaterialPropertyBlock props;
  host::Vector3 localPosition;
  host::Quaternion localRotation = host::Quaternion::Identity();
  host::Vector3 localScale{1, 1, 1};
  static inline const int FadeId = host::Shader::PropertyToID("_Fade");
  static inline const int ColorId = host::Shader::PropertyToID("_Color");

  void DoStart(float r, float g, float b, float a);
  void SetColor(float r, float g, float b, float a);
  void Setfade(float fade);
  void DoShow();
  static void DeclareFields(host::FieldBuilder<MyLineDrawer3DScene>& f);
};
