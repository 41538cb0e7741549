// The network module's own notice arguments, one new object per notice.
#pragma once

#include "core/EventArgs.h"
#include "net/INetworkChannel.h"

#include <any>
#include <memory>
#include <string>

namespace QuarnFramework::Network {

// Holds what a channel reports until the handlers have seen it. NetworkManager's hooks build one
// of these objects for each notice and pass it to Raise. The constructors take their class
// arguments by value and move them into the fields, so a temporary is not copied again. Clear
// returns an object to its default-constructed state, dropping its share in the channel.
class NetworkConnectedEventArgs : public QuarnFrameworkEventArgs {
 public:
  NetworkConnectedEventArgs() = default;
  NetworkConnectedEventArgs(std::shared_ptr<INetworkChannel> c, std::any userData)
      : NetworkChannel(std::move(c)), UserData(std::move(userData)) {}
  void Clear() override {
    NetworkChannel.reset();
    UserData.reset();
  }
  std::shared_ptr<INetworkChannel> NetworkChannel;
  std::any UserData;
};

class NetworkClosedEventArgs : public QuarnFrameworkEventArgs {
 public:
  NetworkClosedEventArgs() = default;
  // Explicit because a single argument would otherwise let a bare channel pointer convert silently
  // into a closed notice.
  explicit NetworkClosedEventArgs(std::shared_ptr<INetworkChannel> c)
      : NetworkChannel(std::move(c)) {}
  void Clear() override { NetworkChannel.reset(); }
  std::shared_ptr<INetworkChannel> NetworkChannel;
};

class NetworkSendPacketEventArgs : public QuarnFrameworkEventArgs {
 public:
  NetworkSendPacketEventArgs() = default;
  NetworkSendPacketEventArgs(std::shared_ptr<INetworkChannel> c, int bytesSend, std::any userData)
      : NetworkChannel(std::move(c)), BytesSend(bytesSend), UserData(std::move(userData)) {}
  // The three fields are reset together, so no byte count or user data is left beside an empty
  // channel.
  void Clear() override {
    NetworkChannel.reset();
    BytesSend = 0;
    UserData.reset();
  }
  std::shared_ptr<INetworkChannel> NetworkChannel;
  int BytesSend = 0;
  std::any UserData;
};

class NetworkMissHeartBeatEventArgs : public QuarnFrameworkEventArgs {
 public:
  NetworkMissHeartBeatEventArgs() = default;
  NetworkMissHeartBeatEventArgs(std::shared_ptr<INetworkChannel> c, int missCount)
      : NetworkChannel(std::move(c)), MissCount(missCount) {}
  void Clear() override {
    NetworkChannel.reset();
    MissCount = 0;
  }
  // Can be null: the manager fills it by locking a weak pointer, which yields nothing once the
  // channel's last owner is gone.
  std::shared_ptr<INetworkChannel> NetworkChannel;
  int MissCount = 0;
};

class NetworkErrorEventArgs : public QuarnFrameworkEventArgs {
 public:
  NetworkErrorEventArgs() = default;
  NetworkErrorEventArgs(std::shared_ptr<INetworkChannel> c, NetworkErrorCode code,
                        std::string message)
      : NetworkChannel(std::move(c)), ErrorCode(code), ErrorMessage(std::move(message)) {}
  void Clear() override {
    NetworkChannel.reset();
    // Must match the field's initializer below. SocketError has the value 1, so zeroing the field
    // would give AddressFamilyError instead.
    ErrorCode = NetworkErrorCode::SocketError;
    ErrorMessage.clear();
  }
  std::shared_ptr<INetworkChannel> NetworkChannel;
  NetworkErrorCode ErrorCode = NetworkErrorCode::SocketError;
  std::string ErrorMessage;
};

class NetworkCustomErrorEventArgs : public QuarnFrameworkEventArgs {
 public:
  NetworkCustomErrorEventArgs() = default;
  NetworkCustomErrorEventArgs(std::shared_ptr<INetworkChannel> c, std::any data)
      : NetworkChannel(std::move(c)), CustomErrorData(std::move(data)) {}
  void Clear() override {
    NetworkChannel.reset();
    // Destroys the stored value, whatever its type, and leaves the any empty.
    CustomErrorData.reset();
  }
  std::shared_ptr<INetworkChannel> NetworkChannel;
  std::any CustomErrorData;
};

}  // namespace QuarnFramework::Network
