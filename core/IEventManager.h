// The event module's interface.
#pragma once

#include <memory>

#include "core/EventArgs.h"
#include "core/EventHandler.h"

namespace QuarnFramework::Event {

using QuarnEventHandler = EventHandler<QuarnEventArgs>;

// Declares how handlers are tied to integer event ids and how events are sent to them. Fire takes
// its own share of the event arguments, while FireNow and the subscription calls only borrow what
// they are given.
class IEventManager {
 public:
  using InterfaceType = IEventManager;
  virtual ~IEventManager() = default;
  virtual int Count() const = 0;
  virtual bool Check(int id, const QuarnEventHandler& handler) const = 0;
  virtual void Fire(Sender sender, std::shared_ptr<QuarnEventArgs> e) = 0;
  virtual void FireNow(const Sender& sender, const std::shared_ptr<QuarnEventArgs>& e) = 0;
  virtual void Subscribe(int id, const QuarnEventHandler& handler) = 0;
  virtual void Unsubscribe(int id, const QuarnEventHandler& handler) = 0;
};

}  // namespace QuarnFramework::Event
