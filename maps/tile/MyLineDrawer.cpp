// Route line layouts.
#include "maps/tile/MyLineDrawer.h"

#include <algorithm>

#include "host/math/Vector2.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/ui/Graphic.h"

namespace {

// A turn of deg degrees about the forward (z) axis.
host::Quaternion TurnZ(float deg) {
  return host::Quaternion::AngleAxis(deg, {0, 0, 1});
}

float GroundAngle(host::Vector3 pa, host::Vector3 pb) {
  // The x and z offsets serve as the two plane coordinates, so a line running straight towards
  // negative z has angle 0.
  return host::Vector2::SignedAngle({pb.x - pa.x, pb.z - pa.z}, {0, -1});
}

}  // namespace

float MyLineDrawer::GetAngle() const {
  return host::Vector2::SignedAngle({pb.x - pa.x, pb.y - pa.y}, {1, 0});
}

void MyLineDrawer::DoUpdate() {
  if (!arrow) return;
  auto rect = arrow->GetRectTransform();
  if (!rect) return;
  rect->SetLocalPosition(pa);
  rect->SetLocalRotation(TurnZ(-GetAngle()));
  float length = host::Vector2(pb.x - pa.x, pb.y - pa.y).Magnitude();
  // Only x and y count towards the length, so (0, 0) to (3, 4) gives 5; coinciding points still
  // leave a length of 1. The width is kept.
  rect->SetSizeDelta({rect->GetSizeDelta().x, std::max(1.0f, length)});
}

void MyLineDrawer::DeclareFields(host::FieldBuilder<MyLineDrawer>& f) {
  f.Field("arrow", &MyLineDrawer::arrow)
      .Field("pa", &MyLineDrawer::pa)
      .Field("pb", &MyLineDrawer::pb);
}

void MyLineDrawer3D::Update() {
  // The test comes before the frame time is added: with frames of 0.5 seconds, timeadd is 2.5 on
  // the sixth call, which redraws.
  if (timeadd > 2) {
    timeadd = 0;
    DoShow();
  }
  timeadd += host::Time::DeltaTime();
}

void MyLineDrawer3D::DoShow() {
  // While fromobj is set it overwrites pa, so the line's start follows that object.
  if (fromobj) pa = fromobj->GetPosition();
  if (!arrow) return;
  host::Transform* t = arrow->TransformPtr();
  t->SetLocalPosition(pa);
  t->SetLocalRotation(TurnZ(-GroundAngle(pa, pb)));
  // The turn must be set first: its y and z angles are read back and kept, while x becomes 90 to
  // lay the sprite flat.
  host::Vector3 e = t->GetLocalEulerAngles();
  t->SetLocalEulerAngles({90, e.y, e.z});
  // The parent carries half the offset and the arrow itself carries pa. For pa (2, 0, 0) and pb
  // (6, 0, 4) that is (2, 0, 2) plus (2, 0, 0), the midpoint (4, 0, 2) under an unturned, unscaled
  // parent.
  if (host::Transform* parent = t->ParentPtr())
    parent->SetLocalPosition({(pb.x - pa.x) * 0.5f, 0, (pb.z - pa.z) * 0.5f});
  arrow->size = {arrow->size.x, host::Vector3::Distance(pb, pa)};
}

void MyLineDrawer3D::DeclareFields(host::FieldBuilder<MyLineDrawer3D>& f) {
  f.Field("arrow", &MyLineDrawer3D::arrow).Field("fromobj", &MyLineDrawer3D::fromobj);
  f.Field("pa", &MyLineDrawer3D::pa).Field("pb", &MyLineDrawer3D::pb);
}

void MyLineDrawer3DScene::DoStart(float r, float g, float b, float a) {
  // The renderer has to be fetched before SetColor, which hands it the property block only if
  // arrow is set.
  arrow = GetComponent<host::MeshRenderer>();
  props = host::MaterialPropertyBlock();
  SetColor(r, g, b, a);
}

void MyLineDrawer3DScene::SetColor(float r, float g, float b, float a) {
  props.SetColor(ColorId, host::Color(r, g, b, a));
  if (arrow) arrow->SetPropertyBlock(props);
  DoShow();
  Setfade(1);
}

void MyLineDrawer3DScene::Setfade(float fade) {
  props.SetVector(FadeId, host::Vector4(fade, 2 * TransformPtr()->GetLocalScale().y, 0, 0));
  if (arrow) arrow->SetPropertyBlock(props);
}

void MyLineDrawer3DScene::DoShow() {
  if (fromobj) pa = fromobj->GetPosition();
  // The line is centred between the points at height 0, since its length is applied as a scale.
  localPosition = {pa.x + (pb.x - pa.x) * 0.5f, 0, pa.z + (pb.z - pa.z) * 0.5f};
  localRotation = host::Quaternion::AngleAxis(90, {1, 0, 0}) * TurnZ(-GroundAngle(pa, pb));
  localScale = {0.2f, host::Vector3::Distance(pb, pa), 1};
  host::Transform* t = TransformPtr();
  t->SetLocalRotation(localRotation);
  t->SetLocalPosition(localPosition);
  t->SetLocalScale(localScale);
}

void MyLineDrawer3DScene::DeclareFields(host::FieldBuilder<MyLineDrawer3DScene>& f) {
  f.Field("fromobj", &MyLineDrawer3DScene::fromobj);
  f.Field("pa", &MyLineDrawer3DScene::pa).Field("pb", &MyLineDrawer3DScene::pb);
}
