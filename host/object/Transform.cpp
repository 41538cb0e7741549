// Transform hierarchy and the local/world pose maths.
#include "host/object/Transform.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Scene.h"
#include "host/system/Log.h"

namespace host {

// Keeps the scene tree and computes poses. A transform stores only its local position, rotation
// and scale; world values are worked out on each call by recursing through m_parent, so a change
// to a parent shows in its descendants at once. Ownership runs downwards: m_children holds shared
// pointers to the child objects, while m_parent is a plain back pointer. Both links and the
// scene's root list have to change together, which SetParent does for one object.
Transform::Transform() = default;

// A child object held elsewhere can outlive this transform, and its plain m_parent pointer would
// then dangle.
Transform::~Transform() {
  for (auto& child : m_children)
    if (child->m_transform.get() && child->m_transform->m_parent == this)
      child->m_transform->m_parent = nullptr;
}

std::shared_ptr<Transform> Transform::GetParent() const {
  return m_parent ? m_parent->SharedAs<Transform>() : nullptr;
}

GameObject* Transform::ParentObject() const {
  return m_parent ? m_parent->GameObjectPtr() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* go = GameObjectPtr();
  if (!go || IsDestroyed() || parent == m_parent) return;
  if (parent && (Object::IsNull(parent) || !parent->GameObjectPtr())) {
    Log::Error(fmt::format("SetParent of '{}': the new parent is destroyed.", GetName()));
    return;
  }
  // IsChildOf starts at the transform it is called on, so this also catches a transform made its
  // own parent. A cycle would keep upward walks such as GetRoot from ending.
  if (parent && parent->IsChildOf(this)) {
    Log::Error(
        fmt::format("SetParent of '{}': the new parent '{}' is the object itself or below it.",
                    GetName(), parent->GetName()));
    return;
  }
  Vector3 worldPos, worldScale;
  Quaternion worldRot;
  // The world pose must be read while the old parent is still linked, because these getters go
  // through m_parent.
  if (worldPositionStays) {
    worldPos = GetPosition();
    worldRot = GetRotation();
    worldScale = GetLossyScale();
  }
  // Leaving the old list may drop the last other owner, so self keeps the object alive until a new
  // list holds it.
  auto self = go->SharedAs<GameObject>();
  Scene* scene = go->GetScene();
  if (m_parent) {
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), self));
  } else if (go->m_scene) {
    go->m_scene->RemoveRoot(go);
  }
  m_parent = parent;
  if (parent) {
    parent->m_children.push_back(self);
  } else if (scene) {
    scene->AddRoot(self);
  }
  // Needs the new link in place, since SetPosition and SetRotation convert through m_parent. Scale
  // is divided per axis: world scale 2 under a parent of scale 4 becomes local 0.5, and a parent
  // axis of 0 gives 0.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent ? parent->GetLossyScale() : Vector3::One();
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  OnParentChanged();
  go->PropagateActivity();
}

std::shared_ptr<Transform> Transform::GetChild(int index) const {
  Transform* t = ChildPtr(index);
  return t ? t->SharedAs<Transform>() : nullptr;
}

Transform* Transform::ChildPtr(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Log::Error(fmt::format("Transform child out of bounds: index {} of {} children of '{}'.", index,
                           ChildCount(), GetName()));
    return nullptr;
  }
  return m_children[static_cast<size_t>(index)]->TransformPtr();
}

// Takes the first name match at each level and does not backtrack: with two children "A" of which
// only the second has a "B", "A/B" finds nothing. An empty path returns this transform, and a
// trailing slash is ignored.
std::shared_ptr<Transform> Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const auto& child : at->m_children) {
      if (child->GetName() == segment) {
        next = child->TransformPtr();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at)->SharedAs<Transform>();
}

int Transform::GetSiblingIndex() const {
  GameObject* go = GameObjectPtr();
  if (!go) return 0;
  if (m_parent) {
    const auto& s = m_parent->m_children;
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i].get() == go) return static_cast<int>(i);
    return 0;
  }
  // A negative RootIndex is reported as 0, so 0 does not prove that the object is in a list.
  return go->m_scene ? std::max(0, go->m_scene->RootIndex(go)) : 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* go = GameObjectPtr();
  if (!go) return;
  std::vector<std::shared_ptr<GameObject>>* list = nullptr;
  if (m_parent)
    list = &m_parent->m_children;
  else if (go->m_scene)
    list = &go->m_scene->m_roots;
  if (!list || list->empty()) return;
  auto it = std::find_if(list->begin(), list->end(), [go](const auto& p) { return p.get() == go; });
  if (it == list->end()) return;
  auto self = *it;
  // The index counts positions after removal: moving A to 1 in [A, B, C] leaves [B, C] and then
  // gives [B, A, C]. Out-of-range values are clamped to the ends.
  list->erase(it);
  const int n = static_cast<int>(list->size());
  const int at = std::clamp(index, 0, n);
  list->insert(list->begin() + at, std::move(self));
}

