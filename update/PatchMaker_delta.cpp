// The diff generator: blocks of the old file indexed by a rolling hash, matches extended.
#include <cstring>
#include <vector>

#include "update/PatchMaker.h"
#include "update/PatchWriter.h"

namespace vdb {

namespace {

// Turns an old and a new buffer into COPY and INSERT operations. Block-aligned pieces of the old
// bytes go into a hash table, then a window of one block slides over the new bytes and looks its
// hash up. A hit that compares equal is extended both ways and becomes a copy, with the unmatched
// bytes before it as an insert.
constexpr uint64_t kMul = 0x100000001b3ull;

uint64_t HashBlock(const uint8_t* p, size_t n) {
  uint64_t h = 0;
  for (size_t i = 0; i < n; ++i) h = h * kMul + p[i];
  return h;
}

struct Slot {
  uint64_t hash = 0;
  // Old offset plus one, so 0 can mark an empty slot while offset 0 stays usable.
  uint64_t posPlus1 = 0;
};

}  // namespace

std::vector<uint8_t> PatchMaker::Delta(const uint8_t* old, size_t oldSize, const uint8_t* neu,
                                       size_t newSize) {
  DiffBuilder diff;
  const size_t block = oldSize < (16u << 20) ? 32 : 64;
  // COPY offsets are 32-bit: only the first 4 GiB of the old file can be a source.
  const size_t indexed = oldSize < 0xffffffffull ? oldSize : 0xffffffffull;
  if (newSize < block || indexed < block) {
    diff.Insert(neu, newSize);
    return diff.Bytes();
  }
  size_t blocks = indexed / block;
  // A power of two lets the mask wrap the index, and twice the block count leaves empty slots to
  // end each probe: 100 blocks give 256 slots.
  size_t cap = 1;
  while (cap < blocks * 2) cap <<= 1;
  std::vector<Slot> table(cap);
  for (size_t b = 0; b < blocks; ++b) {
    uint64_t h = HashBlock(old + b * block, block);
    size_t i = static_cast<size_t>(h * 0x9e3779b97f4a7c15ull >> 17) & (cap - 1);
    while (table[i].posPlus1 && table[i].hash != h) i = (i + 1) & (cap - 1);
    // Of blocks with equal hashes the first stays; later ones are dropped.
    if (!table[i].posPlus1) table[i] = {h, b * block + 1};
  }
  // kMul to the power block - 1: the weight of the window's oldest byte, needed to take it out
  // again.
  uint64_t top = 1;
  for (size_t i = 1; i < block; ++i) top *= kMul;

  size_t pos = 0, literal = 0;
  uint64_t h = HashBlock(neu, block);
  while (pos + block <= newSize) {
    size_t i = static_cast<size_t>(h * 0x9e3779b97f4a7c15ull >> 17) & (cap - 1);
    while (table[i].posPlus1 && table[i].hash != h) i = (i + 1) & (cap - 1);
    if (table[i].posPlus1) {
      size_t off = table[i].posPlus1 - 1;
      // Equal hashes do not prove equal bytes.
      if (std::memcmp(old + off, neu + pos, block) == 0) {
        while (pos > literal && off > 0 && old[off - 1] == neu[pos - 1]) --pos, --off;
        size_t len = block;
        while (pos + len < newSize && off + len < indexed && old[off + len] == neu[pos + len])
          ++len;
        // The backward extension stopped at literal, so bytes already emitted are not covered
        // twice.
        diff.Insert(neu + literal, pos - literal);
        diff.Copy(off, len);
        pos += len;
        literal = pos;
        if (pos + block <= newSize) h = HashBlock(neu + pos, block);
        continue;
      }
    }
    // The last window has no next byte to roll in.
    if (pos + block >= newSize) break;
    h = (h - neu[pos] * top) * kMul + neu[pos + block];
    ++pos;
  }
  diff.Insert(neu + literal, newSize - literal);
  return diff.Bytes();
}

}  // namespace vdb
