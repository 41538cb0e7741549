// Shared helpers for space: distances, 2D tile map coordinates, screen labels, UI size, sorting
// and camera masks.
#include <cmath>

#include "host/math/Mathf.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "host/system/Screen.h"
#include "host/ui/Canvas.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

namespace KVL {

using host::Vector2;
using host::Vector3;

double PublicFunction::GetDistance(Vector3 p1, Vector3 p2) {
  // The distance is worked out in float and only then widened, so the double holds no more than
  // float precision.
  return static_cast<double>(Vector3::Distance(p1, p2));
}

double PublicFunction::GetDistance1pposition(const TranPtr& p1, Vector3 p2) {
  return GetDistance(p1->GetPosition(), p2);
}

double PublicFunction::GetDistanceByTransform(const TranPtr& p1, const TranPtr& p2) {
  return GetDistance(p1->GetPosition(), p2->GetPosition());
}

Vector2 PublicFunction::CoordinateMapToData(Vector3 vec3) {
  float row = std::trunc((vec3.z * 10.0f) / 5.0f);
  float v = std::fmod(vec3.z, 2.0f) == 0.0f ? vec3.x : vec3.x + 1.0f;
  float col = std::trunc(v * 0.5f);
  return {col, row};
}

Vector3 PublicFunction::CoordinateDataToMap(Vector2 vec2) {
  // Columns are 2 units wide and odd rows shift by 1, which staggers the tiles; rows step 0.5 down
  // the z axis. Column 3, row 5 becomes x 7, z -2.5.
  return {(vec2.x + vec2.x) + std::fmod(vec2.y, 2.0f), 0.0f, vec2.y * -0.5f};
}

void PublicFunction::SetPosByRaycastHit(float mapWidthH, float mapHeightH, const TranPtr& tran,
                                        Vector3 vec1, Vector3 vec2, Vector3 vec3) {
  // Moves vec1 by the difference between vec2 and vec3, so equal points leave it where it was
  // before clamping.
  Vector3 p = vec1 + (vec2 - vec3);
  auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
  // The limits are half extents around the world origin and must not be negative. With mapWidthH
  // 10, an x of 12.5 becomes 10. The height is dropped: y is always set to 0.
  tran->SetPosition({clamp(p.x, -mapWidthH, mapWidthH), 0, clamp(p.z, -mapHeightH, mapHeightH)});
}

void PublicFunction::SetanchoredPositionByMap(const std::shared_ptr<host::RectTransform>& tran,
                                              const TranPtr& other) {
  Vector3 p = other->GetPosition();
  // The map's ground plane is x and z, so world z becomes the UI's y and world height is ignored.
  tran->SetAnchoredPosition({p.x, p.z});
}

void PublicFunction::SetanchoredPositionByMapB(const std::shared_ptr<host::RectTransform>& tran,
                                               const TranPtr& other, float b) {
  Vector3 p = other->GetPosition();
  // Same mapping with b as the scale from map units to UI units: x 3, z -2 and b 10 give (30,
  // -20).
  tran->SetAnchoredPosition({p.x * b, p.z * b});
}

void PublicFunction::SetSmoothDamp(const TranPtr& tran, Vector3 target, float speed) {
  // One shared velocity for every caller, so two objects smoothed together disturb each other.
  Vector3 p = tran->GetPosition();
  // Each call makes one step sized by the frame's delta time, so the caller repeats it every frame
  // until the target is reached.
  float dt = host::Time::DeltaTime();
  p.x = host::Mathf::SmoothDamp(p.x, target.x, currentVelocit.x, speed, dt);
  p.y = host::Mathf::SmoothDamp(p.y, target.y, currentVelocit.y, speed, dt);
  p.z = host::Mathf::SmoothDamp(p.z, target.z, currentVelocit.z, speed, dt);
  tran->SetPosition(p);
}

void PublicFunction::SetSmoothDamp1(const TranPtr& tran, const TranPtr& tran1, float speed) {
  // The target's position is read afresh on each call, so a moving target is followed.
  SetSmoothDamp(tran, tran1->GetPosition(), speed);
}

Vector3 PublicFunction::GetVector3WithShow(const std::shared_ptr<host::Camera>& s_cam,
                                           Vector3 tran) {
  // A null s_cam also returns the point unchanged, so callers can go on without checking either
  // camera.
  if (!s_cam || host::Object::IsNull(Map2DCamera::Cam)) return tran;
  Vector3 s = s_cam->WorldToScreenPoint(tran);
  return Map2DCamera::Cam->ScreenToWorldPoint(s);
}

namespace {

void PlaceLabel(const std::shared_ptr<host::Camera>& cam, host::Transform* label, Vector3 target,
                Vector3 offset) {
  Vector3 p = PublicFunction::GetVector3WithShow(cam, target);
  label->SetPosition({offset.x + p.x, offset.y + p.y, label->GetPosition().z});
}

// Compares sizes only. Equal counts can still hold different keys, which is why the map overloads
// look up each key as well.
bool CountsMatch(size_t a, size_t b) {
  if (a == b) return true;
  host::Log::Warning("模型人物不匹配");
  return false;
}

}  // namespace

void PublicFunction::ShowSelfUpdate(const std::shared_ptr<host::Camera>& s_cam,
                                    const std::vector<ObjPtr>& sUIlist,
                                    const std::vector<ObjPtr>& sPlayerList, Vector3 offset) {
  if (!CountsMatch(sUIlist.size(), sPlayerList.size())) return;
  // Labels and targets pair by index, so both lists must keep the same order; a destroyed or null
  // entry skips its pair without shifting the later ones.
  for (size_t i = 0; i < sUIlist.size(); ++i) {
    if (host::Object::IsNull(sUIlist[i]) || host::Object::IsNull(sPlayerList[i])) continue;
    PlaceLabel(s_cam, sUIlist[i]->TransformPtr(), sPlayerList[i]->TransformPtr()->GetPosition(),
               offset);
  }
}

void PublicFunction::ShowSelfUpdate(const std::shared_ptr<host::Camera>& s_cam,
                                    const std::map<int64_t, ObjPtr>& sUIlist,
                                    const std::map<int64_t, ObjPtr>& sPlayerList, Vector3 offset) {
  if (!CountsMatch(sUIlist.size(), sPlayerList.size())) return;
  for (auto& [key, target] : sPlayerList) {
    auto it = sUIlist.find(key);
    // A label that is skipped keeps its last position and scale.
    if (it == sUIlist.end() || host::Object::IsNull(it->second) || host::Object::IsNull(target))
      continue;
    host::Transform* label = it->second->TransformPtr();
    PlaceLabel(s_cam, label, target->TransformPtr()->GetPosition(), offset);
    // Read after the label is placed, so the scale follows its new height: a local y of 50 with
    // CamMoveIndex 0.002 gives 0.9. While CamMoveIndex is 0 the scale stays 1.
    float s = 1 - label->GetLocalPosition().y * CamMoveIndex;
    label->SetLocalScale({s, s, s});
  }
}

void PublicFunction::ShowSelfUpdate(const std::shared_ptr<host::Camera>& s_cam,
                                    const std::map<int32_t, ObjPtr>& sUIlist,
                                    const std::map<int32_t, Vector3>& sPlayerList, Vector3 offset) {
  if (!CountsMatch(sUIlist.size(), sPlayerList.size())) return;
  // Targets here are plain world points, so only the label needs a null check, and its scale is
  // left alone.
  for (auto& [key, point] : sPlayerList) {
    auto it = sUIlist.find(key);
    if (it == sUIlist.end() || host::Object::IsNull(it->second)) continue;
    PlaceLabel(s_cam, it->second->TransformPtr(), point, offset);
  }
}

Vector2 PublicFunction::GetUIRootSize() {
  float ratio =
      static_cast<float>(host::Screen::Height()) / static_cast<float>(host::Screen::Width());
  // Squarer screens get the taller layout: 1024x768 has ratio 0.75 and gives 1024 by 768, while
  // 1920x1080 has 0.5625 and gives 1138 by 640. Screen width and height must both be non-zero, as
  // each ends up in a divisor.
  float height = ratio > 0.72f ? 768.0f : 640.0f;
  float width = std::nearbyint(height / ratio);  // the default rounding mode: halves to even
  return {width, height};
}

void PublicFunction::SetSortingOrder(const ObjPtr& obj, int32_t order) {
  if (host::Object::IsNull(obj)) return;
  // Every renderer found gets the same order, so any earlier differences between them are lost.
  for (auto& r : obj->GetComponentsInChildren<host::Renderer>()) r->sortingOrder = order;
}

void PublicFunction::UISetSortingOrder(const ObjPtr& ui, int32_t order) {
  if (host::Object::IsNull(ui)) return;
  auto canvas = ui->GetComponent<host::Canvas>();
  // Adds a canvas when the object has none, so the first call can change the object's components
  // and later calls reuse that canvas.
  if (!canvas) canvas = ui->AddComponent<host::Canvas>();
  // Without the override, a nested canvas sorts with its parent and the order below has no effect.
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
}

void PublicFunction::AddCameraCullingMask(const std::shared_ptr<host::Camera>& s_cam,
                                          int32_t layer) {
  // The layer is wrapped into 0 to 31 first, since shifting by a negative count or by 32 or more
  // is undefined: 33 acts as 1 and -1 as 31. Unsigned arithmetic keeps bit 31 usable.
  s_cam->cullingMask = static_cast<int32_t>(static_cast<uint32_t>(s_cam->cullingMask) |
                                            (1u << ((layer % 32 + 32) % 32)));
}

void PublicFunction::RemCameraCullingMask(const std::shared_ptr<host::Camera>& s_cam,
                                          int32_t layer) {
  // Wraps the layer just as AddCameraCullingMask does, so the same number clears the bit it set;
  // clearing a bit that is already off changes nothing.
  s_cam->cullingMask = static_cast<int32_t>(static_cast<uint32_t>(s_cam->cullingMask) &
                                            ~(1u << ((layer % 32 + 32) % 32)));
}

}  // namespace KVL
