// Edge limits and arrow angle of the quick-position indicator.
#include "maps/tile/UIQuickPositionWnd.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "host/object/Transform.h"
#include "script/LuaBridge.h"
#include "util/PublicFunction.h"

namespace {
// Pins a target's icon inside edge limits and turns it towards the place it was pulled back from.
// ComputeLimits derives the limits from the UI shape through setValue1, and must have run before
// setPos compares against them; Awake does that. setPos reads the icon's position, clamps it, then
// asks getAngle for the direction, where a result that is not a number means no arrow.
constexpr float kReferenceRatio = 1.778125f;
}

// Pass one non-zero argument: it selects the axis. A UI narrower than the reference widens only y
// limits, a wider one only x limits, by twice the scaled difference and away from zero for either
// sign. At ratio 2, x = 300 scales to about 266.7, so the result is 300 + 2 * 33.3, about 366.6.
float UIQuickPositionWnd::setValue1(float x, float y) {
  host::Vector2 size = KVL::PublicFunction::GetUIRootSize();
  float r = size.x / size.y;
  if (r == kReferenceRatio) return x != 0 ? x : y;
  if (r < kReferenceRatio) return x != 0 ? x : y + 2 * (y * kReferenceRatio / r - y);
  return x == 0 ? y : x + 2 * (x - x * kReferenceRatio / r);
}

// acos only covers 0 to 180, so the sign of dy picks the lower half: an offset of (-200, -200)
// gives 135 and returns -135. The early return also keeps the square root from being zero in the
// division.
float UIQuickPositionWnd::getAngle(float px1, float py1, float px2, float py2) {
  double dx = static_cast<double>(px2) - px1, dy = static_cast<double>(py2) - py1;
  if (std::fabs(dx) < 100 && std::fabs(dy) < 100) return std::numeric_limits<float>::quiet_NaN();
  double theta = std::acos(dx / std::sqrt(dx * dx + dy * dy)) * 180.0 / 3.14159265358979323846;
  if (dy < 0) return static_cast<float>(-theta);
  if (dy == 0 && dx < 0) return 180;
  return static_cast<float>(theta);
}

void UIQuickPositionWnd::SetLocalPositionX(const std::shared_ptr<host::Transform>& transform,
                                           float newValue) {
  if (!transform)
    throw std::invalid_argument("UIQuickPositionWnd.SetLocalPositionX: transform is nil");
  host::Vector3 p = transform->GetLocalPosition();
  transform->SetLocalPosition({newValue, p.y, p.z});
}

void UIQuickPositionWnd::SetLocalPositionY(const std::shared_ptr<host::Transform>& transform,
                                           float newValue) {
  if (!transform)
    throw std::invalid_argument("UIQuickPositionWnd.SetLocalPositionY: transform is nil");
  host::Vector3 p = transform->GetLocalPosition();
  transform->SetLocalPosition({p.x, newValue, p.z});
}

// The limits are a snapshot, so a change of UI shape needs another call.
void UIQuickPositionWnd::ComputeLimits() {
  minXValue = setValue1(-300, 0);
  maxXValue = setValue1(300, 0);
  minYValue = setValue1(0, -170);
  maxYValue = setValue1(0, 160);
}

void UIQuickPositionWnd::setPos(const std::shared_ptr<host::GameObject>& Item1,
                                const std::shared_ptr<host::Transform>& IconBtn,
                                const std::shared_ptr<host::RectTransform>& IconBtnR,
                                const std::shared_ptr<host::Camera>& s_cam, host::Vector3 curPos,
                                const std::shared_ptr<host::Transform>& distance) {
  // Scripts pass these; a nil is their error, not a reason to bring the client down.
  if (!IconBtn) throw std::invalid_argument("UIQuickPositionWnd.setPos: IconBtn is nil");
  // x1 and y1 keep the position from before clamping; the angle below is measured against them.
  host::Vector3 local = IconBtn->GetLocalPosition();
  x1 = local.x;
  y1 = local.y;
  if (x1 > maxXValue || x1 < minXValue || y1 > maxYValue || y1 < minYValue) {
    if (x1 <= minXValue)
      SetLocalPositionX(IconBtnR, minXValue);
    else if (x1 > maxXValue)
      SetLocalPositionX(IconBtnR, maxXValue);
    if (y1 <= minYValue)
      SetLocalPositionY(IconBtnR, minYValue);
    else if (y1 > maxYValue)
      SetLocalPositionY(IconBtnR, maxYValue);
  }
  float angle = std::numeric_limits<float>::quiet_NaN();
  // These bounds are fixed and lie beyond the unscaled limits, so an icon can be pinned with no
  // arrow. With limits of 300, x = 390 is pinned and the arrow hidden; x = 600, y = 0 in front of
  // the camera gives an angle of 0 from (300, 0).
  if (x1 > 488 || x1 < -700 || y1 > 320 || y1 < -385) {
    host::Vector3 p = KVL::PublicFunction::GetVector3WithShow(s_cam, curPos);
    // Read again because the clamp moves the icon when IconBtnR and IconBtn are the same object's
    // transform.
    host::Vector3 now = IconBtn->GetLocalPosition();
    // Behind the camera the angle mixes the icon's UI position with the target's world x and y;
    // scripts only ever see the arrow it turns.
    angle = p.z >= 0 ? getAngle(now.x, now.y, x1, y1) : getAngle(x1, y1, curPos.x, curPos.y);
  }
  if (std::isnan(angle)) {
    if (Item1 && Item1->ActiveSelf()) Item1->SetActive(false);
    return;
  }
  if (Item1 && !Item1->ActiveSelf()) Item1->SetActive(true);
  // The distance transform gets the exact opposite turn, which cancels the icon's rotation if it
  // is a child of the icon.
  IconBtn->SetLocalEulerAngles({0, 0, angle - 45});
  if (distance) distance->SetLocalEulerAngles({0, 0, 45 - angle});
}

void UIQuickPositionWnd::GetVector3WithShow(const std::shared_ptr<host::Camera>& s_cam,
                                            host::Vector3 curPos) {
  LuaBridge::call("UI.QuickPositionWnd", "setRotation",
                  KVL::PublicFunction::GetVector3WithShow(s_cam, curPos).z);
}
