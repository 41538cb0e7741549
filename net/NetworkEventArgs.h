// The network module's own notice arguments, one new object per notice.
#pragma once

#include "net/INetworkChannel.h"

#include <any>
#include <memory>
#include <string>

namespace QuarnFramework::Network {

struct NetworkConnectedEventArgs {
  std::shared_ptr<INetworkChannel> NetworkChannel;
  std::any UserData;
};

struct NetworkClosedEventArgs {
  std::shared_ptr<INetworkChannel> NetworkChannel;
};

struct NetworkSendPacketEventArgs {
  std::shared_ptr<INetworkChannel> NetworkChannel;
  int BytesSend = 0;
  std::any UserData;
};

struct NetworkMissHeartBeatEventArgs {
  std::shared_ptr<INetworkChannel> NetworkChannel;
  int MissCount = 0;
};

struct NetworkErrorEventArgs {
  std::shared_ptr<INetworkChannel> NetworkChannel;
  NetworkErrorCode ErrorCode = NetworkErrorCode::SocketError;
  std::string ErrorMessage;
};

struct NetworkCustomErrorEventArgs {
  std::shared_ptr<INetworkChannel> NetworkChannel;
  std::any CustomErrorData;
};

}  // namespace QuarnFramework::Network
