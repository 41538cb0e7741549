// The framework event service.
#include "core/runtime/EventComponent.h"

#include "core/Log.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/QuarnFrameworkException.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::QuarnFrameworkEntry;
using QuarnFramework::Event::IEventManager;

std::map<int, std::map<QuarnFramework::HandlerIdentity, int>>& EventComponent::FirstDic() {
  static std::map<int, std::map<QuarnFramework::HandlerIdentity, int>> firstDic;
  return firstDic;
}

IEventManager& EventComponent::Module() {
  auto module = QuarnFrameworkEntry::GetModule<IEventManager>();
  if (!module) throw QuarnFramework::QuarnFrameworkException("Event manager is invalid.");
  return *module;
}

void EventComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  m_EventManager = QuarnFrameworkEntry::GetModule<IEventManager>();
  if (!m_EventManager) QuarnFramework::Log::Fatal("Event manager is invalid.");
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
