#include "net/NetLog.h"

#include "net/NetworkLog.h"

#include <gtest/gtest.h>

#include <thread>

using KVL::Network::NetworkLog;
using KVL::Network::NetworkLogLevel;

namespace {

struct CapturedLog {
  std::vector<std::pair<NetworkLogLevel, std::string>> lines;
  KVL::Network::NetworkLogSink previous;
  CapturedLog() {
    previous = NetworkLog::SetSink(
        [this](NetworkLogLevel l, std::string_view t) { lines.emplace_back(l, std::string(t)); });
  }
  ~CapturedLog() { NetworkLog::SetSink(previous); }
};

std::string AfterTime(const std::string& line) {
  return line.substr(line.find('#') + 1);
}

}  // namespace

TEST(NetLog, KeepsTheFirstEntryAndTheNewest) {
  NetLogStore store;
  for (int i = 1; i <= 1500; ++i) store.Log(std::to_string(i));
  auto logs = store.logs();
  ASSERT_EQ(logs.size(), 1000u);
  EXPECT_EQ(AfterTime(logs[0]), "1$");
  EXPECT_EQ(AfterTime(logs[1]), "502$");
  EXPECT_EQ(AfterTime(logs[999]), "1500$");
}

TEST(NetLog, BytesAreCappedAsWellAsCount) {
  NetLogStore store;
  store.SetByteCaps(1000, 10000);
  std::vector<uint8_t> block(3000, 7);
  for (int i = 0; i < 20; ++i) store.Bin(block, block.size(), 0);
  EXPECT_LE(store.BinBytes(), 10000u);
  auto bins = store.binlogs();
  EXPECT_EQ(bins.size(), 3u);  // the first, then the two newest that fit
  for (int i = 0; i < 50; ++i) store.Log(std::string(100, 'x'));
  EXPECT_LE(store.TextBytes(), 1000u);
}

// A batch trimmed while it is written, then appended at once, leaves the trace exactly as its
// lines appended one by one would, whatever the batch's length, the store's past and its caps.
TEST(NetLog, ABatchKeepsWhatLineByLineAppendsWouldKeep) {
  struct Row {
    size_t before;  // lines already in the store
    size_t batch;
    size_t textCap;
  };
  const auto* name = NetLogStore::Name("ch");
  for (Row r :
       {Row{0, 1, 1u << 20}, Row{0, 999, 1u << 20}, Row{0, 1000, 1u << 20}, Row{0, 2500, 1u << 20},
        Row{3, 4100, 1u << 20}, Row{1200, 1999, 1u << 20}, Row{0, 2500, 20000}, Row{5, 3000, 50}}) {
    NetLogStore lineByLine, batched;
    lineByLine.SetByteCaps(r.textCap, 1u << 20);
    batched.SetByteCaps(r.textCap, 1u << 20);
    for (size_t i = 0; i < r.before; ++i) {
      lineByLine.Log("old" + std::to_string(i));
      batched.Log("old" + std::to_string(i));
    }
    std::vector<NetTraceLine> batch;
    for (size_t i = 0; i < r.batch; ++i) {
      auto line = NetTraceLine::Of(name, "#" + std::to_string(i) + std::string(i % 7, 'x'));
      std::vector<NetTraceLine> one{line};
      lineByLine.Append(one);
      NetLogStore::TrimBatch(batch);
      batch.push_back(std::move(line));
    }
    EXPECT_LE(batch.size(), 1 + 2 * NetLogStore::kKeptLines);
    batched.Append(batch);
    EXPECT_TRUE(batch.empty());
    auto want = lineByLine.logs(), got = batched.logs();
    ASSERT_EQ(got.size(), want.size()) << r.before << " " << r.batch;
    for (size_t i = 0; i < want.size(); ++i)
      ASSERT_EQ(AfterTime(got[i]), AfterTime(want[i])) << r.before << " " << r.batch << " " << i;
    EXPECT_EQ(batched.TextBytes(), lineByLine.TextBytes());
  }
}

