// The UI event system: pointer position and the ray cast of a screen point over every
// active ray cast target, which the pointer-over-UI test uses.
#pragma once

#include <memory>
#include <vector>

#include "host/math/Vector2.h"
#include "host/object/Component.h"

namespace host {

class Graphic;

struct RaycastResult {
  std::shared_ptr<GameObject> gameObject;
  std::shared_ptr<Graphic> graphic;
  int sortingOrder = 0;  // of the graphic's canvas
  int depth = 0;         // drawing order within the scenes: higher is drawn later, on top
};

class EventSystem final : public Behaviour {
  HOST_CLASS(EventSystem, Behaviour, "HostEngine.EventSystems.EventSystem")

 public:
  // The enabled event system that was enabled last; null when none is.
  static std::shared_ptr<EventSystem> Current();

  // Last pointer position in screen pixels, fed by the input side.
  Vector2 GetPointerPosition() const { return m_pointer; }
  void SetPointerPosition(Vector2 p) { m_pointer = p; }

  // Every active, enabled ray cast target under an enabled canvas whose canvas groups let
  // ray casts through and whose rectangle holds the point; topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  // A ray cast at the pointer position hits at least one element.
  bool IsPointerOverGameObject() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 m_pointer;
};

}  // namespace host
