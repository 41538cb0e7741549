// Position, rotation and scale of a scene object, and its place in the hierarchy.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/math/Matrix4x4.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/object/Component.h"

namespace host {

class GameObject;

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
  HOST_CLASS(Transform, Component, "HostEngine.Transform")

 public:
  Transform();
  ~Transform() override;

  std::shared_ptr<Transform> GetParent() const;
  Transform* ParentPtr() const { return m_parent; }
  GameObject* ParentObject() const;
  // Null parent makes the object a root of its scene. worldPositionStays keeps the world
  // pose (the local values change); otherwise the local values stay. Refused (logged) when
  // the new parent is this transform or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays = true) {
    SetParent(parent.get(), worldPositionStays);
  }

  int ChildCount() const { return static_cast<int>(m_children.size()); }
  // Null, with an error logged, when the index is out of range.
  std::shared_ptr<Transform> GetChild(int index) const;
  Transform* ChildPtr(int index) const;
  // Descendant by "/"-separated relative path, matching names at each level in child order,
  // inactive children included.
  std::shared_ptr<Transform> Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* parent) const;
  std::shared_ptr<Transform> GetRoot() const;
  void DetachChildren();

  virtual Vector3 GetLocalPosition() const { return m_localPosition; }
  virtual void SetLocalPosition(Vector3 p) { m_localPosition = p; }
  Quaternion GetLocalRotation() const { return m_localRotation; }
  void SetLocalRotation(Quaternion q) { m_localRotation = q.Normalized(); }
  Vector3 GetLocalEulerAngles() const { return m_localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { m_localRotation = Quaternion::Euler(e); }
  Vector3 GetLocalScale() const { return m_localScale; }
  void SetLocalScale(Vector3 s) { m_localScale = s; }

  Vector3 GetPosition() const;
  void SetPosition(Vector3 worldPosition);
  Quaternion GetRotation() const;
  void SetRotation(Quaternion worldRotation);
  Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  // World scale, exact when no rotated parent scales unevenly.
  Vector3 GetLossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
  Vector3 Right() const { return GetRotation() * Vector3::Right(); }
  Vector3 Up() const { return GetRotation() * Vector3::Up(); }

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  // Rotation only.
  Vector3 TransformDirection(Vector3 d) const { return GetRotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const {
    return Quaternion::Inverse(GetRotation()) * d;
  }
  // Rotation and scale.
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) {
    LookAt(target.GetPosition(), worldUp);
  }

  const std::vector<std::shared_ptr<GameObject>>& ChildObjects() const { return m_children; }
  static void DeclareFields(FieldBuilder<Transform>& f);

 protected:
  // Copies the local pose (and, for rect transforms, the layout values) from another
  // transform of the same kind; used when cloning.
  virtual void CopyLocalFrom(const Transform& other);
  // Called after the parent changed, so rect transforms can keep their layout.
  virtual void OnParentChanged() {}
  void OnMarkDestroyed() override;

  Vector3 m_localPosition;

 private:
  friend class GameObject;
  friend class RectTransform;
  friend std::shared_ptr<GameObject> InstantiateTree(const GameObject&, class Scene*);

  void MoveChildrenFrom(Transform& other);

  Transform* m_parent = nullptr;
  std::vector<std::shared_ptr<GameObject>> m_children;  // owning, in sibling order
  Quaternion m_localRotation;
  Vector3 m_localScale = Vector3::One();
};

}  // namespace host
