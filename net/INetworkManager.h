// The network module as its users see it.
#pragma once

#include "net/INetworkChannel.h"
#include "net/NetworkEventArgs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuarnFramework::Network {

// Declares how code creates, finds and destroys named channels and listens to what happens on
// them. A listener adds a handler for one kind of notice and keeps the returned token, which it
// needs to remove the handler again. Channels are made from a name and a helper that supplies
// their framing and heartbeat policy, and are handed out as shared pointers.
class INetworkManager;

// Handlers run on whichever thread the channel raised the notice on (usually the socket thread).
using NetworkConnectedHandler =
    std::function<void(INetworkManager* sender, const NetworkConnectedEventArgs& e)>;
using NetworkClosedHandler =
    std::function<void(INetworkManager* sender, const NetworkClosedEventArgs& e)>;
using NetworkSendPacketHandler =
    std::function<void(INetworkManager* sender, const NetworkSendPacketEventArgs& e)>;
using NetworkMissHeartBeatHandler =
    std::function<void(INetworkManager* sender, const NetworkMissHeartBeatEventArgs& e)>;
using NetworkErrorHandler =
    std::function<void(INetworkManager* sender, const NetworkErrorEventArgs& e)>;
using NetworkCustomErrorHandler =
    std::function<void(INetworkManager* sender, const NetworkCustomErrorEventArgs& e)>;

class INetworkManager {
 public:
  using InterfaceType = INetworkManager;
  // Virtual so that deleting an implementation through this interface runs its own destructor.
  virtual ~INetworkManager() = default;

  virtual int NetworkChannelCount() const = 0;
  // Each Add returns a token that the matching Remove takes.
  virtual int AddNetworkConnected(NetworkConnectedHandler handler) = 0;
  // Tokens are plain ints, so the compiler cannot catch one that came from the Add of another kind
  // of notice.
  virtual void RemoveNetworkConnected(int token) = 0;
  virtual int AddNetworkClosed(NetworkClosedHandler handler) = 0;
  virtual void RemoveNetworkClosed(int token) = 0;
  virtual int AddNetworkSendPacket(NetworkSendPacketHandler handler) = 0;
  virtual void RemoveNetworkSendPacket(int token) = 0;
  virtual int AddNetworkMissHeartBeat(NetworkMissHeartBeatHandler handler) = 0;
  virtual void RemoveNetworkMissHeartBeat(int token) = 0;
  virtual int AddNetworkError(NetworkErrorHandler handler) = 0;
  virtual void RemoveNetworkError(int token) = 0;
  virtual int AddNetworkCustomError(NetworkCustomErrorHandler handler) = 0;
  virtual void RemoveNetworkCustomError(int token) = 0;
  virtual bool HasNetworkChannel(const std::string& name) const = 0;
  // Null when there is no channel of that name.
  virtual std::shared_ptr<INetworkChannel> GetNetworkChannel(const std::string& name) const = 0;
  // The vector shares ownership, so the channels in it stay allocated for as long as the caller
  // holds it.
  virtual std::vector<std::shared_ptr<INetworkChannel>> GetAllNetworkChannels() const = 0;
  // The helper gets its Initialize call at the end of the channel's construction, so it must be
  // ready for that before it is passed in.
  virtual std::shared_ptr<INetworkChannel> CreateNetworkChannel(
      const std::string& name,
      const std::shared_ptr<INetworkChannelHelper>& networkChannelHelper) = 0;
  // Shared pointers obtained earlier still keep the channel object allocated after this call.
  virtual bool DestroyNetworkChannel(const std::string& name) = 0;
};

}  // namespace QuarnFramework::Network
