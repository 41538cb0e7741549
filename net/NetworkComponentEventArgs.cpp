// Fill and Clear of the network framework events.
#include "net/NetworkComponentEventArgs.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::EventIdOf;

// Carries the data of the six network notices from the module's argument types into the runtime's
// event types. NetworkComponent::Forward acquires an event from the pool, calls Fill and then
// queues it, while Clear puts the fields back to their empty state. Each EventId is derived from
// its own type and is the key that handlers subscribe with.
const int NetworkConnectedEventArgs::EventId = EventIdOf<NetworkConnectedEventArgs>();
void NetworkConnectedEventArgs::Fill(const QuarnFramework::Network::NetworkConnectedEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
  UserData = e.UserData;
}
void NetworkConnectedEventArgs::Clear() {
  // Lets go of the channel and the user data, so a cleared event no longer refers to either.
  NetworkChannel.reset();
  UserData.reset();
}

const int NetworkClosedEventArgs::EventId = EventIdOf<NetworkClosedEventArgs>();
void NetworkClosedEventArgs::Fill(const QuarnFramework::Network::NetworkClosedEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
}
void NetworkClosedEventArgs::Clear() {
  NetworkChannel.reset();
}

const int NetworkSendPacketEventArgs::EventId = EventIdOf<NetworkSendPacketEventArgs>();
// Sets the same three fields that Clear resets, so nothing from an earlier use shows through. A
// field added to one needs adding to the other.
void NetworkSendPacketEventArgs::Fill(
    const QuarnFramework::Network::NetworkSendPacketEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
  BytesSent = e.BytesSend;
  UserData = e.UserData;
}
void NetworkSendPacketEventArgs::Clear() {
  NetworkChannel.reset();
  BytesSent = 0;
  UserData.reset();
}

const int NetworkMissHeartBeatEventArgs::EventId = EventIdOf<NetworkMissHeartBeatEventArgs>();
void NetworkMissHeartBeatEventArgs::Fill(
    const QuarnFramework::Network::NetworkMissHeartBeatEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
  MissCount = e.MissCount;
}
void NetworkMissHeartBeatEventArgs::Clear() {
  NetworkChannel.reset();
  MissCount = 0;
}

const int NetworkErrorEventArgs::EventId = EventIdOf<NetworkErrorEventArgs>();
void NetworkErrorEventArgs::Fill(const QuarnFramework::Network::NetworkErrorEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
  ErrorCode = e.ErrorCode;
  ErrorMessage = e.ErrorMessage;
}
void NetworkErrorEventArgs::Clear() {
  NetworkChannel.reset();
  // The cleared code is itself a real error code, so it cannot show that an event is empty; the
  // missing channel can.
  ErrorCode = NetworkErrorCode::SocketError;
  ErrorMessage.clear();
}

const int NetworkCustomErrorEventArgs::EventId = EventIdOf<NetworkCustomErrorEventArgs>();
void NetworkCustomErrorEventArgs::Fill(
    const QuarnFramework::Network::NetworkCustomErrorEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
  CustomErrorData = e.CustomErrorData;
}
void NetworkCustomErrorEventArgs::Clear() {
  NetworkChannel.reset();
  CustomErrorData.reset();
}

}  // namespace HostQuarnFramework::Runtime
