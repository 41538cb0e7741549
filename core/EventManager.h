// The event module: one pool that drops unhandled events and allows several handlers per id.
#pragma once

#include "core/EventPool.h"
#include "core/IEventManager.h"
#include "core/QuarnFrameworkModule.h"

namespace QuarnFramework::Event {

// Joins the module life cycle and the event interface around a single pool, so events queued by
// Fire wait there until Update runs, while FireNow calls the handlers before it returns.
class EventManager final : public QuarnFrameworkModule, public IEventManager {
 public:
  EventManager();

  // Higher than the download module's 80, so the two never tie when compared.
  int Priority() const override { return 100; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  int Count() const override;
  bool Check(int id, const QuarnEventHandler& handler) const override;
  void Fire(Sender sender, std::shared_ptr<QuarnEventArgs> e) override;
  void FireNow(const Sender& sender, const std::shared_ptr<QuarnEventArgs>& e) override;
  void Subscribe(int id, const QuarnEventHandler& handler) override;
  void Unsubscribe(int id, const QuarnEventHandler& handler) override;

 private:
  // Holds all the state; this class adds none of its own.
  EventPool<QuarnEventArgs> m_EventPool;
};

}  // namespace QuarnFramework::Event