// A message's lines written as one entry read back exactly as the same lines written one by
// one, also where the trim splits an entry, whatever the store's past.
TEST(NetLog, AMessagesEntryReadsAsItsLines) {
  const auto* name = NetLogStore::Name("ch");
  auto entry = [&](size_t i) {
    NetTraceLine l;
    l.name = name;
    if (i % 5 == 4) return NetTraceLine::Of(name, "#text" + std::to_string(i));
    l.kind = NetTraceLine::Kind::Message;
    // Header and body, header only, body only (its header came in an earlier read).
    l.parts = i % 5 == 1   ? NetTraceLine::kHeaderPart
              : i % 5 == 2 ? NetTraceLine::kBodyPart
                           : NetTraceLine::kHeaderPart | NetTraceLine::kBodyPart;
    l.header = {
        static_cast<uint32_t>(24 + i), 0xF1E2D3C4, 3, static_cast<uint32_t>(i & 0xFFFF), 9, 1, 2};
    l.headerLength = 24;
    l.length = static_cast<int64_t>(i);
    l.customErrorHook = i % 3 == 0;
    return l;
  };
  for (size_t before : {size_t{0}, size_t{2}, size_t{1500}}) {
    for (size_t count :
         {size_t{1}, size_t{3}, size_t{250}, size_t{251}, size_t{700}, size_t{2100}}) {
      NetLogStore lineByLine, batched;
      for (size_t i = 0; i < before; ++i) {
        lineByLine.Log("old" + std::to_string(i));
        batched.Log("old" + std::to_string(i));
      }
      std::vector<NetTraceLine> batch;
      size_t lines = 0;
      for (size_t i = 0; i < count; ++i) {
        auto e = entry(i);
        for (size_t k = 0; k < e.LineCount(); ++k) {
          std::vector<NetTraceLine> one{e.Line(k)};
          lineByLine.Append(one);
          ++lines;
        }
        NetLogStore::TrimBatch(batch);
        batch.push_back(std::move(e));
      }
      batched.Append(batch);
      auto want = lineByLine.logs(), got = batched.logs();
      ASSERT_EQ(got.size(), want.size()) << before << " " << count;
      for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(AfterTime(got[i]), AfterTime(want[i])) << before << " " << count << " " << i;
      EXPECT_EQ(batched.TextBytes(), lineByLine.TextBytes());
      if (before == 0 && count == 3) {
        // The first entry's four lines, in the channel's words.
        EXPECT_EQ(AfterTime(got[0]), "ch#Parse#False$");
        EXPECT_EQ(AfterTime(got[1]),
                  "ch#ProcessPacketHeader#PacketHeader(MsgSize=24,MsgID=0,MsgType=3,MsgError=9)"
                  "#Length#24#NetworkChannelCustomError#set#customErrorData#null$");
        EXPECT_EQ(AfterTime(got[2]), "ch#Parse#True$");
        EXPECT_EQ(AfterTime(got[3]),
                  "ch#ProcessPacket#PacketBody(0 bytes)#Length#0#NetworkChannelCustomError#set"
                  "#customErrorData#null$");
        EXPECT_EQ(lines, 8u);
      }
    }
  }
}

TEST(NetLog, BinCopiesTheRangeAndRejectsOneOutside) {
  CapturedLog log;
  NetLogStore store;
  std::vector<uint8_t> buffer{0, 0, 0x01, 0xAB, 0xFF, 0};
  store.Bin(buffer, 3, 2);
  auto bins = store.binlogs();
  ASSERT_EQ(bins.size(), 1u);
  EXPECT_EQ(AfterTime(bins[0].ToString()), "3#01-AB-FF");
  EXPECT_THROW(store.Bin(buffer, 5, 2), std::out_of_range);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].second.rfind("Error Bin ", 0), 0u);
  EXPECT_EQ(store.binlogs().size(), 1u);
}

