// Generic event pool: handlers per event id and a queue of fired events drained by Update.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/EventHandler.h"
#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework {

// Maps event ids to handler lists and delivers events either at once or from a queue emptied by
// Update. The mode flags decide whether missing, multiple or duplicate handlers are errors.
// Handler lists are never edited in place: a change installs a new list, so a dispatch in progress
// keeps walking its old one. Only the queue has a mutex, so subscribing and dispatching belong on
// one thread.
enum class EventPoolMode : int {
  Default = 0,
  AllowNoHandler = 1,
  AllowMultiHandler = 2,
  AllowDuplicateHandler = 4,
};
// A scoped enum has no built-in bitwise operators; this makes 1 | 2 into 3, a value with no name
// of its own.
constexpr EventPoolMode operator|(EventPoolMode a, EventPoolMode b) {
  return static_cast<EventPoolMode>(static_cast<int>(a) | static_cast<int>(b));
}
// Testing for Default always gives false, because its value is 0.
constexpr bool HasFlag(EventPoolMode mode, EventPoolMode flag) {
  return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

template <class T>
class EventPool {
 public:
  using Handler = EventHandler<T>;

  explicit EventPool(EventPoolMode mode) : m_EventPoolMode(mode) {}

  // Queued events.
  int Count() const {
    std::lock_guard lock(m_queueMutex);
    return static_cast<int>(m_Events.size());
  }

  // Dispatches queued events in firing order, including those fired while draining.
  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    for (;;) {
      std::pair<Sender, std::shared_ptr<T>> next;
      {
        // The lock covers only the removal from the queue. Were it held during HandleEvent, a
        // handler calling Fire would lock the same non-recursive mutex again.
        std::lock_guard lock(m_queueMutex);
        if (m_Events.empty()) return;
        next = std::move(m_Events.front());
        m_Events.pop_front();
      }
      // The pointer is never null, as Fire rejects null events. The event has already left the
      // queue, so if a handler throws, it is not retried and the later ones stay queued.
      HandleEvent(next.first, *next.second);
    }
  }

  void Shutdown() {
    Clear();
    m_EventHandlers.clear();
  }

  // Drops the queued events.
  void Clear() {
    std::lock_guard lock(m_queueMutex);
    m_Events.clear();
  }

  bool Check(int id, const Handler& handler) const {
    if (!handler) throw QuarnFrameworkException("Event handler is null.");
    auto it = m_EventHandlers.find(id);
    if (it == m_EventHandlers.end() || !it->second) return false;
    for (const auto& h : *it->second)
      if (h == handler) return true;
    return false;
  }

  void Subscribe(int id, const Handler& handler) {
    if (!handler) throw QuarnFrameworkException("Event handler is null.");
    // Creates a null entry for a new id, which the next test treats like a list emptied by
    // Unsubscribe.
    auto& entry = m_EventHandlers[id];
    if (!entry || entry->empty()) {
      entry = std::make_shared<const std::vector<Handler>>(1, handler);
      return;
    }
    if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowMultiHandler))
      throw QuarnFrameworkException(
          Utility::Text::Format("Event '{0}' not allow multi hander.", id));
    // Equality is by identity, so the same lambda wrapped twice from bare functions counts as two
    // different handlers and passes.
    if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowDuplicateHandler) && Check(id, handler))
      throw QuarnFrameworkException(
          Utility::Text::Format("Event '{0}' not allow duplicate handler.", id));
    // Copying leaves the list held by a running dispatch untouched.
    auto next = std::make_shared<std::vector<Handler>>(*entry);
    next->push_back(handler);
    entry = std::move(next);
  }

  // Removes the last subscription equal to handler; an emptied entry stays.
  void Unsubscribe(int id, const Handler& handler) {
    if (!handler) throw QuarnFrameworkException("Event handler is null.");
    auto it = m_EventHandlers.find(id);
    if (it == m_EventHandlers.end() || !it->second) return;
    const auto& current = *it->second;
    // Testing before decrementing keeps the unsigned index from wrapping: with two handlers it
    // visits 1, then 0, and stops.
    for (size_t i = current.size(); i-- > 0;) {
      if (current[i] == handler) {
        auto next = std::make_shared<std::vector<Handler>>(current);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        // May free the old list that current refers to, so nothing may read current after this;
        // the return ensures that.
        it->second = std::move(next);
        return;
      }
    }
  }

  // Queues the event; safe from any thread. Nothing runs until the next Update.
  void Fire(Sender sender, std::shared_ptr<T> e) {
    if (!e) throw QuarnFrameworkException("Event is invalid.");
    std::lock_guard lock(m_queueMutex);
    m_Events.emplace_back(std::move(sender), std::move(e));
  }

  // Dispatches at once, on the calling (main) thread.
  void FireNow(const Sender& sender, const std::shared_ptr<T>& e) {
    if (!e) throw QuarnFrameworkException("Event is invalid.");
    HandleEvent(sender, *e);
  }

 private:
  void HandleEvent(const Sender& sender, const T& e) {
    int id = e.Id();
    auto it = m_EventHandlers.find(id);
    if (it != m_EventHandlers.end() && it->second && !it->second->empty()) {
      // The snapshot keeps the list alive while handlers subscribe or unsubscribe.
      std::shared_ptr<const std::vector<Handler>> handlers = it->second;
      // A handler added during this loop first runs for the next event, and one removed during it
      // still gets this event.
      for (const auto& h : *handlers) h(sender, e);
      return;
    }
    // Reached when the id is unknown or its list is empty.
    if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowNoHandler))
      throw QuarnFrameworkException(Utility::Text::Format("Event '{0}' not allow no handler.", id));
  }

  std::map<int, std::shared_ptr<const std::vector<Handler>>> m_EventHandlers;
  mutable std::mutex m_queueMutex;
  std::deque<std::pair<Sender, std::shared_ptr<T>>> m_Events;
  const EventPoolMode m_EventPoolMode;
};

}  // namespace QuarnFramework
