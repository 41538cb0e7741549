// Edge icons, labels and the fly card of the exploration window.
#include "maps/hex/UIExploreCardPackageWnd.h"

#include <cmath>
#include <vector>

#include "host/lua/ArgObjects.h"
#include "host/physics/Physics.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTweens.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/MapOutline.h"
#include "script/LuaBridge.h"
#include "util/PublicFunction.h"

namespace {

// Projects stored world positions through the map camera into UI space, so that edge icons point
// at places out of view and labels stay over theirs. Callers register icons by gid and labels by
// key, and Update places them again. Awake has to come first, since it scales the bounds that
// UseBounds copies into the working set read by Clamp. ShowPaly flies a card from an icon to
// targetPos2, after which EndFly removes the icon and calls the script.
constexpr float kDesignRatio = 1.778125f;

host::Vector3 UiPosition(const std::shared_ptr<host::Camera>& cam, host::Vector3 world) {
  return KVL::PublicFunction::GetVector3WithShow(cam, world);
}

void PlaceKeepingDepth(host::Transform* t, host::Vector3 p) {
  t->SetPosition(host::Vector3(p.x, p.y, t->GetPosition().z));
}

}  // namespace

// An x of 0 marks the value as a y bound. The change is doubled: at a ratio of 1.25k, an x of -320
// becomes -320 + 2 * (-320 + 256) = -448; at 0.8k, a y of -170 becomes -170 + 2 * (-212.5 + 170) =
// -255.
float UIExploreCardPackageWnd::AdjustBound(float x, float y, float a) {
  const float k = kDesignRatio;
  if (a == k) return x != 0 ? x : y;
  if (a < k) return x != 0 ? x : y + 2 * (y * k / a - y);
  return x != 0 ? x + 2 * (x - x * k / a) : y;
}

// The sign follows dy: an offset of (100, -100) gives acos(0.707) = 45, returned as -45. The early
// return also keeps a zero length out of the division.
std::optional<double> UIExploreCardPackageWnd::getAngle(double px1, double py1, double px2,
                                                        double py2) {
  const double dx = px2 - px1, dy = py2 - py1;
  if (std::fabs(dx) < 100 && std::fabs(dy) < 100) return std::nullopt;
  if (dy == 0 && dx < 0) return 180.0;
  double angle = std::acos(dx / std::sqrt(dx * dx + dy * dy)) * 180.0 / 3.14159265358979323846;
  return dy < 0 ? -angle : angle;
}

void UIExploreCardPackageWnd::Awake() {
  if (auto t = GetTransform()->Find("wnd")) wnd = t->GetGameObject();
  if (auto t = GetTransform()->Find("wnd/ShowCard/FlyCard")) FlyCard = t->GetGameObject();
  const host::Vector2 root = KVL::PublicFunction::GetUIRootSize();
  // A root without height uses the design ratio, which leaves the bounds unscaled.
  const float a = root.y > 0 ? root.x / root.y : kDesignRatio;
  minXValue = AdjustBound(-320, 0, a);
  maxXValue = AdjustBound(260, 0, a);
  maxX1Value = AdjustBound(320, 0, a);
  minYValue = AdjustBound(0, -170, a);
  maxYValue = AdjustBound(0, 90, a);
  maxY1Value = AdjustBound(0, 165, a);
  minXValue_Fight = AdjustBound(-265, 0, a);
  maxXValue_Fight = AdjustBound(65, 0, a);
  maxX1Value_Fight = AdjustBound(265, 0, a);
  minYValue_Fight = AdjustBound(0, -115, a);
  maxYValue_Fight = AdjustBound(0, -5, a);
  maxY1Value_Fight = AdjustBound(0, 115, a);
}

std::shared_ptr<host::Camera> UIExploreCardPackageWnd::MapCamera() const {
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (host::Object::IsNull(scene)) return nullptr;
  auto cam = scene->ScenesCamera;
  return host::Object::IsNull(cam) ? nullptr : cam;
}

// Clamp reads these shared fields, so this must run before it for each icon; otherwise the bounds
// of the previous icon apply.
void UIExploreCardPackageWnd::UseBounds(bool fight) {
  minX = fight ? minXValue_Fight : minXValue;
  maxX = fight ? maxXValue_Fight : maxXValue;
  maxX1 = fight ? maxX1Value_Fight : maxX1Value;
  minY = fight ? minYValue_Fight : minYValue;
  maxY = fight ? maxYValue_Fight : maxYValue;
  maxY1 = fight ? maxY1Value_Fight : maxY1Value;
}

