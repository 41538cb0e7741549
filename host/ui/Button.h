// Buttons and their click listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/object/Component.h"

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

class Button final : public Behaviour {
  KVL_HOST_TYPE("HostEngine.UI.Button")

 public:
  bool interactable = true;
  ButtonClickedEvent onClick;

  // A pointer click: runs the listeners when the button is active, enabled, interactable and
  // its canvas groups allow interaction. Returns whether it clicked.
  bool Press();
  bool IsInteractable() const;
  static void DeclareFields(FieldBuilder<Button>& f);
};

}  // namespace host
