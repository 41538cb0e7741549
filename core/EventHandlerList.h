// The subscribers of one module notification, called in order of subscription.
#pragma once

#include <algorithm>
#include <vector>

#include "core/EventHandler.h"

namespace QuarnFramework {

template <class T>
class EventHandlerList {
 public:
  void Add(const EventHandler<T>& handler) {
    if (handler) m_handlers.push_back(handler);
  }
  void Remove(const EventHandler<T>& handler) {
    auto it = std::find(m_handlers.begin(), m_handlers.end(), handler);
    if (it != m_handlers.end()) m_handlers.erase(it);
  }
  bool Empty() const { return m_handlers.empty(); }
  // A copy is walked, so a handler may unsubscribe itself.
  void operator()(const Sender& sender, const T& e) const {
    std::vector<EventHandler<T>> handlers = m_handlers;
    for (const auto& handler : handlers) handler(sender, e);
  }

 private:
  std::vector<EventHandler<T>> m_handlers;
};

}  // namespace QuarnFramework