void Transform::SetAsLastSibling() {
  // Relies on the clamp in SetSiblingIndex; the number only has to exceed any real sibling count.
  SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform* parent) const {
  if (!parent) return false;
  for (const Transform* t = this; t; t = t->m_parent)
    if (t == parent) return true;
  return false;
}

std::shared_ptr<Transform> Transform::GetRoot() const {
  const Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return const_cast<Transform*>(t)->SharedAs<Transform>();
}

void Transform::DetachChildren() {
  // Iterates over a copy, because each SetParent call erases an entry from m_children.
  std::vector<std::shared_ptr<GameObject>> children = m_children;
  for (const auto& c : children) c->TransformPtr()->SetParent(nullptr, true);
}

Vector3 Transform::GetPosition() const {
  return m_parent ? m_parent->TransformPoint(GetLocalPosition()) : GetLocalPosition();
}

void Transform::SetPosition(Vector3 worldPosition) {
  SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(worldPosition) : worldPosition);
}

Quaternion Transform::GetRotation() const {
  return m_parent ? m_parent->GetRotation() * m_localRotation : m_localRotation;
}

// Takes the parent's rotation off from the left, the reverse of GetRotation. Under a parent turned
// 90 degrees about Y, a world turn of 120 about Y is stored as 30.
void Transform::SetRotation(Quaternion worldRotation) {
  worldRotation = worldRotation.Normalized();
  m_localRotation =
      m_parent ? (Quaternion::Inverse(m_parent->GetRotation()) * worldRotation).Normalized()
               : worldRotation;
}

Vector3 Transform::GetLossyScale() const {
  return m_parent ? Vector3::Scale(m_parent->GetLossyScale(), m_localScale) : m_localScale;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(GetLocalPosition(), m_localRotation, m_localScale);
  // The parent's matrix stands on the left so that the local pose is applied first, as in
  // TransformPoint.
  return m_parent ? m_parent->LocalToWorldMatrix() * local : local;
}

// Scales, rotates, then moves, and hands the result up to the parent. With scale 2, no rotation
// and local position (1, 0, 0), the point (1, 0, 0) becomes (3, 0, 0) in the parent's space.
Vector3 Transform::TransformPoint(Vector3 p) const {
  Vector3 q = m_localRotation * Vector3::Scale(m_localScale, p) + GetLocalPosition();
  return m_parent ? m_parent->TransformPoint(q) : q;
}

namespace {
// A zero scale has no inverse; that axis yields 0 instead of infinity or NaN, which would spread
// into stored positions.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
  auto d = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

// Undoes TransformPoint in reverse order: the ancestors first, from the root down, then position,
// rotation and scale.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 q = m_parent ? m_parent->InverseTransformPoint(p) : p;
  return SafeDivide(Quaternion::Inverse(m_localRotation) * (q - GetLocalPosition()), m_localScale);
}

Vector3 Transform::TransformVector(Vector3 v) const {
  Vector3 q = m_localRotation * Vector3::Scale(m_localScale, v);
  return m_parent ? m_parent->TransformVector(q) : q;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  Vector3 q = m_parent ? m_parent->InverseTransformVector(v) : v;
  return SafeDivide(Quaternion::Inverse(m_localRotation) * q, m_localScale);
}

// Self space follows the rotation but not the scale, so (0, 0, 1) moves one world unit even on an
// object scaled by 2.
void Transform::Translate(Vector3 translation, Space relativeTo) {
  if (relativeTo == Space::World)
    SetPosition(GetPosition() + translation);
  else
    SetPosition(GetPosition() + TransformDirection(translation));
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulerAngles);
  // Multiplying on the right turns about the object's own axes, on the left about the world axes.
  // Normalising stops rounding errors from building up over repeated calls.
  if (relativeTo == Space::Self)
    m_localRotation = (m_localRotation * q).Normalized();
  else
    SetRotation(q * GetRotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  if (relativeTo == Space::Self)
    m_localRotation = (m_localRotation * q).Normalized();
  else
    SetRotation(q * GetRotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 forward = worldPosition - GetPosition();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (forward.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::CopyLocalFrom(const Transform& other) {
  m_localPosition = other.m_localPosition;
  m_localRotation = other.m_localRotation;
  m_localScale = other.m_localScale;
}

// Replaces this transform's own list, so it should have no children beforehand. The back pointers
// must follow, or they would still name the other transform; local poses are not adjusted.
void Transform::MoveChildrenFrom(Transform& other) {
  m_children = std::move(other.m_children);
  other.m_children.clear();
  for (auto& child : m_children) child->m_transform->m_parent = this;
}

void Transform::OnMarkDestroyed() {}

}  // namespace host
