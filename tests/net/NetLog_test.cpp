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
