// Object, component, transform and UI helpers; space (distances, 2D tile map coordinates,
// screen labels, UI size, sorting and camera masks); text measuring and wrapping of 3D text
// meshes; colour and tween helpers.
#include "util/PublicFunction.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "host/math/Mathf.h"
#include "host/nav/NavMeshObstacle.h"
#include "host/object/Instantiate.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "host/render/FontModel.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "host/system/Screen.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTweens.h"
#include "host/web/WebClient.h"
#include "host/web/WebRequest.h"
#include "util/Map2DCamera.h"

namespace KVL {

using host::GameObject;
using host::Object;

// The copy gets the original's parent, world position and rotation. Local scale and name are then
// set explicitly, so both equal the original's whatever Instantiate chose. A null or destroyed
// original, or a failed copy, gives null.
std::shared_ptr<GameObject> PublicFunction::Clone(const std::shared_ptr<GameObject>& obj) {
  if (Object::IsNull(obj)) return nullptr;
  auto* t = obj->TransformPtr();
  auto copy = host::Instantiate(obj, t->GetPosition(), t->GetRotation(), t->ParentPtr());
  if (!copy) return nullptr;
  copy->GetTransform()->SetLocalScale(t->GetLocalScale());
  copy->SetName(obj->GetName());
  return copy;
}

// Copies the whole game object the transform belongs to, with the placement rules of the overload
// above.
std::shared_ptr<GameObject> PublicFunction::Clone(const std::shared_ptr<host::Transform>& obj) {
  if (Object::IsNull(obj)) return nullptr;
  return Clone(obj->GetGameObject());
}

// Chooses by the object's runtime type. Unlike the GameObject overload, this one passes on no
// parent or pose and does not set scale or name, so the static type of the argument decides which
// kind of copy a caller gets.
host::ObjectPtr PublicFunction::Clone(const host::ObjectPtr& obj) {
  if (Object::IsNull(obj)) return nullptr;
  if (auto go = std::dynamic_pointer_cast<GameObject>(obj)) return host::Instantiate(go);
  if (auto c = std::dynamic_pointer_cast<host::Component>(obj))
    return host::InstantiateComponent(c, nullptr, false);
  host::Log::Warning("Clone: only scene objects and components can be copied.");
  return nullptr;
}

// The game object goes, with its components and children, not just the transform.
void PublicFunction::DestoryTran(const std::shared_ptr<host::Transform>& tran) {
  if (Object::IsNull(tran)) return;
  Object::Destroy(tran->GetGameObject());
}

void PublicFunction::DestoryTargeAllChildren(const std::shared_ptr<GameObject>& targe) {
  if (Object::IsNull(targe)) return;
  auto* tran = targe->TransformPtr();
  if (!tran) {
    host::Log::Warning("DestoryTargeChildren / tran is Null !");
    return;
  }
  // Runs from the last child to the first because DestroyImmediate shortens the child list at
  // once. Counting up over three children would remove the first, find the former third at index 1
  // and leave the second behind.
  for (int i = tran->ChildCount() - 1; i >= 0; --i)
    if (auto child = tran->GetChild(i)) Object::DestroyImmediate(child->GetGameObject());
}

// Switches off the direct children and leaves the object itself active.
void PublicFunction::HideTargeAllChildren(const std::shared_ptr<GameObject>& targe) {
  if (Object::IsNull(targe)) return;
  auto* tran = targe->TransformPtr();
  if (!tran) {
    host::Log::Warning("HideTargeAllChildren / tran is Null !");
    return;
  }
  for (int i = tran->ChildCount() - 1; i >= 0; --i)
    if (auto child = tran->ChildPtr(i)) child->GameObjectPtr()->SetActive(false);
}

void PublicFunction::SetActive(const std::shared_ptr<GameObject>& obj, bool bol) {
  // Compares with the object's own flag, not with its visibility in the hierarchy, so an object
  // under a hidden parent still gets its flag changed. A call that would change nothing is
  // skipped.
  if (!Object::IsNull(obj) && obj->ActiveSelf() != bol) obj->SetActive(bol);
}

// A null or destroyed go widens the search to the whole scene. With a live go the search stays
// below it, and a miss gives null without trying the scene.
std::shared_ptr<GameObject> PublicFunction::FindByLocalPath(const std::shared_ptr<GameObject>& go,
                                                            const std::string& localPath) {
  if (Object::IsNull(go)) return GameObject::Find(localPath);
  if (go->TransformPtr()->ChildCount() == 0) return nullptr;
  auto t = go->TransformPtr()->Find(localPath);
  return t ? t->GetGameObject() : nullptr;
}

bool PublicFunction::IsPointerOverGameObject() {
  auto es = host::EventSystem::Current();
  // With no event system there is no UI to hit, so the answer is false.
  if (!es) return false;
  return es->IsPointerOverGameObject();
}

void PublicFunction::SetSizeDelta(const std::shared_ptr<host::RectTransform>& tran, float index,
                                  float indey) {
  if (!Object::IsNull(tran)) tran->SetSizeDelta({index, indey});
}

void PublicFunction::SetsizeDelta(const std::shared_ptr<host::RectTransform>& tran, float x,
                                  float y) {
  if (!Object::IsNull(tran)) tran->SetSizeDelta({x, y});
}

void PublicFunction::SetanchoredPosition(const std::shared_ptr<host::RectTransform>& tran, float x,
                                         float y) {
  if (!Object::IsNull(tran)) tran->SetAnchoredPosition({x, y});
}

void PublicFunction::SetlocalPosition(const TranPtr& tran, float x, float y, float z) {
  if (!Object::IsNull(tran)) tran->SetLocalPosition({x, y, z});
}

void PublicFunction::SetlocalRotation(const TranPtr& tran, float x, float y, float z) {
  if (!Object::IsNull(tran)) tran->SetLocalRotation(host::Quaternion::Euler(x, y, z));
}

// One factor for all three axes; SetlocalScaleS takes them separately.
void PublicFunction::SetlocalScale(const TranPtr& tran, float index) {
  if (!Object::IsNull(tran)) tran->SetLocalScale({index, index, index});
}

void PublicFunction::SetlocalScaleS(const TranPtr& tran, float x, float y, float z) {
  if (!Object::IsNull(tran)) tran->SetLocalScale({x, y, z});
}

// Angx turns about the Y axis here, while the two variants below turn about X. The other two
// angles are reset to 0, so any earlier tilt is lost.
void PublicFunction::SetAngyAndScaAndPos(const TranPtr& tran, float Angx, float Sca, float Posx,
                                         float Posy, float Posz) {
  if (Object::IsNull(tran)) return;
  tran->SetLocalEulerAngles({0, Angx, 0});
  tran->SetLocalScale({Sca, Sca, Sca});
  tran->SetLocalPosition({Posx, Posy, Posz});
}

void PublicFunction::SetAngAndScaAndPos(const TranPtr& tran, float Angx, float Sca, float Posx,
                                        float Posy, float Posz) {
  if (Object::IsNull(tran)) return;
  tran->SetLocalEulerAngles({Angx, 0, 0});
  tran->SetLocalScale({Sca, Sca, Sca});
  tran->SetLocalPosition({Posx, Posy, Posz});
}

// As SetAngAndScaAndPos, but stretched along Y: Sca 2 gives the scale (2, 3.2, 2).
void PublicFunction::SetAngAndScaAndPos16(const TranPtr& tran, float Angx, float Sca, float Posx,
                                          float Posy, float Posz) {
  if (Object::IsNull(tran)) return;
  tran->SetLocalEulerAngles({Angx, 0, 0});
  tran->SetLocalScale({Sca, Sca * 1.6f, Sca});
  tran->SetLocalPosition({Posx, Posy, Posz});
}

// Copies the world position, so the two transforms may have different parents.
void PublicFunction::SetPosByPos(const TranPtr& tran, const TranPtr& tran1) {
  if (!Object::IsNull(tran) && !Object::IsNull(tran1)) tran->SetPosition(tran1->GetPosition());
}

void PublicFunction::SetPosByPosG(const TranPtr& tran, const std::shared_ptr<GameObject>& tran1) {
  if (!Object::IsNull(tran) && !Object::IsNull(tran1))
    tran->SetPosition(tran1->TransformPtr()->GetPosition());
}

// Scale falls linearly as CaseRec's anchored y rises: y = -200 gives 1, y = 0 gives 0.8 and y =
// 300 gives 0.5. It reaches 0 at y = 800 and is negative above that, as nothing clamps it.
void PublicFunction::SetlocalScaleCenterPoint(const TranPtr& tran,
                                              const std::shared_ptr<host::RectTransform>& CaseRec) {
  if (Object::IsNull(tran) || Object::IsNull(CaseRec)) return;
  float y = CaseRec->GetAnchoredPosition().y;
  float s = (y + 200.0f) * -0.001f + 1.0f;
  tran->SetLocalScale({s, s, s});
}

}  // namespace KVL

