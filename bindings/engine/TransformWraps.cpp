// Transforms and UI transforms: local and world pose, hierarchy and sibling order, and the value
// types of their members.
#include <memory>
#include <string_view>

#include "bindings/engine/EngineWraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

namespace lua = host::lua;
using host::Quaternion;
using host::Space;
using host::Transform;
using host::Vector2;
using host::Vector3;
using lua::Form;
using lua::New;

// One-argument SetParent, and also the setter behind the parent property. It fixes the flag at
// true, so t.parent = p and t:SetParent(p) do the same thing; a script that wants false must use
// the two-argument form.
void SetParentOne(Transform& t, Transform* parent) {
  t.SetParent(parent, true);
}
void SetParentTwo(Transform& t, Transform* parent, bool worldPositionStays) {
  t.SetParent(parent, worldPositionStays);
}
std::shared_ptr<Transform> FindChild(Transform& t, std::string_view path) {
  // The test is on the data pointer, not the length: a view with a null pointer is reported as
  // nil, while an empty path whose pointer is set still goes on to Find. The position is 2 because
  // the transform itself counts as argument 1.
  if (!path.data()) throw lua::ArgError(2, "string", "nil");
  return t.Find(path);
}
// The parent comes in by reference and its address is passed on, so the engine's pointer parameter
// is never null when called from here.
bool IsChildOf(Transform& t, Transform& parent) {
  return t.IsChildOf(&parent);
}

void TranslateSelf(Transform& t, Vector3 v) {
  t.Translate(v);
}
void TranslateIn(Transform& t, Vector3 v, Space space) {
  t.Translate(v, space);
}
// The Rotate forms differ by what follows the transform: Euler angles, or an axis with an angle,
// each with or without a space. The forms without a space leave that choice to the engine's own
// default rather than naming one here.
void RotateEuler(Transform& t, Vector3 e) {
  t.Rotate(e);
}
void RotateEulerIn(Transform& t, Vector3 e, Space space) {
  t.Rotate(e, space);
}
void RotateAxis(Transform& t, Vector3 axis, float angle) {
  t.Rotate(axis, angle);
}
void RotateAxisIn(Transform& t, Vector3 axis, float angle, Space space) {
  t.Rotate(axis, angle, space);
}
void LookAtPoint(Transform& t, Vector3 p) {
  t.LookAt(p);
}
// Target forms hand the transform itself to the engine instead of reading its position here, so
// what point is looked at stays the engine's decision.
void LookAtTarget(Transform& t, Transform& target) {
  t.LookAt(target);
}
void LookAtPointUp(Transform& t, Vector3 p, Vector3 up) {
  t.LookAt(p, up);
}
void LookAtTargetUp(Transform& t, Transform& target, Vector3 up) {
  t.LookAt(target, up);
}
int ChildCount(Transform& t) {
  return t.ChildCount();
}

// Shared body of both corner bindings. It returns the array that was really filled, which is the
// script's own only if that holds at least four entries. With a length of 3 a new array of four
// comes back and the old one is left untouched, so scripts should use the result. With a length of
// 6, entries 0 to 3 are overwritten and 4 and 5 keep their values.
lua::Array<Vector3> Corners(host::RectTransform& t, lua::Array<Vector3> out, bool world) {
  // The script's own array is filled, as the engine fills the array it is given.
  if (!out || out->size() < 4) out = lua::Array<Vector3>::Of(std::vector<Vector3>(4));
  // The engine writes through a plain array, so the corners are gathered here first and copied
  // over afterwards. Both branches fill the same four slots, which lets one copy loop serve them.
  Vector3 c[4];
  if (world) {
    t.GetWorldCorners(c);
  } else {
    t.GetLocalCorners(c);
  }
  for (size_t i = 0; i < 4; ++i) (*out)[i] = c[i];
  return out;
}
// The out array is moved along rather than copied as a handle; Corners may replace its own
// parameter, so the result has to be returned and not assumed to be the argument.
lua::Array<Vector3> WorldCorners(host::RectTransform& t, lua::Array<Vector3> out) {
  return Corners(t, std::move(out), true);
}
lua::Array<Vector3> LocalCorners(host::RectTransform& t, lua::Array<Vector3> out) {
  return Corners(t, std::move(out), false);
}

