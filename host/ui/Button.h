// Buttons and their click listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiEvent.h"

namespace host {

// The click event; scripts and windows also replace every listener at once.
class ButtonClickedEvent : public UiAction {
 public:
  ListenerId SetListener(std::function<void()> fn);
};

// Pointer handlers are virtual so that buttons with their own press looks can extend them.
class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerExitHandler {
  HOST_CLASS(Button, Selectable, "HostEngine.UI.Button")

 public:
  ButtonClickedEvent onClick;

  // A pointer click: runs the listeners when the button is active, enabled, interactable and
  // its canvas groups allow interaction. Returns whether it clicked.
  bool Press();
  // Held down by a pointer that has not left it yet: the pressed look.
  bool IsPressed() const { return m_pressed; }

  void OnPointerDown(const std::shared_ptr<PointerEventData>& e) override;
  void OnPointerUp(const std::shared_ptr<PointerEventData>& e) override;
  // Clicks with the left button.
  void OnPointerClick(const std::shared_ptr<PointerEventData>& e) override;
  void OnPointerExit(const std::shared_ptr<PointerEventData>& e) override;

 private:
  bool m_pressed = false;
};

}  // namespace host