namespace KVL {

using host::Vector2;
using host::Vector3;

// The distance is computed in float and then widened, so the double carries no extra precision.
double PublicFunction::GetDistance(Vector3 p1, Vector3 p2) {
  return static_cast<double>(Vector3::Distance(p1, p2));
}

namespace {

// A destroyed or missing transform has no position: the caller gets an error, not a crash.
const PublicFunction::TranPtr& Live(const PublicFunction::TranPtr& t) {
  // Callers chain straight onto the result, so the check has to throw; there is no value that
  // could stand for a missing position.
  if (host::Object::IsNull(t)) throw std::invalid_argument("the transform is null or destroyed");
  return t;
}

}  // namespace

double PublicFunction::GetDistance1pposition(const TranPtr& p1, Vector3 p2) {
  return GetDistance(Live(p1)->GetPosition(), p2);
}

double PublicFunction::GetDistanceByTransform(const TranPtr& p1, const TranPtr& p2) {
  return GetDistance(Live(p1)->GetPosition(), Live(p2)->GetPosition());
}

// The straight line between cell centres, not a count of steps: from (0, 0) to (1, 1) it is sqrt(1
// + 1 + 1), about 1.73, although the walk takes two steps.
float PublicFunction::GetCubeCoordDistance(Hex::Axial p1, Hex::Axial p2) {
  return Hex::Distance3D(p1, p2);
}

float PublicFunction::GetCubeCoordDistances(int32_t q1, int32_t r1, int32_t q2, int32_t r2) {
  return Hex::Distance3D({q1, r1}, {q2, r2});
}

// The position is first snapped to the cell containing it, so moving within one cell does not
// change the result.
float PublicFunction::GetCubeCoordDistances1(const TranPtr& p1, int32_t q2, int32_t r2) {
  return Hex::Distance3D(Hex::FromPoint(Live(p1)->GetPosition()), {q2, r2});
}

// Puts the transform at the cell's centre and sets its height to 0. Cell (1, 0) lands at x of
// about 1.732 and z = 0.
void PublicFunction::SetPosByCubeCoord(const TranPtr& tran, Hex::Axial CubeCoord) {
  Live(tran)->SetPosition(Hex::ToPoint(CubeCoord));
}

// The row is twice z with the fraction cut off. The column is half of x, with x raised by one
// first unless z is an even whole number: x = 3, z = 1 gives v = 4, so column 2 and row 2. Both
// cuts go towards zero, also for negative input.
Vector2 PublicFunction::CoordinateMapToData(Vector3 vec3) {
  float row = std::trunc((vec3.z * 10.0f) / 5.0f);
  float v = std::fmod(vec3.z, 2.0f) == 0.0f ? vec3.x : vec3.x + 1.0f;
  float col = std::trunc(v * 0.5f);
  return {col, row};
}

// Columns are two units apart and rows half a unit, running towards negative z; an odd positive
// row is shifted by one unit. Column 3, row 1 becomes x = 6 + 1 = 7 and z = -0.5.
Vector3 PublicFunction::CoordinateDataToMap(Vector2 vec2) {
  return {(vec2.x + vec2.x) + std::fmod(vec2.y, 2.0f), 0.0f, vec2.y * -0.5f};
}

// Moves vec1 by the difference between vec2 and vec3 and keeps the result on the map. With
// mapWidthH 50, a start at x = 45 and a difference of 10 gives 55, which is held at 50. The limits
// must not be negative, or the lower bound would lie above the upper one; tran must be live.
void PublicFunction::SetPosByRaycastHit(float mapWidthH, float mapHeightH, const TranPtr& tran,
                                        Vector3 vec1, Vector3 vec2, Vector3 vec3) {
  Vector3 p = vec1 + (vec2 - vec3);
  auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
  tran->SetPosition({clamp(p.x, -mapWidthH, mapWidthH), 0, clamp(p.z, -mapHeightH, mapHeightH)});
}

// The ground plane becomes the UI plane: world x and z turn into anchored x and y, and the height
// is dropped. Both arguments must be live.
void PublicFunction::SetanchoredPositionByMap(const std::shared_ptr<host::RectTransform>& tran,
                                              const TranPtr& other) {
  Vector3 p = other->GetPosition();
  tran->SetAnchoredPosition({p.x, p.z});
}

// As above with a map scale: position (2, 0, 3) and b = 10 give (20, 30).
void PublicFunction::SetanchoredPositionByMapB(const std::shared_ptr<host::RectTransform>& tran,
                                               const TranPtr& other, float b) {
  Vector3 p = other->GetPosition();
  tran->SetAnchoredPosition({p.x * b, p.z * b});
}

// Moves one frame's share of the way, so it has to be called every frame. The axes are eased
// separately, with the velocity carried over from the last call.
void PublicFunction::SetSmoothDamp(const TranPtr& tran, Vector3 target, float speed) {
  // One shared velocity for every caller, so two objects smoothed together disturb each other.
  Vector3 p = tran->GetPosition();
  float dt = host::Time::DeltaTime();
  p.x = host::Mathf::SmoothDamp(p.x, target.x, currentVelocit.x, speed, dt);
  p.y = host::Mathf::SmoothDamp(p.y, target.y, currentVelocit.y, speed, dt);
  p.z = host::Mathf::SmoothDamp(p.z, target.z, currentVelocit.z, speed, dt);
  tran->SetPosition(p);
}

// Reads the target's position anew on each call, so a moving target is followed.
void PublicFunction::SetSmoothDamp1(const TranPtr& tran, const TranPtr& tran1, float speed) {
  SetSmoothDamp(tran, tran1->GetPosition(), speed);
}

// Goes from the world of s_cam through screen space into the world of the 2D map camera, so the
// result appears at the same place on screen. Map2DCamera sets Cam in its first Update; until
// then, or without s_cam, the point comes back unchanged.
Vector3 PublicFunction::GetVector3WithShow(const std::shared_ptr<host::Camera>& s_cam,
                                           Vector3 tran) {
  if (!s_cam || host::Object::IsNull(Map2DCamera::Cam)) return tran;
  Vector3 s = s_cam->WorldToScreenPoint(tran);
  return Map2DCamera::Cam->ScreenToWorldPoint(s);
}

namespace {

bool CountsMatch(size_t a, size_t b) {
  return PublicFunction::LabelCountsMatch(a, b);
}

}  // namespace

// Only x and y follow the target. The label keeps its own z and offset.z is not used, so the depth
// order of the labels stays as it was set up.
void PublicFunction::PlaceLabel(const std::shared_ptr<host::Camera>& cam, host::Transform* label,
                                Vector3 target, Vector3 offset) {
  Vector3 p = PublicFunction::GetVector3WithShow(cam, target);
  label->SetPosition({offset.x + p.x, offset.y + p.y, label->GetPosition().z});
}

// On a mismatch the ShowSelfUpdate overloads place no label at all in that call.
bool PublicFunction::LabelCountsMatch(size_t a, size_t b) {
  if (a == b) return true;
  host::Log::Warning("模型人物不匹配");
  return false;
}

// Label i belongs to player i. A destroyed entry is skipped without shifting the others, so both
// lists must keep the same order.
void PublicFunction::ShowSelfUpdate(const std::shared_ptr<host::Camera>& s_cam,
                                    const std::vector<ObjPtr>& sUIlist,
                                    const std::vector<ObjPtr>& sPlayerList, Vector3 offset) {
  if (!CountsMatch(sUIlist.size(), sPlayerList.size())) return;
  for (size_t i = 0; i < sUIlist.size(); ++i) {
    if (host::Object::IsNull(sUIlist[i]) || host::Object::IsNull(sPlayerList[i])) continue;
    PlaceLabel(s_cam, sUIlist[i]->TransformPtr(), sPlayerList[i]->TransformPtr()->GetPosition(),
               offset);
  }
}

// Pairs by key. Equal counts do not prove equal keys, so a player without a label is still looked
// for and skipped.
void PublicFunction::ShowSelfUpdate(const std::shared_ptr<host::Camera>& s_cam,
                                    const std::map<int64_t, ObjPtr>& sUIlist,
                                    const std::map<int64_t, ObjPtr>& sPlayerList, Vector3 offset) {
  if (!CountsMatch(sUIlist.size(), sPlayerList.size())) return;
  for (auto& [key, target] : sPlayerList) {
    auto it = sUIlist.find(key);
    if (it == sUIlist.end() || host::Object::IsNull(it->second) || host::Object::IsNull(target))
      continue;
    host::Transform* label = it->second->TransformPtr();
    PlaceLabel(s_cam, label, target->TransformPtr()->GetPosition(), offset);
    // Read after PlaceLabel, since the scale depends on the new height: at local y = 0 it is 1,
    // and each unit changes it by CamMoveIndex.
    float s = 1 - label->GetLocalPosition().y * CamMoveIndex;
    label->SetLocalScale({s, s, s});
  }
}

// The targets are plain points rather than objects, and the labels keep their scale.
void PublicFunction::ShowSelfUpdate(const std::shared_ptr<host::Camera>& s_cam,
                                    const std::map<int32_t, ObjPtr>& sUIlist,
                                    const std::map<int32_t, Vector3>& sPlayerList, Vector3 offset) {
  if (!CountsMatch(sUIlist.size(), sPlayerList.size())) return;
  for (auto& [key, point] : sPlayerList) {
    auto it = sUIlist.find(key);
    if (it == sUIlist.end() || host::Object::IsNull(it->second)) continue;
    PlaceLabel(s_cam, it->second->TransformPtr(), point, offset);
  }
}

// The height is one of two design heights and the width follows the screen's shape. A 1024x768
// screen has ratio 0.75 and gives 1024x768; 1920x1080 has 0.5625 and gives 640 / 0.5625 = 1137.8,
// rounded to 1138, by 640.
Vector2 PublicFunction::GetUIRootSize() {
  float ratio =
      static_cast<float>(host::Screen::Height()) / static_cast<float>(host::Screen::Width());
  float height = ratio > 0.72f ? 768.0f : 640.0f;
  float width = std::nearbyint(height / ratio);  // the default rounding mode: halves to even
  return {width, height};
}

// All renderers found get the same order, so differences in sortingOrder between parts of one
// object are lost.
void PublicFunction::SetSortingOrder(const ObjPtr& obj, int32_t order) {
  if (host::Object::IsNull(obj)) return;
  for (auto& r : obj->GetComponentsInChildren<host::Renderer>()) r->sortingOrder = order;
}

void PublicFunction::UISetSortingOrder(const ObjPtr& ui, int32_t order) {
  if (host::Object::IsNull(ui)) return;
  auto canvas = ui->GetComponent<host::Canvas>();
  if (!canvas) canvas = ui->AddComponent<host::Canvas>();
  // A nested canvas takes its order from its parent unless it overrides the sorting, so the order
  // below would have no effect without this.
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
}

// The layer is wrapped into 0 to 31 before the shift: 33 becomes 1 and -1 becomes 31. The bit is
// set in unsigned arithmetic so that layer 31 does not shift into a sign bit.
void PublicFunction::AddCameraCullingMask(const std::shared_ptr<host::Camera>& s_cam,
                                          int32_t layer) {
  s_cam->cullingMask = static_cast<int32_t>(static_cast<uint32_t>(s_cam->cullingMask) |
                                            (1u << ((layer % 32 + 32) % 32)));
}

// Wraps the layer in the same way as AddCameraCullingMask, so the two undo each other for any
// layer value; the other bits stay.
void PublicFunction::RemCameraCullingMask(const std::shared_ptr<host::Camera>& s_cam,
                                          int32_t layer) {
  s_cam->cullingMask = static_cast<int32_t>(static_cast<uint32_t>(s_cam->cullingMask) &
                                            ~(1u << ((layer % 32 + 32) % 32)));
}

}  // namespace KVL

