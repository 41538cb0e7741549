// Module notices to queued framework events.
#include "net/NetworkComponent.h"

#include "core/Log.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/ReferencePool.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "net/NetworkComponentEventArgs.h"
#include "net/NetworkHost.h"
#include "net/NetworkManager.h"

namespace HostQuarnFramework::Runtime {

namespace QN = QuarnFramework::Network;

// Turns the network module's notices into runtime events and passes channel requests on to the
// module. Awake must find the module and subscribe first; Start then supplies the event component
// that Forward queues into. Until Start has run, Forward drops notices unless the host has set its
// FireEvent hook. OnDestroy and this destructor both unsubscribe, and the second call finds no
// tokens left.
NetworkComponent::~NetworkComponent() {
  Unsubscribe();
}

void NetworkComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  QN::NetworkManager::Register();
  m_NetworkManager = QuarnFramework::QuarnFrameworkEntry::GetModule<QN::INetworkManager>();
  // Without a module nothing is subscribed, and the look-ups below answer with zero, false, null
  // or an empty list.
  if (!m_NetworkManager) {
    QuarnFramework::Log::Fatal("Network manager is invalid.");
    return;
  }
  auto& m = *m_NetworkManager;
  // The handlers hold the component weakly: a notice racing with its destruction finds nothing.
  std::weak_ptr<NetworkComponent> weak = SharedAs<NetworkComponent>();
  // Makes one handler per pair of types: the module's argument type goes in, and Forward builds
  // the matching runtime event. The sending manager is ignored.
  auto forward = [weak]<class Runtime, class Module>() {
    return [weak](QN::INetworkManager*, const Module& e) {
      if (auto self = weak.lock()) self->Forward<Runtime>(e);
    };
  };
  // Braced initialisers run from left to right, so the tokens lie in the order written.
  // Unsubscribe picks them by index, so a change of order here needs the same change there.
  m_tokens = {
      m.AddNetworkConnected(
          forward.operator()<NetworkConnectedEventArgs, QN::NetworkConnectedEventArgs>()),
      m.AddNetworkClosed(forward.operator()<NetworkClosedEventArgs, QN::NetworkClosedEventArgs>()),
      m.AddNetworkSendPacket(
          forward.operator()<NetworkSendPacketEventArgs, QN::NetworkSendPacketEventArgs>()),
      m.AddNetworkMissHeartBeat(
          forward.operator()<NetworkMissHeartBeatEventArgs, QN::NetworkMissHeartBeatEventArgs>()),
      m.AddNetworkError(forward.operator()<NetworkErrorEventArgs, QN::NetworkErrorEventArgs>()),
      m.AddNetworkCustomError(
          forward.operator()<NetworkCustomErrorEventArgs, QN::NetworkCustomErrorEventArgs>()),
  };
}

void NetworkComponent::Start() {
  auto events = GameEntry::GetComponent<EventComponent>();
  if (!events) QuarnFramework::Log::Fatal("Event component is invalid.");
  // The look-up is done before the lock is taken, so the lock covers only the hand-over that
  // Forward may be reading at the same moment.
  std::lock_guard lock(m_eventLock);
  m_EventComponent = std::move(events);
}

void NetworkComponent::OnDestroy() {
  // Subscriptions go first, then the event component. A Forward already under way holds its own
  // reference to that component and can still finish.
  Unsubscribe();
  {
    std::lock_guard lock(m_eventLock);
    m_EventComponent.reset();
  }
  QuarnFrameworkComponent::OnDestroy();
}

void NetworkComponent::Unsubscribe() {
  // Anything but six tokens means that Awake never subscribed or that the tokens were already
  // cleared, so a repeated call does nothing.
  if (!m_NetworkManager || m_tokens.size() != 6) return;
  auto& m = *m_NetworkManager;
  m.RemoveNetworkConnected(m_tokens[0]);
  m.RemoveNetworkClosed(m_tokens[1]);
  m.RemoveNetworkSendPacket(m_tokens[2]);
  m.RemoveNetworkMissHeartBeat(m_tokens[3]);
  m.RemoveNetworkError(m_tokens[4]);
  m.RemoveNetworkCustomError(m_tokens[5]);
  m_tokens.clear();
}

// Runs on the thread that raised the notice: build the event there, queue it for the main one.
template <class Runtime, class Module>
void NetworkComponent::Forward(const Module& e) {
  std::shared_ptr<EventComponent> events;
  {
    // Only the pointer is copied under the lock. Firing happens outside it, so event code never
    // runs with m_eventLock held, and the copy keeps the component alive meanwhile.
    std::lock_guard lock(m_eventLock);
    events = m_EventComponent;
  }
  auto& fire = KVL::Network::NetworkHost::Get().FireEvent;
  if (!events && !fire) return;  // before the first frame there is nobody to queue for
  // Acquired only after the test above, so no event object is taken from the pool for a notice
  // nobody receives.
  auto args = QuarnFramework::ReferencePool::Acquire<Runtime>();
  args->Fill(e);
  // The host's hook takes the place of the event component when both are there; an event never
  // goes to both.
  if (fire)
    fire(SharedAs<NetworkComponent>(), std::move(args));
  else
    events->Fire(SharedAs<NetworkComponent>(), std::move(args));
}

int NetworkComponent::NetworkChannelCount() const {
  return m_NetworkManager ? m_NetworkManager->NetworkChannelCount() : 0;
}

bool NetworkComponent::HasNetworkChannel(const std::string& name) const {
  return m_NetworkManager && m_NetworkManager->HasNetworkChannel(name);
}

std::shared_ptr<QN::INetworkChannel> NetworkComponent::GetNetworkChannel(
    const std::string& name) const {
  return m_NetworkManager ? m_NetworkManager->GetNetworkChannel(name) : nullptr;
}

std::vector<std::shared_ptr<QN::INetworkChannel>> NetworkComponent::GetAllNetworkChannels() const {
  if (!m_NetworkManager) return {};
  return m_NetworkManager->GetAllNetworkChannels();
}

std::shared_ptr<QN::INetworkChannel> NetworkComponent::CreateNetworkChannel(
    const std::string& name, const std::shared_ptr<QN::INetworkChannelHelper>& helper) {
  if (!m_NetworkManager) return nullptr;
  return m_NetworkManager->CreateNetworkChannel(name, helper);
}

bool NetworkComponent::DestroyNetworkChannel(const std::string& name) {
  return m_NetworkManager && m_NetworkManager->DestroyNetworkChannel(name);
}

}  // namespace HostQuarnFramework::Runtime