// The allowed area is a rectangle with its upper right corner cut out: x passes maxX only while y
// is at most maxY, and the reverse. With the unscaled normal bounds, (400, 50) becomes (320, 50)
// and (300, 120) becomes (260, 120).
void UIExploreCardPackageWnd::Clamp(float& px, float& py, host::Vector3 world,
                                    host::Vector3 rig) const {
  // When both axes are out of range, the corner comes from comparing the place with the rig in the
  // world, not from the projected point.
  if ((px > maxX1 || px < minX) && (py > maxY1 || py < minY)) {
    px = world.x <= rig.x ? minX : (world.z > rig.z ? maxX : maxX1);
    py = world.z <= rig.z ? minY : maxY;
    return;
  }
  if (px <= minX)
    px = minX;
  else if (px > maxX1)
    px = py <= maxY ? maxX1 : maxX;
  else if (px > maxX && py > maxY)
    px = maxX;
  if (py <= minY)
    py = minY;
  else if (py > maxY1)
    py = px <= maxX ? maxY1 : maxY;
  else if (py > maxY && px > maxX)
    py = maxY;
}

void UIExploreCardPackageWnd::setPos() {
  auto cam = MapCamera();
  if (!cam) return;
  host::Transform* rigT = cam->TransformPtr()->ParentPtr();
  const host::Vector3 rig = rigT ? rigT->GetPosition() : cam->TransformPtr()->GetPosition();
  for (const auto& [gid, icon] : IconBtnList) {
    if (host::Object::IsNull(icon)) continue;
    auto posIt = PosList.find(gid);
    if (posIt == PosList.end()) continue;
    const host::Vector3 world = posIt->second;
    UseBounds(icon->GetName() == "IconFightBtn");
    host::Transform* t = icon->TransformPtr();
    // Setting the position and reading back the local one turns the projection into the parent's
    // units, in which the bounds are given.
    PlaceKeepingDepth(t, UiPosition(cam, world));
    const host::Vector3 local = t->GetLocalPosition();
    x1 = local.x;
    y1 = local.y;
    float px = x1, py = y1;
    Clamp(px, py, world, rig);
    t->SetLocalPosition(host::Vector3(px, py, local.z));

    std::optional<double> angle;
    // Icons whose place falls inside this box are hidden. Outside it, getAngle can still hide one
    // that is clamped close to its place: with maxX1 widened to 448, a place at (500, 0) is only
    // 52 away.
    const bool onScreen = x1 >= -700 && x1 <= 488 && y1 >= -385 && y1 <= 320;
    if (!onScreen) {
      const float depth = cam->WorldToScreenPoint(world).z;
      angle = depth >= 0 ? getAngle(px, py, x1, y1) : getAngle(x1, y1, world.x, world.y);
    }
    if (!angle) {
      icon->SetActive(false);
      continue;
    }
    icon->SetActive(true);
    const float a = static_cast<float>(*angle);
    // An angle of 45 leaves the icon unrotated. The Image child turns the opposite way to stay
    // upright: 90 gives 45 here and -45 there.
    t->SetLocalRotation(host::Quaternion::Euler(0, 0, a - 45));
    auto img = ImageList.find(gid);
    if (img != ImageList.end() && !host::Object::IsNull(img->second))
      img->second->TransformPtr()->SetLocalRotation(host::Quaternion::Euler(0, 0, 45 - a));
  }
}

// A known gid is overwritten. A null object is stored as well, and setPos skips it.
void UIExploreCardPackageWnd::updatePos(int32_t gid, const ObjPtr& object, host::Vector3 position) {
  IconBtnList[gid] = object;
  PosList[gid] = position;
  auto image = host::Object::IsNull(object) ? nullptr : object->GetTransform()->Find("Image");
  ImageList[gid] = image ? image->GetGameObject() : nullptr;
  setPos();
}

void UIExploreCardPackageWnd::getScreenVec(int64_t key, const ObjPtr& obj, host::Vector3 pos) {
  ListUI[key] = obj;
  ListObj[key] = pos;
  if (!host::Object::IsNull(obj))
    PlaceKeepingDepth(obj->TransformPtr(), UiPosition(MapCamera(), pos));
}

// Erases only when both maps hold the key, which keeps their sizes equal as ShowLabels requires.
// The label object is not destroyed.
void UIExploreCardPackageWnd::RemoveObj(int64_t key) {
  if (ListObj.count(key) && ListUI.count(key)) {
    ListObj.erase(key);
    ListUI.erase(key);
  }
}

