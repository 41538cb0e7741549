// The framework events that the network component queues for the main thread, one class per
// module notice, each with its own fixed event id.
#pragma once

#include "net/NetworkEventArgs.h"

#include <any>
#include <memory>
#include <string>

namespace HostQuarnFramework::Runtime {

using QuarnFramework::Network::INetworkChannel;
using QuarnFramework::Network::NetworkErrorCode;

class NetworkEventArgs {
 public:
  virtual ~NetworkEventArgs() = default;
  virtual int Id() const = 0;
  virtual void Clear() = 0;
};

// A class's id, fixed for the process and different for every class.
int NetworkEventIdOf(const char* typeName);

class NetworkConnectedEventArgs : public NetworkEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkConnectedEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  std::any UserData;
};

class NetworkClosedEventArgs : public NetworkEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkClosedEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
};

class NetworkSendPacketEventArgs : public NetworkEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkSendPacketEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  int BytesSent = 0;
  std::any UserData;
};

class NetworkMissHeartBeatEventArgs : public NetworkEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkMissHeartBeatEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  int MissCount = 0;
};

class NetworkErrorEventArgs : public NetworkEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkErrorEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  NetworkErrorCode ErrorCode = NetworkErrorCode::SocketError;
  std::string ErrorMessage;
};

class NetworkCustomErrorEventArgs : public NetworkEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkCustomErrorEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  std::any CustomErrorData;
};

}  // namespace HostQuarnFramework::Runtime
