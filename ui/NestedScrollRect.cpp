// Angle-based hand-over between nested controls.
#include "ui/NestedScrollRect.h"

#include "host/object/GameObject.h"

// Splits one drag between a scroll view and the control it is nested with. Each drag step is
// classed as sideways or not, and the two controls are enabled or disabled to match, so the choice
// can change in mid-drag. The end of the drag enables both again, ready for the next one.
bool IsSidewaysStep(host::Vector2 delta) {
  float angle = host::Vector2::Angle(delta, host::Vector2::Up());
  // Both limits are excluded, so an exact diagonal is not sideways. A step of (3, 1) lies about 72
  // degrees from up and is sideways; (1, 3) lies about 18 degrees from up and is not.
  return angle > 45 && angle < 135;
}

namespace {
void Enable(const std::shared_ptr<host::Behaviour>& b, bool on) {
  if (!host::Object::IsNull(b)) b->SetEnabled(on);
}
}  // namespace

void NestedScrollRect2::Awake() {
  thisScrollRect = GetComponent<host::ScrollRect>();
}

void NestedScrollRect2::LeaveButton(const host::PointerEventDataPtr& e) {
  if (!host::Object::IsNull(another_Button)) another_Button->OnPointerExit(e);
}

void NestedScrollRect2::OnPointerClick(const host::PointerEventDataPtr& e) {
  if (!host::Object::IsNull(another_Button)) another_Button->OnPointerClick(e);
}

void NestedScrollRect2::OnBeginDrag(const host::PointerEventDataPtr& e) {
  LeaveButton(e);
}

void NestedScrollRect2::OnDrag(const host::PointerEventDataPtr& e) {
  LeaveButton(e);
  if (!e) return;
  bool sideways = IsSidewaysStep(e->delta);
  // For a vertical view, a sideways step disables it and enables the button; an upright step does
  // the reverse.
  Enable(thisScrollRect, sideways ? !thisIsUpAndDown : thisIsUpAndDown);
  Enable(another_Button, sideways ? thisIsUpAndDown : !thisIsUpAndDown);
}

void NestedScrollRect2::OnEndDrag(const host::PointerEventDataPtr& e) {
  LeaveButton(e);
  Enable(thisScrollRect, true);
  Enable(another_Button, true);
}

void NestedScrollRect::Awake() {
  thisScrollRect = GetComponent<host::ScrollRect>();
  // A link that is already set is kept, and the parents are searched just when it is empty.
  if (anotherScrollRect || !GameObjectPtr()) return;
  auto views = GameObjectPtr()->GetComponentsInParent<host::ScrollRect>();
  if (views.size() > 1) anotherScrollRect = views[1];
}

void NestedScrollRect::OnBeginDrag(const host::PointerEventDataPtr& e) {
  if (!host::Object::IsNull(anotherScrollRect)) anotherScrollRect->OnBeginDrag(e);
}

void NestedScrollRect::OnDrag(const host::PointerEventDataPtr& e) {
  // Forwarded before the angle test, so this step reaches the other view before it can be switched
  // off.
  if (!host::Object::IsNull(anotherScrollRect)) anotherScrollRect->OnDrag(e);
  if (!e) return;
  bool sideways = IsSidewaysStep(e->delta);
  Enable(thisScrollRect, sideways ? !thisIsUpAndDown : thisIsUpAndDown);
  Enable(anotherScrollRect, sideways ? thisIsUpAndDown : !thisIsUpAndDown);
}

void NestedScrollRect::OnEndDrag(const host::PointerEventDataPtr& e) {
  if (!host::Object::IsNull(anotherScrollRect)) anotherScrollRect->OnEndDrag(e);
  Enable(thisScrollRect, true);
  Enable(anotherScrollRect, true);
}
