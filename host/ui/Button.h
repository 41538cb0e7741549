// Buttons and their click listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"

namespace host {

// Listeners run in the order added; one added, removed or replaced during a click takes
// effect from the next click.
class ButtonClickedEvent {
 public:
  using ListenerId = uint64_t;
  ListenerId AddListener(std::function<void()> fn);
  // Replaces every listener by this one.
  ListenerId SetListener(std::function<void()> fn);
  bool RemoveListener(ListenerId id);
  void RemoveAllListeners();
  int ListenerCount() const { return static_cast<int>(m_listeners.size()); }
  // Calls each listener; a throwing one is logged and the rest still run.
  void Invoke() const;

 private:
  struct Entry {
    ListenerId id;
    std::function<void()> fn;
  };
  std::vector<Entry> m_listeners;
  ListenerId m_next = 1;
};

// Pointer handlers are virtual so that buttons with their own press looks can extend them.
class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerExitHandler {
  HOST_CLASS(Button, Behaviour, "HostEngine.UI.Button")

 public:
  bool interactable = true;
  ButtonClickedEvent onClick;

  // A pointer click: runs the listeners when the button is active, enabled, interactable and
  // its canvas groups allow interaction. Returns whether it clicked.
  bool Press();
  bool IsInteractable() const;
  // Held down by a pointer that has not left it yet: the pressed look.
  bool IsPressed() const { return m_pressed; }

  void OnPointerDown(const std::shared_ptr<PointerEventData>& e) override;
  void OnPointerUp(const std::shared_ptr<PointerEventData>& e) override;
  // Clicks with the left button.
  void OnPointerClick(const std::shared_ptr<PointerEventData>& e) override;
  void OnPointerExit(const std::shared_ptr<PointerEventData>& e) override;
  static void DeclareFields(FieldBuilder<Button>& f);

 private:
  bool m_pressed = false;
};

}  // namespace host