float RectXMin(const host::Rect& r) {
  return r.XMin();
}
float RectXMax(const host::Rect& r) {
  return r.XMax();
}
float RectYMin(const host::Rect& r) {
  return r.YMin();
}
float RectYMax(const host::Rect& r) {
  return r.YMax();
}
Vector2 RectCenter(const host::Rect& r) {
  return r.Center();
}
Vector2 RectSize(const host::Rect& r) {
  return r.Size();
}
Vector2 RectPosition(const host::Rect& r) {
  return r.Position();
}
// Contains and Overlaps take the rectangle by non-const reference, unlike the getters above, while
// the other rectangle of Overlaps is a copy.
bool RectContains(host::Rect& r, Vector2 p) {
  return r.Contains(p);
}
bool RectOverlaps(host::Rect& r, host::Rect other) {
  return r.Overlaps(other);
}
bool RectEq(host::Rect a, host::Rect b) {
  return a == b;
}

host::Vector2Int AddInt(host::Vector2Int a, host::Vector2Int b) {
  return a + b;
}
// Works on each component by itself: (5, 2) minus (3, 4) gives (2, -2).
host::Vector2Int SubInt(host::Vector2Int a, host::Vector2Int b) {
  return {a.x - b.x, a.y - b.y};
}
bool EqInt(host::Vector2Int a, host::Vector2Int b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace

namespace EngineWraps {

// Within this namespace the plain name Transform means this function, which hides the
// using-declaration at the top, so the engine class has to be written as host::Transform. The same
// holds for RectTransform, Space, Rect and Vector2Int below.
void Transform(lua::Registrar& r) {
  using T = host::Transform;
  // Calls with several signatures are listed as Forms under one script name, so a new overload
  // belongs in the existing entry. Properties given one accessor, such as lossyScale, childCount,
  // root and forward, can only be read; scale is changed through localScale.
  r.Class<T>("Transform")
      .Fn("SetParent", Form<&SetParentOne>, Form<&SetParentTwo>)
      .Fn<&T::GetChild>()
      .Fn<&FindChild>("Find")
      .Fn<&T::GetSiblingIndex>()
      .Fn<&T::SetSiblingIndex>()
      .Fn<&T::SetAsFirstSibling>()
      .Fn<&T::SetAsLastSibling>()
      .Fn<&IsChildOf>("IsChildOf")
      .Fn<&T::DetachChildren>()
      .Fn<&T::TransformPoint>()
      .Fn<&T::InverseTransformPoint>()
      .Fn<&T::TransformDirection>()
      .Fn<&T::InverseTransformDirection>()
      .Fn<&T::TransformVector>()
      .Fn<&T::InverseTransformVector>()
      .Fn("Translate", Form<&TranslateSelf>, Form<&TranslateIn>)
      .Fn("Rotate", Form<&RotateEuler>, Form<&RotateEulerIn>, Form<&RotateAxis>,
          Form<&RotateAxisIn>)
      .Fn("LookAt", Form<&LookAtPoint>, Form<&LookAtTarget>, Form<&LookAtPointUp>,
          Form<&LookAtTargetUp>)
      .Fn<&T::SetPositionAndRotation>()
      .Property<&T::GetPosition, &T::SetPosition>("position")
      .Property<&T::GetLocalPosition, &T::SetLocalPosition>("localPosition")
      .Property<&T::GetRotation, &T::SetRotation>("rotation")
      .Property<&T::GetLocalRotation, &T::SetLocalRotation>("localRotation")
      .Property<&T::GetEulerAngles, &T::SetEulerAngles>("eulerAngles")
      .Property<&T::GetLocalEulerAngles, &T::SetLocalEulerAngles>("localEulerAngles")
      .Property<&T::GetLocalScale, &T::SetLocalScale>("localScale")
      .Property<&T::GetLossyScale>("lossyScale")
      .Property<&T::GetParent, &SetParentOne>("parent")
      .Property<&ChildCount>("childCount")
      .Property<&T::GetRoot>("root")
      .Property<&T::Forward>("forward")
      .Property<&T::Right>("right")
      .Property<&T::Up>("up")
      .End();
}

// The corner calls go through the wrappers above so that a missing or short array is handled
// before the engine writes. The rect property has a getter only; scripts change the layout through
// the anchors, offsets, pivot and size instead.
void RectTransform(lua::Registrar& r) {
  using T = host::RectTransform;
  r.Class<T>("RectTransform")
      .Fn<&T::SetSizeWithCurrentAnchors>()
      .Fn<&WorldCorners>("GetWorldCorners")
      .Fn<&LocalCorners>("GetLocalCorners")
      .Property<&T::GetAnchorMin, &T::SetAnchorMin>("anchorMin")
      .Property<&T::GetAnchorMax, &T::SetAnchorMax>("anchorMax")
      .Property<&T::GetAnchoredPosition, &T::SetAnchoredPosition>("anchoredPosition")
      .Property<&T::GetAnchoredPosition3D, &T::SetAnchoredPosition3D>("anchoredPosition3D")
      .Property<&T::GetSizeDelta, &T::SetSizeDelta>("sizeDelta")
      .Property<&T::GetPivot, &T::SetPivot>("pivot")
      .Property<&T::GetOffsetMin, &T::SetOffsetMin>("offsetMin")
      .Property<&T::GetOffsetMax, &T::SetOffsetMax>("offsetMax")
      .Property<&T::GetRect>("rect")
      .End();
}

void RectTransformAxis(lua::Registrar& r) {
  using A = host::RectTransform::Axis;
  // Each script name is tied to the enumerator itself, not to a number, so reordering the engine's
  // enum does not break this table.
  r.Enum<A>("Axis").Value("Horizontal", A::Horizontal).Value("Vertical", A::Vertical).End();
}

void Space(lua::Registrar& r) {
  r.Enum<host::Space>("Space")
      .Value("World", host::Space::World)
      .Value("Self", host::Space::Self)
      .End();
}

void Rect(lua::Registrar& r) {
  using R = host::Rect;
  // Only x, y, width and height can be written. The edges, center, size and position are worked
  // out by the engine's methods on each read, so they follow a change to those four fields, and a
  // script moves an edge by changing the fields.
  r.Class<R>("Rect")
      .Fn<&RectContains>("Contains")
      .Fn<&RectOverlaps>("Overlaps")
      .Ctor(New<float, float, float, float>)
      .Eq<&RectEq>()
      .Field<&R::x>("x")
      .Field<&R::y>("y")
      .Field<&R::width>("width")
      .Field<&R::height>("height")
      .Property<&RectXMin>("xMin")
      .Property<&RectXMax>("xMax")
      .Property<&RectYMin>("yMin")
      .Property<&RectYMax>("yMax")
      .Property<&RectCenter>("center")
      .Property<&RectSize>("size")
      .Property<&RectPosition>("position")
      .End();
}

void Vector2Int(lua::Registrar& r) {
  using V = host::Vector2Int;
  // Equality is bound to EqInt, so two separate script values with the same x and y compare equal.
  r.Class<V>("Vector2Int")
      .Ctor(New<int, int>)
      .Add<&AddInt>()
      .Sub<&SubInt>()
      .Eq<&EqInt>()
      .Field<&V::x>("x")
      .Field<&V::y>("y")
      .End();
}

}  // namespace EngineWraps
