// Base of every engine-side framework component: registers itself with GameEntry when
// created, and takes back the event subscriptions it made when destroyed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/IEventManager.h"
#include "host/object/ScriptComponent.h"

namespace HostQuarnFramework::Runtime {

class QuarnFrameworkComponent : public host::ScriptComponent {
  HOST_CLASS(QuarnFrameworkComponent, host::ScriptComponent,
             "HostQuarnFramework.Runtime.QuarnFrameworkComponent")

 public:
  ~QuarnFrameworkComponent() override;

  // Subscribes through the event component's replacing rule and remembers the subscription,
  // so that a destroyed component leaves no handler behind in the event module.
  void SubscribeOwnedEvent(int id, const QuarnFramework::Event::QuarnEventHandler& handler);
  void UnsubscribeOwnedEvent(int id, const QuarnFramework::Event::QuarnEventHandler& handler);

 protected:
  // The creation hook: registers with GameEntry. Derived components call it first.
  void Awake() override;
  // Unsubscribes the owned event handlers and leaves GameEntry.
  void OnDestroy() override;

 private:
  std::vector<std::pair<int, QuarnFramework::Event::QuarnEventHandler>> m_ownedSubscriptions;
};

}  // namespace HostQuarnFramework::Runtime
