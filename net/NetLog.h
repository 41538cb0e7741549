// The process-wide in-memory trace of the TCP channels: short text lines and copies of received
// byte blocks, bounded in count and in bytes, written out only on request.
#pragma once

#include "net/Packet.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One text entry of the trace. The channels' per-message lines keep their parts and are put
// into words only when the trace is read, so that tracing costs the socket thread no formatting.
struct NetTraceLine {
  enum class Kind : uint8_t { Text, Parse, ProcessPacketHeader, ProcessPacket, Message };
  // Message: the lines of one game-format message in one entry, split into its lines when it
  // reaches the trace: "Parse" and the header's line, then "Parse" and the body's line.
  static constexpr uint8_t kHeaderPart = 1, kBodyPart = 2;

  // Ordered to leave no padding: one entry is written per received message.
  const std::string* name = nullptr;  // the channel's (NetLogStore::Name), written first
  std::string text;                   // Text: the rest of the line
  // ProcessPacketHeader: the game header's fields by value (size, magic, type, id, error, two
  // params), or else the header's own text in `text`.
  std::array<uint32_t, 7> header{};
  uint32_t headerLength = 0;  // Message: the header step's byte count; `length` is the body's
  int64_t length = 0;         // Parse: 1 when a body was awaited; otherwise the step's byte count
  Kind kind = Kind::Text;
  bool headerFields = false;
  bool decoded = false;  // a header or body came back
  bool customErrorHook = false;
  bool customErrorData = false;
  uint8_t parts = 0;  // Message: which of its two halves it holds
  uint8_t skip = 0;   // Message: its first lines that the trace has already dropped

  // The lines this entry stands for, and the i-th of them.
  size_t LineCount() const;
  NetTraceLine Line(size_t i) const;
  NetTraceLine() = default;
  // A message's entry with its header's half; its fields are set one by one, as this runs once
  // per received message.
  NetTraceLine(const std::string* channel, const std::array<uint32_t, 7>& fields,
               uint32_t headerBytes, bool errorHook)
      : name(channel),
        header(fields),
        headerLength(headerBytes),
        kind(Kind::Message),
        customErrorHook(errorHook),
        parts(kHeaderPart) {}

  static NetTraceLine Of(const std::string* name, std::string text);
  std::string Format() const;
  size_t Bytes() const;
};

// One trace: the first entry ever recorded is kept for good, then the newest ones up to the caps.
class NetLogStore {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr size_t kMaxEntries = 1000;
  static constexpr size_t kDefaultTextByteCap = 1u << 20;
  static constexpr size_t kDefaultBinByteCap = 4u << 20;

  // Received bytes, shared by the trace and the batch that holds its messages' bodies; bytes
  // once read are never written.
  using Block = std::shared_ptr<const std::vector<uint8_t>>;
  struct BinLog {
    Clock::time_point time;
    Block block;
    std::span<const uint8_t> data;  // within `block`
    // time "#" byte count "#" upper-case hex pairs joined by "-".
    std::string ToString() const;
  };

  // Text entries kept after the first one, at most.
  static constexpr size_t kKeptLines = kMaxEntries - 1;

  // A lasting copy of a channel name for its trace lines. Names are kept for the process's
  // life, once each: lines outlive their channel, and copying a plain pointer costs the socket
  // thread nothing per line.
  static const std::string* Name(const std::string& name);

  void Log(std::string s);
  // Appends the lines of one step of work under one lock, with one time; empties `lines`.
  void Append(std::vector<NetTraceLine>& lines);
  // Drops from a batch still being written the lines that no append of it could keep: all but
  // its first line and the newest kKeptLines. Cheap to call per line.
  static void TrimBatch(std::vector<NetTraceLine>& lines) {
    if (lines.size() >= 1 + 2 * kKeptLines) DropMiddle(lines);
  }
  // Copies `size` bytes of `dat` from `off`; a range outside `dat` throws std::out_of_range.
  void Bin(std::span<const uint8_t> dat, size_t size, size_t off);
  // Keeps a whole block without copying it.
  void Bin(Block block);
  // Keeps bytes of a block without copying them; bytes outside the block throw
  // std::out_of_range. The first block ever kept is kept for good, so it is cut to these bytes.
  void Bin(Block block, std::span<const uint8_t> data);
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
  static void DropMiddle(std::vector<NetTraceLine>& lines);

  struct TextEntry {
    Clock::time_point time;
    NetTraceLine line;
  };
  // A fixed ring: appends and trims move entries in place instead of allocating nodes.
  template <class E>
  class Ring {
   public:
    static constexpr size_t kSlots = kKeptLines;
    size_t size() const { return m_count; }
    const E& operator[](size_t i) const { return m_slots[(m_head + i) % kSlots]; }
    const E& front() const { return (*this)[0]; }
    E& front() { return m_slots[m_head]; }
    void push_back(E e) {
      if (m_slots.empty()) m_slots.resize(kSlots);
      m_slots[(m_head + m_count) % kSlots] = std::move(e);
      ++m_count;
    }
    E pop_front() {
      E out = std::move(m_slots[m_head]);
      m_head = (m_head + 1) % kSlots;
      --m_count;
      return out;
    }

   private:
    std::vector<E> m_slots;
    size_t m_head = 0, m_count = 0;
  };

  template <class E>
  struct Capped {
    std::optional<E> first;
    Ring<E> rest;
    size_t bytes = 0;
    size_t Count() const { return (first ? 1 : 0) + rest.size(); }
  };
  // Appends and trims; each trimmed entry goes to `dropped`.
  template <class E, class SizeOf, class Dropped>
  static void Append(Capped<E>& list, E entry, size_t byteCap, SizeOf sizeOf, Dropped dropped);
  // The same for text, counted in lines: an entry of several lines is kept as it is and loses
  // its oldest lines one by one. Under m_mutex.
  void AppendText(TextEntry entry);
  void DropTextLines(size_t n);

  mutable std::mutex m_mutex;  // one lock for both lists
  Capped<TextEntry> m_logs;
  size_t m_restLines = 0;  // lines of m_logs.rest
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
  static void Bin(NetLogStore::Block block) { Store().Bin(std::move(block)); }
  static void Bin(NetLogStore::Block block, std::span<const uint8_t> data) {
    Store().Bin(std::move(block), data);
  }
  static void dump() { Store().dump(); }
  static NetLogStore& Store();
};
