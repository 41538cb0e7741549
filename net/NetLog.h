// The process-wide in-memory trace of the TCP channels: short text lines and copies of received
// byte blocks, bounded in count and in bytes, written out only on request.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One trace: the first entry ever recorded is kept for good, then the newest ones up to the caps.
class NetLogStore {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr size_t kMaxEntries = 1000;
  static constexpr size_t kDefaultTextByteCap = 1u << 20;
  static constexpr size_t kDefaultBinByteCap = 4u << 20;

  struct BinLog {
    Clock::time_point time;
    std::vector<uint8_t> data;
    // time "#" byte count "#" upper-case hex pairs joined by "-".
    std::string ToString() const;
  };

  void Log(std::string s);
  // Copies `size` bytes of `dat` from `off`; a range outside `dat` throws std::out_of_range.
  void Bin(std::span<const uint8_t> dat, size_t size, size_t off);
  // Byte blocks oldest first as info lines, then text entries as warning lines. Unless bytes
  // in the clear were asked for, a block's line shows its size but not its bytes: blocks hold
  // message bodies, login replies included, and the log leaves the device.
  void dump();

  std::vector<std::string> logs() const;  // each "time#text$"
  std::vector<BinLog> binlogs() const;
  size_t TextBytes() const;
  size_t BinBytes() const;

  void SetByteCaps(size_t textBytes, size_t binBytes);
  void SetDumpBytesInClear(bool clear);

  static std::string FormatTime(Clock::time_point t);

 private:
  struct TextEntry {
    Clock::time_point time;
    std::string text;
  };
  template <class E>
  struct Capped {
    std::optional<E> first;
    std::deque<E> rest;
    size_t bytes = 0;
    size_t Count() const { return (first ? 1 : 0) + rest.size(); }
  };
  template <class E, class SizeOf>
  static void Append(Capped<E>& list, E entry, size_t byteCap, SizeOf sizeOf);

  mutable std::mutex m_mutex;  // one lock for both lists
  Capped<TextEntry> m_logs;
  Capped<BinLog> m_binlogs;
  size_t m_textByteCap = kDefaultTextByteCap;
  size_t m_binByteCap = kDefaultBinByteCap;
  bool m_dumpBytesInClear = false;
};

class NetLog {
 public:
  using BinLog = NetLogStore::BinLog;

  static void Log(std::string s) { Store().Log(std::move(s)); }
  static void Bin(std::span<const uint8_t> dat, size_t size, size_t off) {
    Store().Bin(dat, size, off);
  }
  static void dump() { Store().dump(); }
  static NetLogStore& Store();
};
