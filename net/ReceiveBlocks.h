// The memory a channel's socket reads into. Reads go one after another into a large block, and
// each read's bytes are then shared, read-only, by the trace and the message bodies with no copy.
// A block goes back to a spare list when its last holder lets go, so a steady stream reads into
// memory it has used before.
#pragma once

#include "host/socket/TcpSocket.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace QuarnFramework::Network {

class ReceiveBlocks {
 public:
  // The size of every block: as much as the socket reads at once on its own.
  static constexpr size_t kBlockBytes = host::TcpSocket::kReadChunk;
  // A read is offered at least this much room; a block with less left is not read into again.
  static constexpr size_t kMinRead = size_t{1} << 16;
  // Spare blocks kept at most; more are freed.
  static constexpr size_t kSpares = 4;

  using Block = std::shared_ptr<const std::vector<uint8_t>>;

  // Where the next read goes: the rest of the current block, or a block taken for it.
  std::span<uint8_t> Room();
  // The block holding `size` bytes just read at `data`, which are never written again; null when
  // they were not read into Room(), as when the socket read into its own buffer.
  Block Keep(const uint8_t* data, size_t size);

  // Spare blocks now kept, for every channel.
  static size_t Spares();

 private:
  static std::shared_ptr<std::vector<uint8_t>> Take();
  static void Give(std::vector<uint8_t>* block) noexcept;

  std::shared_ptr<std::vector<uint8_t>> m_block;
  size_t m_used = 0;  // bytes of m_block already read into, shared from then on
};

}  // namespace QuarnFramework::Network
