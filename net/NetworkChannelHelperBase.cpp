// The shared part of the channel helpers.
#include "net/NetworkChannelHelperBase.h"

#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "net/ByteBuffer.h"
#include "net/NetworkComponent.h"
#include "net/NetworkComponentEventArgs.h"
#include "net/NetworkHost.h"
#include "net/PacketBody.h"
#include "net/PacketHandler.h"
#include "net/PacketHeader.h"

namespace KVL::Network {

namespace QN = QuarnFramework::Network;
namespace RT = HostQuarnFramework::Runtime;

// Links one named channel to one script module. CreateChannel asks the network component for a
// channel with this object as its helper, and Initialize keeps that channel weakly, sets up its
// heartbeat and subscribes to three network events. Sends, connects and closes go through the weak
// reference, so they do nothing before Initialize or after the channel is gone. Events come back
// through the three On handlers, which drop those of other channels by name and pass the rest to
// the host's CallMethod hook.
void NetworkChannelHelperBase::CreateChannel(
    const std::shared_ptr<NetworkChannelHelperBase>& self) {
  auto network = RT::GameEntry::GetComponent<RT::NetworkComponent>();
  if (network) network->CreateNetworkChannel(m_channelName, self);
}

void NetworkChannelHelperBase::Initialize(const std::shared_ptr<QN::INetworkChannel>& channel) {
  m_NetworkChannel = channel;
  // A null channel still replaces the old reference above, but sets no handler and subscribes to
  // nothing.
  if (!channel) return;
  channel->RegisterHandler(std::make_shared<PacketHandler>(NetworkChannelId()));
  channel->SetHeartBeatInterval(m_heartBeatInterval);
  // The flag can only switch the reset off; when it is false the channel keeps its own setting.
  if (m_setResetFlag) channel->SetResetHeartBeatElapseSecondsWhenReceivePacket(false);
  // Through the event module itself by default: the helper outlives every event component.
  std::function<void(int, const QuarnFramework::Event::QuarnEventHandler&)> subscribe =
      NetworkHost::Get().SubscribeEvent;
  if (!subscribe) subscribe = &RT::EventComponent::SubscribeThroughModule;
  using Handler = QuarnFramework::Event::QuarnEventHandler;
  using Self = NetworkChannelHelperBase;
  // These subscriptions are by event id, not by channel, so each handler has to compare the
  // channel name itself.
  subscribe(RT::NetworkConnectedEventArgs::EventId,
            Handler::Bind(this, &Self::OnNetConnectedEvent));
  subscribe(RT::NetworkErrorEventArgs::EventId, Handler::Bind(this, &Self::OnNetErrorEvent));
  subscribe(RT::NetworkClosedEventArgs::EventId, Handler::Bind(this, &Self::OnNetCloseEvent));
}

std::vector<uint8_t> NetworkChannelHelperBase::Serialize(const std::any&) {
  return std::vector<uint8_t>(256, 0);
}

std::shared_ptr<QN::IPacketHeader> NetworkChannelHelperBase::DeserializePacketHeader(
    std::span<const uint8_t> source, std::any& customErrorData) {
  // The receive path reports a custom error whenever this holds a value, so it has to leave here
  // empty.
  customErrorData.reset();
  return PacketHeader::Decode(source);
}

std::shared_ptr<QN::IPacketBody> NetworkChannelHelperBase::DeserializePacket(
    std::span<const uint8_t> source, std::any& customErrorData) {
  customErrorData.reset();
  // The body gets its own copy of the bytes, because the span only borrows the caller's buffer.
  return std::make_shared<PacketBody>(std::vector<uint8_t>(source.begin(), source.end()));
}

void NetworkChannelHelperBase::Close() {
  if (auto c = Channel()) c->Close();
}

bool NetworkChannelHelperBase::IsConnected() const {
  // One lock serves both the test and the call, so the channel cannot vanish between them.
  auto c = Channel();
  return c && c->Connected();
}

// The first field counts header and body together: a 10-byte body gives 34, and the receiving side
// subtracts the header length to get 10 back. The field widths 4+4+2+2+4+4+4 add up to
// HEADER_LENGTH and must stay in step with the offsets the receive path reads. The id keeps only
// its low 16 bits, so 65541 would go out as 5.
std::vector<uint8_t> NetworkChannelHelperBase::Frame(int msgID, std::span<const uint8_t> body) {
  ByteBuffer w;
  w.WriteUInt(static_cast<uint32_t>(body.size() + HEADER_LENGTH));
  w.WriteUInt(PacketHeader::kMagic);
  w.WriteUShort(0);
  w.WriteUShort(static_cast<uint16_t>(msgID));
  w.WriteUInt(0);
  w.WriteUInt(0);
  w.WriteUInt(0);
  w.WriteBytes(body);
  auto bytes = w.ToBytes();
  w.Close();
  return bytes;
}

void NetworkChannelHelperBase::SendFramed(int msgID, std::span<const uint8_t> body) {
  if (auto c = Channel()) c->Send(Frame(msgID, body));
}

void NetworkChannelHelperBase::ConnectTo(const host::IpAddress& address, int port) {
  if (auto c = Channel()) c->Connect(address, port);
}

void NetworkChannelHelperBase::OnNetConnectedEvent(const QuarnFramework::Sender&,
                                                   const QuarnFramework::Event::QuarnEventArgs& e) {
  auto* args = dynamic_cast<const RT::NetworkConnectedEventArgs*>(&e);
  if (!args || !args->NetworkChannel || args->NetworkChannel->Name() != m_channelName) return;
  // A connect that was closed again before its notice came round is not news for the scripts.
  if (!args->NetworkChannel->Connected()) return;
  if (auto& call = NetworkHost::Get().CallMethod) call(m_scriptModule, "OnConnected", {});
}

void NetworkChannelHelperBase::OnNetErrorEvent(const QuarnFramework::Sender&,
                                               const QuarnFramework::Event::QuarnEventArgs& e) {
  auto* args = dynamic_cast<const RT::NetworkErrorEventArgs*>(&e);
  if (!args || !args->NetworkChannel || args->NetworkChannel->Name() != m_channelName) return;
  // Comes before the hook test, so a derived helper can log the error even when no script host is
  // set.
  LogNetError(args->ErrorCode);
  if (auto& call = NetworkHost::Get().CallMethod)
    call(m_scriptModule, "OnNetError", {static_cast<int>(args->ErrorCode)});
}

void NetworkChannelHelperBase::OnNetCloseEvent(const QuarnFramework::Sender&,
                                               const QuarnFramework::Event::QuarnEventArgs& e) {
  auto* args = dynamic_cast<const RT::NetworkClosedEventArgs*>(&e);
  if (!args || !args->NetworkChannel || args->NetworkChannel->Name() != m_channelName) return;
  if (auto& call = NetworkHost::Get().CallMethod) call(m_scriptModule, "OnNetClose", {});
}

}  // namespace KVL::Network
