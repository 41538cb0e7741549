// The framework event service: subscriptions that replace instead of failing, events fired
// from any thread and dispatched on the main thread in the event module's update.
#pragma once

#include <map>
#include <memory>

#include "core/IEventManager.h"
#include "core/runtime/QuarnFrameworkComponent.h"

namespace HostQuarnFramework::Runtime {

class EventComponent : public QuarnFrameworkComponent {
  HOST_CLASS(EventComponent, QuarnFrameworkComponent, "HostQuarnFramework.Runtime.EventComponent")

 public:
  using Handler = QuarnFramework::Event::QuarnEventHandler;

  // Queued events.
  int Count() const;
  bool Check(int id, const Handler& handler) const;
  // Subscribing a handler again replaces its earlier subscription.
  void Subscribe(int id, const Handler& handler);
  void Unsubscribe(int id, const Handler& handler);
  // Queued; safe from any thread; dispatched in the next event-module update.
  void Fire(QuarnFramework::Sender sender,
            std::shared_ptr<QuarnFramework::Event::QuarnEventArgs> e);
  // Dispatched at once; main thread only.
  void FireNow(const QuarnFramework::Sender& sender,
               const std::shared_ptr<QuarnFramework::Event::QuarnEventArgs>& e);

  // Queues on the event module of the newest live component without the framework's component
  // list, which only the main thread may walk: for socket threads. Dropped when there is none.
  static void FireFromAnyThread(QuarnFramework::Sender sender,
                                std::shared_ptr<QuarnFramework::Event::QuarnEventArgs> e);

  // The same rules straight on the event module, for owners that outlive this component.
  static void SubscribeThroughModule(int id, const Handler& handler);
  static void UnsubscribeThroughModule(int id, const Handler& handler);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static QuarnFramework::Event::IEventManager& Module();
  // First subscriptions, per event id and handler; shared by all instances, never emptied.
  static std::map<int, std::map<QuarnFramework::HandlerIdentity, int>>& FirstDic();
  static void SetAnyThreadTarget(const std::shared_ptr<QuarnFramework::Event::IEventManager>& m);

  std::shared_ptr<QuarnFramework::Event::IEventManager> m_EventManager;
};

}  // namespace HostQuarnFramework::Runtime