namespace KVL {

namespace {

// Puts the mesh's text back however the measuring ends.
struct TextRestore {
  std::shared_ptr<host::TextMesh> mesh;
  std::string saved;
  // saved reads the member mesh, because the parameter m has been moved from by then. Members are
  // initialised in declaration order, so mesh has to stay declared before saved.
  explicit TextRestore(std::shared_ptr<host::TextMesh> m)
      : mesh(std::move(m)), saved(mesh ? mesh->text : std::string()) {}
  ~TextRestore() {
    if (mesh) mesh->text = saved;
  }
};

}  // namespace

// The space is measured between two letters, and the letters are taken off again: widths of 1 for
// "a" and 2.5 for "a a" make it 0.5. Without a live mesh nothing is stored, and Measure answers 0.
PublicFunction::TextSize::TextSize(std::shared_ptr<host::TextMesh> tm) : textMesh(std::move(tm)) {
  if (Object::IsNull(textMesh)) return;
  renderer = textMesh->GetComponent<host::MeshRenderer>();
  TextRestore restore(textMesh);
  float a = Measure(u"a");
  float b = Measure(u"a a");
  dict[u' '] = b - 2 * a;
  dict[u'a'] = a;
}

// Writes the piece into the mesh and reads the width of its bounds. The text stays overwritten, so
// callers hold a TextRestore around it.
float PublicFunction::TextSize::Measure(const std::u16string& piece) {
  if (Object::IsNull(textMesh) || Object::IsNull(renderer)) return 0;
  auto* t = renderer->TransformPtr();
  host::Quaternion saved = t->GetRotation();
  // Renderer bounds are aligned to the world axes, so turned text would report a wrong width; the
  // rotation is taken out for the reading and put back after it.
  t->SetRotation(host::Quaternion::Identity());
  textMesh->text = host::ToUtf8(piece);
  float w = renderer->GetBounds().Size().x;
  t->SetRotation(saved);
  return w;
}

// Each UTF-16 unit is measured once and then taken from dict. The stored widths belong to the
// mesh's look at that time, so a change of font or size calls for a new TextSize.
float PublicFunction::TextSize::CharWidth(char16_t c) {
  if (auto it = dict.find(c); it != dict.end()) return it->second;
  float w = Measure(std::u16string(1, c));
  dict[c] = w;
  return w;
}

float PublicFunction::TextSize::width() {
  return Object::IsNull(textMesh) ? 0 : GetTextWidth(textMesh->text);
}

// Adds up single widths, so spacing that depends on neighbouring letters is not seen, and text of
// several lines is summed as if it were one line. Measuring overwrites the mesh text, hence the
// restore.
float PublicFunction::TextSize::GetTextWidth(const std::string& s) {
  TextRestore restore(textMesh);
  float total = 0;
  for (char16_t c : host::ToUtf16(s)) total += CharWidth(c);
  return total;
}

std::u16string PublicFunction::TextSize::WrapUtf16(const std::u16string& s, float w,
                                                   int32_t maxLines) {
  if (w == 0 || s.empty()) return s;
  std::u16string result, word;
  float wordWidth = 0, lineWidth = 0;
  int32_t lines = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t c = s[i];
    float cw = CharWidth(c);
    bool last = i + 1 == s.size();
    if (c != u' ') {
      word.push_back(c);
      wordWidth += cw;
      // The last character falls through even without a space behind it, or the final word would
      // never be added.
      if (!last) continue;
    }
    // Each word carries the space in front of it; a break replaces that space.
    if (lineWidth + wordWidth < w) {
      result += word;
      lineWidth += wordWidth;
    } else {
      // lines counts the overflows so far; once the limit is reached, this word and everything
      // after it are dropped.
      if (maxLines != -1 && lines >= maxLines) break;
      for (char16_t& ch : word)
        if (ch == u' ') ch = u'\n';
      result += word;
      ++lines;
      lineWidth = wordWidth;
    }
    // The space just read opens the next word. When it is the last character it is never added, so
    // a single trailing space falls away.
    word.assign(1, c);
    wordWidth = cw;
  }
  return result;
}

