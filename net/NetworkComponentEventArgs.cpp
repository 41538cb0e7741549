// Fill and Clear of the network framework events.
#include "net/NetworkComponentEventArgs.h"

#include <functional>
#include <string_view>

namespace HostQuarnFramework::Runtime {

int NetworkEventIdOf(const char* typeName) {
  return static_cast<int>(std::hash<std::string_view>{}(typeName)&0x7FFFFFFF);
}

const int NetworkConnectedEventArgs::EventId =
    NetworkEventIdOf("HostQuarnFramework.Runtime.NetworkConnectedEventArgs");
const int NetworkClosedEventArgs::EventId =
    NetworkEventIdOf("HostQuarnFramework.Runtime.NetworkClosedEventArgs");
const int NetworkSendPacketEventArgs::EventId =
    NetworkEventIdOf("HostQuarnFramework.Runtime.NetworkSendPacketEventArgs");
const int NetworkMissHeartBeatEventArgs::EventId =
    NetworkEventIdOf("HostQuarnFramework.Runtime.NetworkMissHeartBeatEventArgs");
const int NetworkErrorEventArgs::EventId =
    NetworkEventIdOf("HostQuarnFramework.Runtime.NetworkErrorEventArgs");
const int NetworkCustomErrorEventArgs::EventId =
    NetworkEventIdOf("HostQuarnFramework.Runtime.NetworkCustomErrorEventArgs");

void NetworkConnectedEventArgs::Fill(const QuarnFramework::Network::NetworkConnectedEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
  UserData = e.UserData;
}
void NetworkConnectedEventArgs::Clear() {
  NetworkChannel.reset();
  UserData.reset();
}

void NetworkClosedEventArgs::Fill(const QuarnFramework::Network::NetworkClosedEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
}
void NetworkClosedEventArgs::Clear() {
  NetworkChannel.reset();
}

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

void NetworkMissHeartBeatEventArgs::Fill(
    const QuarnFramework::Network::NetworkMissHeartBeatEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
  MissCount = e.MissCount;
}
void NetworkMissHeartBeatEventArgs::Clear() {
  NetworkChannel.reset();
  MissCount = 0;
}

void NetworkErrorEventArgs::Fill(const QuarnFramework::Network::NetworkErrorEventArgs& e) {
  NetworkChannel = e.NetworkChannel;
  ErrorCode = e.ErrorCode;
  ErrorMessage = e.ErrorMessage;
}
void NetworkErrorEventArgs::Clear() {
  NetworkChannel.reset();
  ErrorCode = NetworkErrorCode::SocketError;
  ErrorMessage.clear();
}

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
