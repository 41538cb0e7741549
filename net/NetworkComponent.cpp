// Module notices to queued framework events.
#include "net/NetworkComponent.h"

#include "core/QuarnFrameworkEntry.h"
#include "core/ReferencePool.h"
#include "net/NetworkComponentEventArgs.h"
#include "net/NetworkHost.h"
#include "net/NetworkLog.h"
#include "net/NetworkManager.h"

namespace HostQuarnFramework::Runtime {

namespace QN = QuarnFramework::Network;
using KVL::Network::NetworkHost;

namespace {

// Runs on the thread that raised the notice: build the event there, queue it for the main one.
template <class Runtime, class Module>
auto Forwarder(const NetworkComponent* self) {
  return [self](QN::INetworkManager*, const Module& e) {
    auto args = QuarnFramework::ReferencePool::Acquire<Runtime>();
    args->Fill(e);
    auto& fire = NetworkHost::Get().FireEvent;
    // The sender names the component without owning it.
    QuarnFramework::Sender sender(std::shared_ptr<void>(), const_cast<NetworkComponent*>(self));
    if (fire) fire(std::move(sender), std::move(args));
  };
}

}  // namespace

namespace {
std::shared_ptr<QN::INetworkManager> FetchModule() {
  QN::NetworkManager::Register();
  return QuarnFramework::QuarnFrameworkEntry::GetModule<QN::INetworkManager>();
}
}  // namespace

NetworkComponent::NetworkComponent() : NetworkComponent(FetchModule()) {}

NetworkComponent::NetworkComponent(std::shared_ptr<QN::INetworkManager> manager)
    : m_NetworkManager(std::move(manager)) {
  if (!m_NetworkManager) {
    KVL::Network::NetworkLog::Error("Network manager is invalid.");
    return;
  }
  auto& m = *m_NetworkManager;
  m_tokens = {
      m.AddNetworkConnected(
          Forwarder<NetworkConnectedEventArgs, QN::NetworkConnectedEventArgs>(this)),
      m.AddNetworkClosed(Forwarder<NetworkClosedEventArgs, QN::NetworkClosedEventArgs>(this)),
      m.AddNetworkSendPacket(
          Forwarder<NetworkSendPacketEventArgs, QN::NetworkSendPacketEventArgs>(this)),
      m.AddNetworkMissHeartBeat(
          Forwarder<NetworkMissHeartBeatEventArgs, QN::NetworkMissHeartBeatEventArgs>(this)),
      m.AddNetworkError(Forwarder<NetworkErrorEventArgs, QN::NetworkErrorEventArgs>(this)),
      m.AddNetworkCustomError(
          Forwarder<NetworkCustomErrorEventArgs, QN::NetworkCustomErrorEventArgs>(this)),
  };
}

NetworkComponent::~NetworkComponent() {
  if (!m_NetworkManager || m_tokens.size() != 6) return;
  auto& m = *m_NetworkManager;
  m.RemoveNetworkConnected(m_tokens[0]);
  m.RemoveNetworkClosed(m_tokens[1]);
  m.RemoveNetworkSendPacket(m_tokens[2]);
  m.RemoveNetworkMissHeartBeat(m_tokens[3]);
  m.RemoveNetworkError(m_tokens[4]);
  m.RemoveNetworkCustomError(m_tokens[5]);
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