TEST(NetLog, DumpWritesBlocksThenTextsAndWithholdsBytes) {
  CapturedLog log;
  NetLogStore store;
  store.dump();
  EXPECT_TRUE(log.lines.empty());

  std::vector<uint8_t> secret{0x01, 0xAB, 0xFF};
  store.Bin(secret, 3, 0);
  store.Log("Game#Parse#True");
  store.dump();
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].first, NetworkLogLevel::Info);
  EXPECT_EQ(AfterTime(log.lines[0].second).substr(0, 2), "3#");
  EXPECT_EQ(log.lines[0].second.find("01-AB-FF"), std::string::npos);
  EXPECT_EQ(log.lines[1].first, NetworkLogLevel::Warning);
  EXPECT_EQ(AfterTime(log.lines[1].second), "Game#Parse#True$");

  store.dump();  // the lists stay as they were
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[3].second, log.lines[1].second);

  store.SetDumpBytesInClear(true);
  store.dump();
  EXPECT_EQ(AfterTime(log.lines[4].second), "3#01-AB-FF");
}

TEST(NetLog, ConcurrentAppendsLoseNothing) {
  NetLogStore store;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        store.Log(std::to_string(t));
        uint8_t b = static_cast<uint8_t>(t);
        store.Bin({&b, 1}, 1, 0);
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(store.logs().size(), 800u);
  EXPECT_EQ(store.binlogs().size(), 800u);
}

// A shared block is kept as it is: the trace reads the block's own bytes, and a copy of the
// trace keeps them after the store has trimmed the block and its maker has let it go.
TEST(NetLog, ASharedBlockIsKeptWithoutACopy) {
  NetLogStore store;
  store.SetByteCaps(1000, 8);
  auto block = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{0x01, 0xAB});
  const uint8_t* bytes = block->data();
  store.Bin(block);
  store.Bin(std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{0x10, 0x20, 0x30}));
  auto kept = store.binlogs();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].data.data(), bytes);
  block.reset();
  for (int i = 0; i < 5; ++i)
    store.Bin(std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>(6, 7)));
  EXPECT_LE(store.BinBytes(), 8u);
  EXPECT_EQ(AfterTime(kept[0].ToString()), "2#01-AB");
  EXPECT_EQ(AfterTime(kept[1].ToString()), "3#10-20-30");
  store.Bin(nullptr);  // nothing to keep
  EXPECT_EQ(store.binlogs().size(), 2u);
}

// Bytes within a block are kept without a copy, except by the first entry, which is kept for good
// and so holds only its own bytes; bytes outside the block are refused.
TEST(NetLog, BytesWithinABlockAreKeptAsTheyAre) {
  NetLogStore store;
  auto block = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3, 4, 5});
  const std::span<const uint8_t> all(*block);
  struct Row {
    size_t off, size;
    bool fits;
  };
  for (const Row& r :
       {Row{0, 5, true}, Row{1, 3, true}, Row{5, 0, true}, Row{4, 2, false}, Row{0, 6, false}}) {
    if (!r.fits) {
      const auto* p = block->data() + r.off;
      EXPECT_THROW(store.Bin(block, std::span<const uint8_t>(p, r.size)), std::out_of_range)
          << r.off << "+" << r.size;
      continue;
    }
    store.Bin(block, all.subspan(r.off, r.size));
  }
  const std::vector<uint8_t> elsewhere(3);
  EXPECT_THROW(store.Bin(block, elsewhere), std::out_of_range);
  store.Bin(block, all.subspan(1, 2));
  const auto kept = store.binlogs();
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_EQ(AfterTime(kept[0].ToString()), "5#01-02-03-04-05");
  EXPECT_EQ(AfterTime(kept[1].ToString()), "3#02-03-04");
  EXPECT_EQ(AfterTime(kept[2].ToString()), "0#");
  EXPECT_EQ(AfterTime(kept[3].ToString()), "2#02-03");
  EXPECT_EQ(kept[0].block, block);  // all of the block: nothing to cut
  for (size_t i = 1; i < kept.size(); ++i) EXPECT_EQ(kept[i].block, block) << i;
  EXPECT_EQ(kept[3].data.data(), block->data() + 1);
  EXPECT_EQ(store.BinBytes(), 10u);

  NetLogStore other;
  other.Bin(block, all.subspan(1, 2));
  const auto cut = other.binlogs();
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_NE(cut[0].block, block);
  EXPECT_EQ(cut[0].block->size(), 2u);
  EXPECT_EQ(AfterTime(cut[0].ToString()), "2#02-03");
}
