// The state of one connection of a channel: its socket and its receive state. A completion
// holds the connection it was started for, so a socket that has been replaced can never reach
// the receive state of the one that replaced it.
#pragma once

#include "host/socket/TcpSocket.h"
#include "net/NetLog.h"
#include "net/NetworkChannel.h"
#include "net/PacketFramer.h"
#include "net/PacketHeader.h"
#include "net/ReceiveBlocks.h"

#include <any>
#include <cstddef>
#include <memory>
#include <vector>

namespace QuarnFramework::Network {

// The packets of one receive completion, handed to the main thread in one piece. A message the
// channel decodes itself is a header and a slice of `bytes`; nothing is allocated for it once
// the batch's vectors have grown, and drained batches come back to be filled again.
struct NetworkManager::NetworkChannel::ReceiveBatch {
  struct Entry {
    int id = 0;
    bool hasBody = false;
    bool inBlock = false;               // the body lies in `block`, else in `bytes`
    KVL::Network::PacketHeader header;  // when the channel decoded it
    size_t bodyOffset = 0, bodyLength = 0;
    // The helper's objects, or those made for a handler that asked for them.
    std::shared_ptr<Packet> packet;
  };

  // A batch's bytes above this are given back rather than kept for the next completion: one
  // large body must not pin its size for the life of the connection.
  static constexpr size_t kKeptBytes = size_t{1} << 20;
  // Drained batches kept for reuse, at most.
  static constexpr size_t kSpareBatches = 4;

  void Clear() {
    entries.clear();
    bytes.clear();
    block.reset();
    helperPackets = false;
  }

  std::vector<Entry> entries;
  // Some entries hold the helper's objects, made on the socket thread, which releases them.
  bool helperPackets = false;
  // The bodies of the game-format entries that straddle two reads, back to back.
  std::vector<uint8_t> bytes;
  // The completion's read, also kept by the trace: the bodies of the messages wholly inside it
  // are not copied again.
  NetLogStore::Block block;
};

struct NetworkManager::NetworkChannel::Connection {
  Connection(std::shared_ptr<host::TcpSocket> s, PacketFramer f, std::any data)
      : socket(std::move(s)), framer(std::move(f)), userData(std::move(data)) {}

  std::shared_ptr<host::TcpSocket> socket;
  // Touched only by the single outstanding receive.
  PacketFramer framer;
  // What the reads fill, kept as they are by the trace and the batches.
  ReceiveBlocks reads;
  std::shared_ptr<Packet> packet = std::make_shared<Packet>();
  // A game-format header decoded by the channel itself, until its body comes.
  KVL::Network::PacketHeader header;
  std::any userData;
  uint64_t generation = 0;
  // Trace lines of the completion in progress, appended to the trace when it ends.
  std::vector<NetTraceLine> trace;
  // Packets of the completion in progress, queued when it ends.
  ReceiveBatch pending;
};

}  // namespace QuarnFramework::Network
