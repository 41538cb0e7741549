// Listener lists of the UI's events. Listeners run in the order added; one added or removed
// while the event runs takes effect from the next run, and a throwing listener is logged while
// the rest still run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace host {

namespace detail {
void LogListenerFailure(const char* what);
}  // namespace detail

class UiEventBase {
 public:
  using ListenerId = uint64_t;
  UiEventBase() = default;
  UiEventBase(const UiEventBase&) = default;
  UiEventBase& operator=(const UiEventBase&) = default;
  virtual ~UiEventBase() = default;

  virtual void RemoveAllListeners() = 0;
  virtual int ListenerCount() const = 0;
};

template <class... A>
class UiEvent : public UiEventBase {
 public:
  using Listener = std::function<void(A...)>;

  // An empty function adds nothing and gives id 0.
  ListenerId AddListener(Listener fn) {
    if (!fn) return 0;
    m_listeners.emplace_back(m_next, std::move(fn));
    return m_next++;
  }
  bool RemoveListener(ListenerId id) {
    return std::erase_if(m_listeners, [id](const auto& e) { return e.first == id; }) > 0;
  }
  // Removes every listener the test picks (a caller that wraps its own callables in the
  // listeners recognises them this way); gives how many went.
  template <class Match>
  int RemoveListenersWhere(Match&& match) {
    return static_cast<int>(
        std::erase_if(m_listeners, [&match](const auto& e) { return match(e.second); }));
  }
  void RemoveAllListeners() override { m_listeners.clear(); }
  int ListenerCount() const override { return static_cast<int>(m_listeners.size()); }

  void Invoke(A... a) const {
    auto listeners = m_listeners;  // listeners may change the list while running
    for (const auto& [id, fn] : listeners) {
      (void)id;
      try {
        fn(a...);
      } catch (const std::exception& e) {
        detail::LogListenerFailure(e.what());
      } catch (...) {
        detail::LogListenerFailure("unknown exception");
      }
    }
  }

 private:
  std::vector<std::pair<ListenerId, Listener>> m_listeners;
  ListenerId m_next = 1;
};

// The kinds scripts name: no argument, a text, a number.
using UiAction = UiEvent<>;
using UiTextEvent = UiEvent<const std::string&>;
using UiFloatEvent = UiEvent<float>;

}  // namespace host