void UIExploreCardPackageWnd::ShowLabels(const std::shared_ptr<host::Camera>& cam) {
  if (ListObj.size() != ListUI.size()) {
    host::Log::Warning("模型人物不匹配");
    return;
  }
  for (const auto& [key, world] : ListObj) {
    auto ui = ListUI.find(key);
    if (ui == ListUI.end() || host::Object::IsNull(ui->second)) continue;
    const host::Vector3 p = UiPosition(cam, world);
    host::Transform* t = ui->second->TransformPtr();
    t->SetPosition(host::Vector3(p.x + sMajorDoorplateOffsetsSelf.x,
                                 p.y + sMajorDoorplateOffsetsSelf.y, t->GetPosition().z));
  }
}

// Labels follow the map even while the window body is hidden; icons do not.
void UIExploreCardPackageWnd::Update() {
  if (!host::Object::IsNull(wnd) && wnd->ActiveInHierarchy()) setPos();
  if (auto cam = MapCamera()) ShowLabels(cam);
}

void UIExploreCardPackageWnd::ShowPaly(int32_t gid) {
  curGid = gid;
  if (host::Object::IsNull(FlyCard)) {
    host::Log::Error("UIExploreCardPackageWnd.ShowPaly: no fly card");
    return;
  }
  auto card = FlyCard->GetTransform();
  auto icon = IconBtnList.find(gid);
  if (icon != IconBtnList.end() && !host::Object::IsNull(icon->second))
    card->SetLocalPosition(icon->second->GetTransform()->GetLocalPosition());
  FlyCard->SetActive(true);
  host::TweenManager::Instance().Pause(card.get());
  auto picture = FlyCard->GetComponent<host::Graphic>();
  if (picture) host::DOColor(picture, host::Color::White(), 0.2f)->SetEase(host::Ease::OutCubic);
  // The callbacks hold the window weakly and check it at each stage, since it may be destroyed
  // during the flight: 0.2 seconds of growing, then 1 second of moving, fading and shrinking.
  std::weak_ptr<UIExploreCardPackageWnd> self = SharedAs<UIExploreCardPackageWnd>();
  host::DOScale(card, host::Vector3(2, 2, 2), 0.2f)
      ->SetEase(host::Ease::InCubic)
      .SetUpdate(true)
      .OnComplete([self, card, picture] {
        auto live = self.lock();
        if (!live || live->IsDestroyed()) return;
        host::DOLocalMove(card, live->targetPos2, 1)->SetEase(host::Ease::InCubic).SetUpdate(true);
        if (picture)
          host::DOColor(picture, host::Color(1, 1, 1, 0.2f), 1)->SetEase(host::Ease::InCirc);
        host::DOScale(card, host::Vector3(0.2f, 0.2f, 0.2f), 1)
            ->SetEase(host::Ease::InCubic)
            .SetUpdate(true)
            .OnComplete([self] {
              if (auto w = self.lock(); w && !w->IsDestroyed()) w->EndFly();
            });
      });
}

// Acts on curGid as it stands when the flight ends; 0 only hides the card. The icon goes with its
// destroyed parent, and the maps drop the gid before PlayEnd runs, so the script meets no stale
// entry.
void UIExploreCardPackageWnd::EndFly() {
  if (curGid != 0) {
    auto icon = IconBtnList.find(curGid);
    if (icon != IconBtnList.end() && !host::Object::IsNull(icon->second)) {
      if (host::Transform* parent = icon->second->TransformPtr()->ParentPtr())
        host::Object::Destroy(parent->GetGameObject());
    }
    IconBtnList.erase(curGid);
    PosList.erase(curGid);
    ImageList.erase(curGid);
    LuaBridge::call("UI.ExploreCardPackageWnd", "PlayEnd");
  }
  if (!host::Object::IsNull(FlyCard)) FlyCard->SetActive(false);
}

void UIExploreCardPackageWnd::AddSpriteRenderer(const ObjPtr& obj, const std::string& str) {
  if (host::Object::IsNull(obj)) {
    host::Log::Error("UIExploreCardPackageWnd.AddSpriteRenderer: no object for \"" + str + "\"");
    return;
  }
  auto sr = obj->AddComponent<host::SpriteRenderer>();
  auto box = obj->AddComponent<host::BoxCollider>();
  auto outline = obj->AddComponent<KVL::Outline1>();
  obj->GetTransform()->SetLocalRotation(host::Quaternion::Euler(45, 0, 0));
  sr->sortingLayerName = "Build";
  sr->sortingOrder = 1;
  box->size = host::Vector3(2, 3, 3);
  outline->SetEnabled(false);
  // Called last, so the script finds the components already attached.
  LuaBridge::call("UI.ExploreCardPackageWnd", "AddSpr", std::static_pointer_cast<host::Object>(obj),
                  str);
}
