// The framework events that the network component queues for the main thread, one class per
// module notice, each with its own fixed event id.
#pragma once

#include "core/EventArgs.h"
#include "net/NetworkEventArgs.h"

#include <any>
#include <memory>
#include <string>

namespace HostQuarnFramework::Runtime {

using QuarnFramework::Network::INetworkChannel;
using QuarnFramework::Network::NetworkErrorCode;

// Carries each network notice from the module's argument object into an event that can wait in a
// queue. Each class pairs with the class of the same name in QuarnFramework::Network, which its
// Fill takes as input, so an unqualified name here means the queued event, not the notice. The
// channel is held by shared_ptr, so a waiting event keeps its channel object alive.
class NetworkConnectedEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  // Declared without a value, so a source file must define it, and it cannot serve as a constant
  // expression such as a case label.
  static const int EventId;
  // Virtual, so code that holds only the base event still gets the id of the concrete class.
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkConnectedEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  // Readers must any_cast to the exact type that was stored.
  std::any UserData;
};

class NetworkClosedEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkClosedEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
};

class NetworkSendPacketEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkSendPacketEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  // The module's notice spells its matching field BytesSend.
  int BytesSent = 0;
  std::any UserData;
};

class NetworkMissHeartBeatEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkMissHeartBeatEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  int MissCount = 0;
};

class NetworkErrorEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkErrorEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  // The enumeration has no value for success, so this default does not mean "no error".
  NetworkErrorCode ErrorCode = NetworkErrorCode::SocketError;
  std::string ErrorMessage;
};

class NetworkCustomErrorEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static const int EventId;
  int Id() const override { return EventId; }
  void Fill(const QuarnFramework::Network::NetworkCustomErrorEventArgs& e);
  void Clear() override;
  std::shared_ptr<INetworkChannel> NetworkChannel;
  std::any CustomErrorData;
};

}  // namespace HostQuarnFramework::Runtime