std::string PublicFunction::TextSize::wrapLine(const std::string& s, float w, int32_t maxLines) {
  TextRestore restore(textMesh);
  return host::ToUtf8(WrapUtf16(host::ToUtf16(s), w, maxLines));
}

// Existing line breaks are kept by wrapping the text between them separately, as the wrapping
// treats a newline like any other character. "a\n\nb" splits into "a", an empty piece and "b", so
// blank lines survive.
void PublicFunction::TextSize::FitToWidth(float wantedWidth, int32_t maxLines) {
  if (Object::IsNull(textMesh)) return;
  std::string taken = textMesh->text;
  textMesh->text.clear();
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t end = taken.find('\n', start);
    pieces.push_back(taken.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  int32_t remaining = maxLines;
  int32_t done = 0;
  for (const auto& piece : pieces) {
    // Measuring overwrites the mesh text, but wrapLine restores what it found, which here is the
    // output gathered so far; the appending below relies on that.
    std::string wrapped = wrapLine(piece, wantedWidth, remaining);
    textMesh->text += wrapped;
    ++done;
    if (maxLines != -1 && done >= maxLines) break;
    textMesh->text += "\n";
    // Unlimited stays unlimited: counting down from -1 would cap the later pieces.
    if (maxLines != -1) --remaining;
  }
}

// Builds a fresh TextSize on each call and so measures every distinct character again. For
// repeated measuring of one mesh, keeping a TextSize is cheaper.
float PublicFunction::GetLong(const std::shared_ptr<host::TextMesh>& mesh) {
  if (Object::IsNull(mesh)) return 0;
  TextSize ts(mesh);
  return ts.width();
}

}  // namespace KVL

