// A line whose ends follow two UI rectangles.
#include "maps/war/InputEventLook.h"

#include "host/object/GameObject.h"

// Pins the two ends of a line to two UI rectangles, fromat to point 0 and lookat to point 1. Start
// looks for a line on the same object if none was assigned. Switching an end on places it at once,
// and Follow then repeats that each frame.
void InputEventLook::DeclareFields(host::FieldBuilder<InputEventLook>& f) {
  f.Field("fromat", &InputEventLook::fromat).Field("lookat", &InputEventLook::lookat);
}

void InputEventLook::Start() {
  if (!mLineRenderer)
    if (auto go = GetGameObject()) mLineRenderer = host::FindLinePoints(*go);
}

void InputEventLook::SetPosition(int32_t indexer, host::Vector2 vec) {
  if (mLineRenderer) mLineRenderer->SetLinePoint(indexer, {vec.x, vec.y, 0});
}

void InputEventLook::PlaceEnd(int index, const std::shared_ptr<host::RectTransform>& rect) {
  const host::Vector2 a = rect->GetAnchoredPosition();
  SetPosition(index, a);
}

// fromat is not required: without it, point 0 stays where it was. An early return leaves both
// follow flags unchanged.
void InputEventLook::SetmLineRenderer(bool bol) {
  if (!lookat || !mLineRenderer) return;
  mLineRenderer->SetLineEnabled(bol);
  SetmLineRendererfrom(bol);
  SetmLineRendererto(bol);
}

// Switching off only stops the following; the point keeps its last position.
void InputEventLook::SetmLineRendererfrom(bool bol) {
  doingfrom = bol;
  if (fromat && doingfrom) PlaceEnd(0, fromat);
}

void InputEventLook::SetmLineRendererto(bool bol) {
  doingto = bol;
  if (lookat && doingto) PlaceEnd(1, lookat);
}

void InputEventLook::Follow() {
  if (fromat && doingfrom) PlaceEnd(0, fromat);
  if (lookat && doingto) PlaceEnd(1, lookat);
}
