// The framework event service.
#include "core/runtime/EventComponent.h"

#include <mutex>

#include "core/Log.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/QuarnFrameworkException.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::QuarnFrameworkEntry;
using QuarnFramework::Event::IEventManager;

// Passes subscriptions and events on to the event module and keeps two pieces of shared static
// state beside it: the record of first subscriptions and a mutex-guarded weak pointer to a module.
// Awake fetches the module and publishes it as the any-thread target, so the instance methods that
// use m_EventManager need Awake to have run. FireFromAnyThread reads only that target, while the
// static module calls look the module up again each time.
std::map<int, std::map<QuarnFramework::HandlerIdentity, int>>& EventComponent::FirstDic() {
  static std::map<int, std::map<QuarnFramework::HandlerIdentity, int>> firstDic;
  return firstDic;
}

IEventManager& EventComponent::Module() {
  auto module = QuarnFrameworkEntry::GetModule<IEventManager>();
  if (!module) throw QuarnFramework::QuarnFrameworkException("Event manager is invalid.");
  return *module;
}

namespace {

struct AnyThreadTarget {
  std::mutex lock;
  // Weak, so the target does not keep the module alive once its owners let go.
  std::weak_ptr<IEventManager> module;
};

AnyThreadTarget& Target() {
  static AnyThreadTarget target;
  return target;
}

}  // namespace

void EventComponent::SetAnyThreadTarget(const std::shared_ptr<IEventManager>& module) {
  auto& t = Target();
  std::lock_guard lock(t.lock);
  t.module = module;
}

void EventComponent::FireFromAnyThread(QuarnFramework::Sender sender,
                                       std::shared_ptr<QuarnFramework::Event::QuarnEventArgs> e) {
  std::shared_ptr<IEventManager> module;
  {
    auto& t = Target();
    std::lock_guard lock(t.lock);
    // The lock covers only this copy, so Fire runs outside it and a thread that is firing does not
    // hold up Awake or OnDestroy.
    module = t.module.lock();
  }
  // The module's queue is locked; holding it here keeps it alive through a shutdown meanwhile.
  if (module) module->Fire(std::move(sender), std::move(e));
}

void EventComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  m_EventManager = QuarnFrameworkEntry::GetModule<IEventManager>();
  if (!m_EventManager) QuarnFramework::Log::Fatal("Event manager is invalid.");
  SetAnyThreadTarget(m_EventManager);
}

void EventComponent::OnDestroy() {
  {
    auto& t = Target();
    std::lock_guard lock(t.lock);
    // Clears the target only while it still names this component's module; another component's
    // Awake may have published a different one since.
    if (t.module.lock() == m_EventManager) t.module.reset();
  }
  QuarnFrameworkComponent::OnDestroy();
}

int EventComponent::Count() const {
  return m_EventManager->Count();
}

bool EventComponent::Check(int id, const Handler& handler) const {
  return m_EventManager->Check(id, handler);
}

void EventComponent::SubscribeThroughModule(int id, const Handler& handler) {
  if (!handler) throw QuarnFramework::QuarnFrameworkException("Event handler is null.");
  IEventManager& module = Module();
  auto& first = FirstDic()[id];
  // A known handler is taken off before it is added again. Subscribing one handler twice to id 5
  // reaches the module as Subscribe, Unsubscribe, Subscribe, which leaves one subscription.
  if (first.count(handler.Identity()))
    module.Unsubscribe(id, handler);
  else
    first.emplace(handler.Identity(), id);
  module.Subscribe(id, handler);
}

void EventComponent::UnsubscribeThroughModule(int id, const Handler& handler) {
  Module().Unsubscribe(id, handler);
}

void EventComponent::Subscribe(int id, const Handler& handler) {
  SubscribeThroughModule(id, handler);
}

void EventComponent::Unsubscribe(int id, const Handler& handler) {
  m_EventManager->Unsubscribe(id, handler);
}

void EventComponent::Fire(QuarnFramework::Sender sender,
                          std::shared_ptr<QuarnFramework::Event::QuarnEventArgs> e) {
  m_EventManager->Fire(std::move(sender), std::move(e));
}

void EventComponent::FireNow(const QuarnFramework::Sender& sender,
                             const std::shared_ptr<QuarnFramework::Event::QuarnEventArgs>& e) {
  m_EventManager->FireNow(sender, e);
}

}  // namespace HostQuarnFramework::Runtime
