// The state of one connection of a channel: its socket and its receive state. A completion
// holds the connection it was started for, so a socket that has been replaced can never reach
// the receive state of the one that replaced it.
#pragma once

#include "host/socket/TcpSocket.h"
#include "net/NetLog.h"
#include "net/NetworkChannel.h"
#include "net/PacketFramer.h"
#include "net/PacketHeader.h"

#include <any>
#include <memory>

namespace QuarnFramework::Network {

struct NetworkManager::NetworkChannel::Connection {
  Connection(std::shared_ptr<host::TcpSocket> s, PacketFramer f, std::any data)
      : socket(std::move(s)), framer(std::move(f)), userData(std::move(data)) {}

  std::shared_ptr<host::TcpSocket> socket;
  // Touched only by the single outstanding receive.
  PacketFramer framer;
  std::shared_ptr<Packet> packet = std::make_shared<Packet>();
  // A game-format header decoded by the channel itself, until its body comes.
  KVL::Network::PacketHeader header;
  std::any userData;
  uint64_t generation = 0;
  // Trace lines of the completion in progress, appended to the trace when it ends.
  std::vector<NetTraceLine> trace;
  // Packets of the completion in progress, queued when it ends.
  std::vector<std::shared_ptr<Packet>> pending;
};

}  // namespace QuarnFramework::Network
