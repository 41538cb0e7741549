#include "net/ReceiveBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using QuarnFramework::Network::ReceiveBlocks;

namespace {
uintptr_t At(const void* p) {
  return reinterpret_cast<uintptr_t>(p);
}
}  // namespace

// Reads follow one another in a block, until less than
// a read's worth is left; what was read stays as it was, shared by every holder of the block.
TEST(ReceiveBlocks, ReadsFollowOneAnotherInABlockAndKeepTheirBytes) {
  struct Row {
    std::vector<size_t> reads;
    std::vector<size_t> blockOf;  // which block each read lands in, counted from 0
  };
  const size_t room = ReceiveBlocks::kBlockBytes;
  const size_t min = ReceiveBlocks::kMinRead;
  const std::vector<Row> rows = {
      {{100, 1, 63, 64, 65}, {0, 0, 0, 0, 0}},
      {{room}, {0}},
      {{room, 5}, {0, 1}},
      {{room - min, 1}, {0, 0}},
      {{room - min + 1, 1}, {0, 1}},
      {{100, room - min - 100, 1, min - 1}, {0, 0, 0, 1}},
      {{min, min, min, min, 3}, {0, 0, 0, 0, 1}},
  };
  for (const auto& r : rows) {
    ReceiveBlocks blocks;
    std::vector<ReceiveBlocks::Block> kept;
    std::vector<std::vector<uint8_t>> want;
    std::vector<const uint8_t*> where;
    uintptr_t next = 0;
    for (size_t i = 0; i < r.reads.size(); ++i) {
      auto span = blocks.Room();
      ASSERT_GE(span.size(), min);
      if (i > 0 && r.blockOf[i] == r.blockOf[i - 1]) {
        EXPECT_EQ(At(span.data()), next) << i;
      } else {
        EXPECT_EQ(span.size(), room) << i;
      }
      const size_t n = r.reads[i];
      ASSERT_LE(n, span.size());
      for (size_t k = 0; k < n; ++k) span[k] = static_cast<uint8_t>(i * 31 + k);
      want.emplace_back(span.begin(), span.begin() + static_cast<std::ptrdiff_t>(n));
      where.push_back(span.data());
      auto block = blocks.Keep(span.data(), n);
      ASSERT_TRUE(block) << i;
      EXPECT_GE(At(span.data()), At(block->data()));
      EXPECT_LE(At(span.data()) + n, At(block->data()) + block->size());
      if (i > 0) {
        EXPECT_EQ(block == kept.back(), r.blockOf[i] == r.blockOf[i - 1]) << i;
      }
      next = At(span.data()) + n;
      kept.push_back(block);
    }
    // Later reads never wrote over earlier ones.
    for (size_t i = 0; i < want.size(); ++i)
      EXPECT_EQ(std::vector<uint8_t>(where[i], where[i] + r.reads[i]), want[i]) << i;
  }
}

// Bytes the socket read elsewhere, or past the room, are not the block's.
TEST(ReceiveBlocks, BytesReadElsewhereAreNotKept) {
  ReceiveBlocks blocks;
  std::vector<uint8_t> own(100);
  EXPECT_FALSE(blocks.Keep(own.data(), own.size()));  // before any room was given
  auto span = blocks.Room();
  EXPECT_FALSE(blocks.Keep(own.data(), own.size()));
  EXPECT_FALSE(blocks.Keep(span.data() + 1, 1));
  EXPECT_FALSE(blocks.Keep(span.data(), span.size() + 1));
  EXPECT_TRUE(blocks.Keep(span.data(), span.size()));
}

// A block whose last holder lets go is read into again; a few are kept at most.
TEST(ReceiveBlocks, ABlockLetGoIsReadIntoAgain) {
  // Every spare taken, so the block below is kept when it is let go, not freed.
  std::vector<ReceiveBlocks> drain(ReceiveBlocks::kSpares + 1);
  for (auto& d : drain) d.Room();
  const uint8_t* first = nullptr;
  {
    ReceiveBlocks blocks;
    auto span = blocks.Room();
    first = span.data();
    auto block = blocks.Keep(span.data(), ReceiveBlocks::kBlockBytes);
    auto copy = block;
    block.reset();
    copy.reset();
  }
  // The newest spares are taken first; a channel elsewhere may have given one back meanwhile.
  std::vector<ReceiveBlocks> later(ReceiveBlocks::kSpares + 1);
  bool again = false;
  for (auto& l : later) again = again || l.Room().data() == first;
  EXPECT_TRUE(again);
  later.clear();
  drain.clear();
  EXPECT_LE(ReceiveBlocks::Spares(), ReceiveBlocks::kSpares);
}