namespace KVL {

using host::Color;

// The components are stored as given; SetColorByff, in contrast, converts its colour to linear
// first.
void PublicFunction::SetColor(const std::shared_ptr<host::Image>& sImage, float r, float g, float b,
                              float a) {
  if (!Object::IsNull(sImage)) sImage->color = Color(r, g, b, a);
}

void PublicFunction::SetColorByff(const std::shared_ptr<host::Image>& sImage, uint32_t color,
                                  float a) {
  if (Object::IsNull(sImage)) return;
  host::Vector4 v = GetColorToVector4(color, a);
  sImage->color = Color(v.x, v.y, v.z, v.w);
}

// Takes the colour as 0xRRGGBB and ignores the bits above. 0xFF8000 splits into 255, 128 and 0,
// that is 1, about 0.502 and 0, before the conversion to linear; alpha comes from the separate
// argument.
host::Vector4 PublicFunction::GetColorToVector4(uint32_t color, float a) {
  Color c(static_cast<float>((color >> 16) & 0xFF) / 255.0f,
          static_cast<float>((color >> 8) & 0xFF) / 255.0f,
          static_cast<float>(color & 0xFF) / 255.0f, a);
  Color lin = c.Linear();
  return {lin.r, lin.g, lin.b, lin.a};
}

namespace {

// Yoyo plays every second loop backwards, so the colour swings between start and target. A null
// tween is passed through.
host::TweenPtr YoyoColour(const host::TweenPtr& t, int32_t loop) {
  if (t) t->SetLoops(loop, host::LoopType::Yoyo);
  return t;
}

}  // namespace

void PublicFunction::ColorTweenTextBySpriteRenderer(
    const std::shared_ptr<host::SpriteRenderer>& text, float r, float g, float b, float a,
    float time, int32_t loop) {
  if (Object::IsNull(text)) return;
  // Both lambdas hold the sprite weakly, so they do not keep it alive. Once it is gone, the getter
  // gives a default colour and the setter does nothing.
  std::weak_ptr<host::SpriteRenderer> w = text;
  YoyoColour(host::TweenColor(
                 text,
                 [w] {
                   auto p = w.lock();
                   return p ? p->color : Color();
                 },
                 [w](const Color& c) {
                   if (auto p = w.lock()) p->color = c;
                 },
                 Color(r, g, b, a), time),
             loop);
}

// Unlike the scale, rotation and fade helpers below, the colour tweens do not call Kill first, so
// a running tween is not stopped by starting another.
void PublicFunction::ColorTweenTextByInlineText(const std::shared_ptr<host::Graphic>& text, float r,
                                                float g, float b, float a, float time,
                                                int32_t loop) {
  if (Object::IsNull(text)) return;
  YoyoColour(host::DOColor(text, Color(r, g, b, a), time), loop);
}

void PublicFunction::ColorTweenText(const std::shared_ptr<host::Image>& text, float r, float g,
                                    float b, float a, float time, int32_t loop) {
  if (Object::IsNull(text)) return;
  YoyoColour(host::DOColor(text, Color(r, g, b, a), time), loop);
}

host::TweenPtr PublicFunction::DOScale(const TranPtr& text, float x, float time) {
  return DOScales(text, x, x, x, time);
}

host::TweenPtr PublicFunction::DOScales(const TranPtr& text, float x, float y, float z,
                                        float time) {
  if (Object::IsNull(text)) return nullptr;
  // Kill goes by the transform and not by the kind of tween, so a new scale also ends a rotation
  // started by DORotateZ on the same transform, and the other way round.
  host::TweenManager::Instance().Kill(text.get());
  return host::DOScale(text, host::Vector3(x, y, z), time);
}

// The target is the full rotation (0, 0, x), so any turn about X or Y is eased away as well. A
// null transform gives a null tween, which callers must test before chaining.
host::TweenPtr PublicFunction::DORotateZ(const TranPtr& text, float x, float time) {
  if (Object::IsNull(text)) return nullptr;
  host::TweenManager::Instance().Kill(text.get());
  return host::DORotate(text, {0, 0, x}, time, host::RotateMode::Fast);
}

host::TweenPtr PublicFunction::DOFade(const std::shared_ptr<host::CanvasGroup>& text, float x,
                                      float time) {
  if (Object::IsNull(text)) return nullptr;
  // The target is the canvas group itself, so scale and rotation tweens on its transform are left
  // running.
  host::TweenManager::Instance().Kill(text.get());
  return host::DOFade(text, x, time);
}

namespace {

// Query values keep only the unreserved characters; every other byte is %XX.
std::string PercentEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Bytes are read as unsigned: a negative char would be invalid for isalnum and would index
  // outside the hex digits. Text is encoded byte by byte, so "é" in UTF-8 becomes %C3%A9, and "a
  // b&c" becomes a%20b%26c.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

// A reply of more is no translation of one text.
constexpr uint64_t kMaxTranslationReplyBytes = 1u << 20;
// Bounds the wait in TranslateAsync, so a server that never answers ends as a request error and
// the callback still runs.
constexpr int64_t kTranslationTimeoutMs = 30000;

}  // namespace

// An object without an obstacle component is left as it is.
void PublicFunction::SetNavMeshObstacle(const std::shared_ptr<host::Transform>& obs, bool bol) {
  if (!obs) return;
  if (auto obstacle = obs->GetGameObject()->GetComponent<host::NavMeshObstacle>())
    obstacle->SetEnabled(bol);
}

// The strings and the callback are taken by value because the coroutine outlives the call. Each
// path ends in one reply, and errors arrive through the same string as translations, so the
// callback cannot tell them apart by type.
host::Routine PublicFunction::TranslateAsync(std::string sourceLang, std::string targetLand,
                                             std::string text, TranslateCallback cb) {
  // Captures cb by reference, which holds because the parameter lives in the coroutine frame as
  // long as this lambda does. An empty callback is allowed.
  auto reply = [&cb](const std::string& result) {
    if (cb) cb(result);
  };
  if (k_Url.empty()) {
    reply("no translation service is set");
    co_return;
  }
  std::string url = k_Url + "/translate_a/single?client=gtx&sl=" + PercentEncode(sourceLang) +
                    "&tl=" + PercentEncode(targetLand) + "&dt=t&q=" + PercentEncode(text);
  auto request = host::WebRequest::Get(url);
  request->SetMaxBodyBytes(kMaxTranslationReplyBytes);
  request->SetTimeout(kTranslationTimeoutMs);
  request->Send();
  // Moves the web client on while waiting: nothing else may be polling it. The frame keeps the
  // request and the named wait, as the compiler may destroy a temporary of a co_await operand
  // twice.
  host::WebRequest* pending = request.get();
  host::WaitUntil replied([pending] {
    if (!pending->IsDone()) host::WebClient::Instance().Poll();
    return pending->IsDone();
  });
  co_await replied;
  if (request->IsNetworkError() || request->IsHttpError()) {
    // The request's own error text comes first; without one, the status is reported, such as "HTTP
    // 404".
    reply(request->Error().empty() ? "HTTP " + std::to_string(request->ResponseCode())
                                   : request->Error());
    co_return;
  }
  std::string body = request->Text();
  host::Log::Info(body);
  // Parsing without exceptions turns bad JSON into a discarded value; a throw here would end the
  // routine before any reply.
  nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  // The first translated segment; a reply of another shape is reported, not raised.
  if (!j.is_discarded() && j.is_array() && !j.empty() && j[0].is_array() && !j[0].empty() &&
      j[0][0].is_array() && !j[0][0].empty() && j[0][0][0].is_string()) {
    // A body such as [[["Hallo","Hello"]]] gives "Hallo".
    reply(j[0][0][0].get<std::string>());
  } else {
    reply("the translation reply is not understood");
  }
}

// Starts the routine without waiting for it; the result comes through cb. The arguments are moved
// on, so the routine owns them for its whole run.
void PublicFunction::Run(std::string sourceLang, std::string targetLand, std::string text,
                         TranslateCallback cb) {
  StartRoutine(
      TranslateAsync(std::move(sourceLang), std::move(targetLand), std::move(text), std::move(cb)));
}

}  // namespace KVL
