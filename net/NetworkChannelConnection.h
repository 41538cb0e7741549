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
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace QuarnFramework::Network {

// The packets of one receive completion, handed to the main thread in one piece. A message the
// channel decodes itself is its header's fields and a slice of `block` or `bytes`; nothing is
// allocated for it once the batch's vectors have grown, and drained batches come back to be
// filled again.
struct NetworkManager::NetworkChannel::ReceiveBatch {
  // Small, as one is written per message on the socket thread and read on the main thread.
  struct Entry {
    // Made in place, with no zeroing first.
    Entry(const std::array<uint32_t, 7>& f, int i, size_t offset, uint32_t length, bool body,
          bool inBlock_, bool helper_)
        : fields(f),
          id(i),
          bodyOffset(offset),
          bodyLength(length),
          hasBody(body),
          inBlock(inBlock_),
          helper(helper_) {}

    // The game header's seven fields as they came: size, magic, type, id, error, two params.
    std::array<uint32_t, 7> fields;
    int id;
    size_t bodyOffset;  // or, for the helper's objects, their place in `packets`
    uint32_t bodyLength;
    bool hasBody;
    bool inBlock;  // the body lies in `block`, else in `bytes`
    bool helper;   // the helper's objects, in `packets`
  };

  // A batch's bytes above this are given back rather than kept for the next completion: one
  // large body must not pin its size for the life of the connection.
  static constexpr size_t kKeptBytes = size_t{1} << 20;
  // Drained batches kept for reuse, at most.
  static constexpr size_t kSpareBatches = 4;

  // A header as the handlers see it, from an entry's fields.
  static void Decode(const Entry& e, KVL::Network::PacketHeader& h) {
    const auto& f = e.fields;
    h.SetMsgSize(f[0]);
    h.SetMsgMagic(f[1]);
    h.SetMsgType(static_cast<uint16_t>(f[2]));
    h.SetMsgID(static_cast<uint16_t>(f[3]));
    h.SetMsgError(f[4]);
    h.SetMsgParams1(f[5]);
    h.SetMsgParams2(f[6]);
    h.SetPacketLength(
        static_cast<int>(f[0] - static_cast<uint32_t>(KVL::Network::PacketHeader::kLength)));
  }

  void Clear() {
    entries.clear();
    packets.clear();
    bytes.clear();
    block.reset();
  }

  std::vector<Entry> entries;
  // The helper's objects, made on the socket thread, which releases them.
  std::vector<std::shared_ptr<Packet>> packets;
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
  // The fields of a game-format header decoded by the channel itself, until its body comes.
  std::array<uint32_t, 7> header{};
  std::any userData;
  uint64_t generation = 0;
  // Trace lines of the completion in progress, appended to the trace when it ends.
  std::vector<NetTraceLine> trace;
  // Packets of the completion in progress, queued when it ends.
  ReceiveBatch pending;
};

}  // namespace QuarnFramework::Network
