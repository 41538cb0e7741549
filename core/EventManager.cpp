// The event module forwards to its pool; its update drains the queue.
#include "core/EventManager.h"

namespace QuarnFramework::Event {

// Fixes the policy of the event module, after which every call goes to the one pool. The two flags
// combine to 3: an event without handlers passes silently and an id may have several handlers, but
// subscribing an equal handler twice throws.
EventManager::EventManager()
    : m_EventPool(EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler) {}

void EventManager::Update(float elapseSeconds, float realElapseSeconds) {
  m_EventPool.Update(elapseSeconds, realElapseSeconds);
}
void EventManager::Shutdown() {
  m_EventPool.Shutdown();
}
int EventManager::Count() const {
  return m_EventPool.Count();
}
bool EventManager::Check(int id, const QuarnEventHandler& handler) const {
  return m_EventPool.Check(id, handler);
}
// Moves both pointers on, since the queue must share ownership until Update; FireNow can pass
// references because dispatch ends before it returns.
void EventManager::Fire(Sender sender, std::shared_ptr<QuarnEventArgs> e) {
  m_EventPool.Fire(std::move(sender), std::move(e));
}
void EventManager::FireNow(const Sender& sender, const std::shared_ptr<QuarnEventArgs>& e) {
  m_EventPool.FireNow(sender, e);
}
void EventManager::Subscribe(int id, const QuarnEventHandler& handler) {
  m_EventPool.Subscribe(id, handler);
}
void EventManager::Unsubscribe(int id, const QuarnEventHandler& handler) {
  m_EventPool.Unsubscribe(id, handler);
}

}  // namespace QuarnFramework::Event
