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
