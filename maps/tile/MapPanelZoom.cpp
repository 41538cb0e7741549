// Map panel zoom and drag-follow.
#include "maps/tile/MapPanelZoom.h"

#include <cmath>

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Application.h"
#include "host/system/Screen.h"
#include "host/ui/RectTransformUtility.h"
#include "script/LuaComponent.h"
#include "ui/UICanves.h"

void Move::DeclareFields(host::FieldBuilder<Move>& f) {
  f.Field("Min", &Move::Min).Field("Max", &Move::Max);
}

// Desktop zooms by the wheel, other platforms by a two-finger pinch. Either way the scale changes
// first and the Lua mini map window is told afterwards.
void Move::Step() {
  using HostQuarnFramework::Runtime::LuaComponent;
  if (host::Application::IsDesktopPlatform()) {
    float w = host::Input::GetAxis("Mouse ScrollWheel");
    if (w == 0) return;
    // Only the wheel's direction counts: each step with wheel movement changes the scale by 0.1,
    // however fast it turns.
    Scale(0.1f, w > 0 ? 1 : -1);
    LuaComponent::CallMethod("UINewMapMiniWnd", "MouseScroll");
    return;
  }
  if (host::TouchInput::touchCount() == 2) {
    host::Touch a = host::TouchInput::GetTouch(0), b = host::TouchInput::GetTouch(1);
    if (a.phase == host::TouchPhase::Moved || b.phase == host::TouchPhase::Moved) {
      float d = (a.position - b.position).Magnitude();
      // A value above 10000 is the idle mark kIdle, not a distance. The first movement of a pinch
      // only records where the fingers are, as there is nothing to compare with yet.
      if (oldDistance > 10000) {
        oldDistance = d;
        return;
      }
      // The change is a share of the screen height times the current scale, so a pinch feels the
      // same at any zoom. On a screen 1000 high, going from 300 to 400 apart at scale 2 gives 0.1
      // * 2 = 0.2, so the scale becomes 2.2.
      float k = std::fabs(oldDistance - d) / static_cast<float>(host::Screen::Height());
      float s = TransformPtr()->GetLocalScale().x;
      Scale(k * s, d > oldDistance ? 1 : -1);
      LuaComponent::CallMethod("UINewMapMiniWnd", "MouseScroll");
      oldDistance = d;
      return;
    }
  }
  // Also reached while two fingers rest without moving, so their next movement starts a new
  // measurement.
  oldDistance = kIdle;
}

void Move::Scale(float amount, int sign) {
  host::Transform* t = TransformPtr();
  host::Vector3 s = t->GetLocalScale();
  s = s + host::Vector3(amount, amount, amount) * static_cast<float>(sign);
  t->SetLocalScale(s);
  // Only x is compared, and only against the limit in the direction of the zoom. Past it the whole
  // Max or Min vector is applied and the pivot stays where it is.
  if (sign > 0 && s.x > Max.x) {
    t->SetLocalScale(Max);
  } else if (sign < 0 && s.x < Min.x) {
    t->SetLocalScale(Min);
  } else {
    ZoomAboutPointer();
  }
}

// Moves the panel's pivot under the pointer so that further scaling grows or shrinks around that
// spot. The position moves by the same distance as the pivot, which keeps the panel from jumping.
void Move::ZoomAboutPointer() {
  auto* rect = dynamic_cast<host::RectTransform*>(TransformPtr());
  if (!rect) return;
  // The UI root's scaler object scales every panel's pixels; without one they are unscaled.
  const auto& scaler = UICanves::mCanvasScaler;
  host::Vector3 cs = host::Object::IsNull(scaler) ? host::Vector3(1, 1, 1)
                                                  : scaler->TransformPtr()->GetLocalScale();
  if (cs.x == 0 || cs.y == 0) return;
  host::Vector3 world = rect->GetPosition();
  // Turns the pivot's world position into screen pixels, counted from the screen's centre: on a
  // screen 1000 wide, x = 2 with a scaler scale of 0.02 gives 500 + 100 = 600.
  float cx = static_cast<float>(host::Screen::Width()) * 0.5f + world.x / cs.x;
  float cy = static_cast<float>(host::Screen::Height()) * 0.5f + world.y / cs.y;
  host::Vector3 m = host::Input::mousePosition();
  host::Rect r = rect->GetRect();
  host::Vector3 scale = rect->GetLocalScale();
  if (r.width == 0 || r.height == 0 || scale.x == 0 || scale.y == 0) return;
  host::Vector2 pivot = rect->GetPivot();
  // Pivots are fractions of the unscaled rectangle, hence both divisions: 80 pixels on a panel 400
  // wide at scale 2 move the pivot by 0.1.
  rect->SetPivot(
      {pivot.x + (m.x - cx) / r.width / scale.x, pivot.y + (m.y - cy) / r.height / scale.y});
  rect->SetPosition(world + host::Vector3((m.x - cx) * cs.x, (m.y - cy) * cs.y, 0));
}

void OnMouseDrag::Start() {
  // References left unset mean this object itself.
  if (!tran) tran = GetTransform();
  if (!move) move = GetTransform();
}

void OnMouseDrag::Follow(const host::PointerEventData& e) {
  auto rect = std::dynamic_pointer_cast<host::RectTransform>(tran);
  host::Vector3 p;
  // Runs on press as well as on drag, so the object jumps to the pointer at once. Nothing moves
  // when tran is not a RectTransform or the pointer cannot be projected onto its plane.
  if (rect && host::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, e.position,
                                                                             e.pressEventCamera, p))
    move->SetPosition(p);
}
