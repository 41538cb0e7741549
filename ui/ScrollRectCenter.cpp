// Cell snapping of a horizontal strip.
#include "ui/ScrollRectCenter.h"

#include <algorithm>
#include <cmath>

#include "host/object/RectTransform.h"
#include "host/object/Time.h"
#include "host/system/Log.h"

// Eases the content of a scroll view to the nearest allowed cell position once a drag ends.
// InitData has to give the cell count before that, because the left limit comes from it. OnEndDrag
// picks the target, Update moves towards it frame by frame, and OnBeginDrag stops the movement so
// that it does not pull against the pointer. The target is chosen from the anchored x but applied
// to the local x, so the two have to coincide.
void ScrollRectCenter::Awake() {
  _scrollView = GetComponent<host::ScrollRect>();
  if (!_scrollView) {
    host::Log::Error("ScrollRect is null");
    return;
  }
  _content = _scrollView->content;
}

void ScrollRectCenter::InitData(int value) {
  count = value;
  minValue = 298 - 200 * value;
}

void ScrollRectCenter::OnBeginDrag(const host::PointerEventDataPtr&) {
  _isCentering = false;
}

void ScrollRectCenter::OnDrag(const host::PointerEventDataPtr&) {}

void ScrollRectCenter::OnEndDrag(const host::PointerEventDataPtr&) {
  auto rect = std::dynamic_pointer_cast<host::RectTransform>(_content);
  if (!_scrollView || !rect || host::Object::IsNull(rect)) return;
  float x = rect->GetAnchoredPosition().x;
  int c;
  // Cell borders lie at -102, -302, -502 and so on. For x = -250 the ceiling of 0.74 is 1, so c =
  // 3 and the target is -200. With count 5, minValue is -702; x = -750 gives c = 6 and the last
  // target, -800.
  if (x > -102)
    c = 2;
  else if (x < static_cast<float>(minValue))
    c = count + 1;
  else
    c = static_cast<int>(std::ceil((-102 - x) / 200)) + 2;
  // Off the grid, or on a grid point beyond either end of the strip (which would otherwise
  // be left outside every cell).
  float target = static_cast<float>(400 - 200 * c);
  if (std::fmod(x, 200.0f) != 0 || x != target) {
    _targetPos = target;
    _isCentering = true;
  }
}

void ScrollRectCenter::Update() {
  if (!_isCentering || !_content || host::Object::IsNull(_content)) return;
  host::Vector3 p = _content->GetLocalPosition();
  // The clamp prevents overshoot: at speed 10 a frame of 0.2 s would give 2, and 1 lands exactly
  // on the target.
  float t = std::clamp(MoveToCenterSpeed * host::Time::DeltaTime(), 0.0f, 1.0f);
  p.x = p.x + (_targetPos - p.x) * t;
  _content->SetLocalPosition(p);
  if (std::fabs(p.x - _targetPos) < 0.01f) _isCentering = false;
}
