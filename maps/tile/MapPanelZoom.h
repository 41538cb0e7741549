// Map panel widgets: zooming a UI map panel about the pointer with the wheel or a pinch, and
// keeping an object under a dragging pointer.
#pragma once

#include <functional>
#include <memory>

#include "host/math/Vector3.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventData.h"
#include "host/ui/EventHandlers.h"

class Move : public host::ScriptComponent {
  HOST_CLASS(Move, host::ScriptComponent, "Move")

 public:
  static constexpr float kIdle = 10086;
  host::Vector3 Min{1, 1, 1};
  host::Vector3 Max{1, 1, 1};
  float oldDistance = -1;

  // One fixed step of the wheel or pinch zoom.
  void Step();
  static void DeclareFields(host::FieldBuilder<Move>& f);

 protected:
  void FixedUpdate() override { Step(); }

 private:
  // Grows (sign 1) or shrinks the scale by amount, clamps it, or zooms about the pointer.
  void Scale(float amount, int sign);
  void ZoomAboutPointer();
};

class OnMouseDrag : public host::ScriptComponent,
                    public host::IPointerDownHandler,
                    public host::IDragHandler {
  HOST_CLASS(OnMouseDrag, host::ScriptComponent, "OnMouseDrag")

 public:
  std::shared_ptr<host::Transform> tran;
  std::shared_ptr<host::Transform> move;

  void OnPointerDown(const std::shared_ptr<host::PointerEventData>& e) override { Follow(*e); }
  void OnDrag(const std::shared_ptr<host::PointerEventData>& e) override { Follow(*e); }

 protected:
  void Start() override;

 private:
  void Follow(const host::PointerEventData& e);
};
