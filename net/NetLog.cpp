// The network trace.
#include "net/NetLog.h"

#include "net/NetworkLog.h"
#include "net/PacketHeader.h"

#include <ctime>
#include <set>
#include <stdexcept>

using KVL::Network::NetworkLog;

// Keeps a bounded trace of text lines and received byte blocks, both under one lock, and puts it
// into words only when it is read. Text enters through Log or a batch Append, which both end in
// AppendText; bytes enter through Bin. Each list holds its first entry apart and trims the oldest
// of the rest by count and by bytes. One message entry stands for up to four lines and loses its
// oldest by raising `skip`, so the line and byte totals must change along with it.
std::string NetLogStore::FormatTime(Clock::time_point t) {
  std::time_t secs = Clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &local);
  return buf;
}

std::string NetLogStore::BinLog::ToString() const {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s = FormatTime(time) + "#" + std::to_string(data.size()) + "#";
  // Two digits and a dash make three characters per byte; the bytes 0x0A 0xFF end as "0A-FF".
  s.reserve(s.size() + data.size() * 3);
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) s += '-';
    s += kHex[data[i] >> 4];
    s += kHex[data[i] & 15];
  }
  return s;
}

template <class E, class SizeOf, class Dropped>
void NetLogStore::Append(Capped<E>& list, E entry, size_t byteCap, SizeOf sizeOf, Dropped dropped) {
  // The first entry counts towards the cap although it is never trimmed, so the total can stay
  // above the cap when the first and the newest entry are large.
  list.bytes += sizeOf(entry);
  if (!list.first) {
    list.first = std::move(entry);
    return;
  }
  if (list.rest.size() == Ring<E>::kSlots) {
    list.bytes -= sizeOf(list.rest.front());
    dropped(list.rest.pop_front());
  }
  list.rest.push_back(std::move(entry));
  // Trim from just after the first entry: the oldest of the rest go, the newest stays.
  while (list.bytes > byteCap && list.rest.size() > 1) {
    list.bytes -= sizeOf(list.rest.front());
    dropped(list.rest.pop_front());
  }
}

NetTraceLine NetTraceLine::Of(const std::string* name, std::string text) {
  NetTraceLine l;
  l.name = name;
  l.text = std::move(text);
  return l;
}

size_t NetTraceLine::LineCount() const {
  if (kind != Kind::Message) return 1;
  // Both halves give 2 + 2 = 4 lines, or 3 once `skip` is 1. `skip` must not exceed the halves'
  // total, as the unsigned result would wrap.
  return ((parts & kHeaderPart) ? 2 : 0) + ((parts & kBodyPart) ? 2 : 0) - skip;
}

NetTraceLine NetTraceLine::Line(size_t i) const {
  if (kind != Kind::Message) return *this;
  i += skip;
  if (!(parts & kHeaderPart)) i += 2;
  NetTraceLine l;
  l.name = name;
  switch (i) {
    case 0:
      l.kind = Kind::Parse;
      break;
    case 1:
      l.kind = Kind::ProcessPacketHeader;
      l.decoded = l.headerFields = true;
      l.header = header;
      l.length = headerLength;
      l.customErrorHook = customErrorHook;
      break;
    case 2:
      l.kind = Kind::Parse;
      // Makes Format write "#Parse#True"; case 0 leaves the length at 0 and so gives
      // "#Parse#False".
      l.length = 1;
      break;
    default:
      l.kind = Kind::ProcessPacket;
      l.decoded = true;
      l.length = length;
      l.customErrorHook = customErrorHook;
      break;
  }
  return l;
}

std::string NetTraceLine::Format() const {
  if (kind == Kind::Message) {
    std::string s;
    // Line never returns a Message, so this recursion is one level deep.
    for (size_t i = 0; i < LineCount(); ++i) s += (i ? "\n" : "") + Line(i).Format();
    return s;
  }
  std::string s = name ? *name : std::string();
  switch (kind) {
    case Kind::Message:
    case Kind::Text:
      s += text;
      break;
    case Kind::Parse:
      s += length ? "#Parse#True" : "#Parse#False";
      break;
    case Kind::ProcessPacketHeader:
    case Kind::ProcessPacket:
      if (kind == Kind::ProcessPacketHeader)
        s += "#ProcessPacketHeader#" +
             (headerFields
                  ? KVL::Network::PacketHeader::Describe(header[0], header[3], header[2], header[4])
                  : (decoded ? text : std::string("null")));
      else  // a body shows as its size only: bodies carry secrets
        s += "#ProcessPacket#" +
             (decoded ? "PacketBody(" + std::to_string(length) + " bytes)" : std::string("null"));
      s += "#Length#" + std::to_string(length) + "#NetworkChannelCustomError#" +
           (customErrorHook ? "set" : "null") + "#customErrorData#" +
           (customErrorData ? "set" : "null");
      break;
  }
  return s;
}

size_t NetTraceLine::Bytes() const {
  // An estimate of 64 bytes per line plus the text. DropTextLines takes off the same 64 for each
  // line it cuts from a message, so the two must change together.
  return text.size() + 64 * LineCount();
}

const std::string* NetLogStore::Name(const std::string& name) {
  static std::mutex lock;
  static auto* names = new std::set<std::string>();  // outlives every trace line
  std::lock_guard guard(lock);
  // Set nodes do not move on later inserts, so the pointer stays valid; a known name gives back
  // the pointer it already has.
  return &*names->insert(name).first;
}

void NetLogStore::AppendText(TextEntry e) {
  if (!m_logs.first) {
    const bool one = e.line.LineCount() == 1;
    TextEntry first{e.time, one ? std::move(e.line) : e.line.Line(0)};
    m_logs.bytes += first.line.Bytes();
    m_logs.first = std::move(first);
    if (one) return;
    ++e.line.skip;
  }
  // A full ring holds single lines only, so its oldest entry is a line that the count trims.
  if (m_logs.rest.size() == Ring<TextEntry>::kSlots) DropTextLines(1);
  const size_t n = e.line.LineCount();
  m_logs.bytes += e.line.Bytes();
  m_restLines += n;
  m_logs.rest.push_back(std::move(e));
  // Counts lines, not entries: with 998 lines held, a four-line message makes 1002 and the oldest
  // three go.
  if (m_restLines > kKeptLines) DropTextLines(m_restLines - kKeptLines);
  // Trim from just after the first entry: the oldest of the rest go, the newest line stays.
  while (m_logs.bytes > m_textByteCap && m_restLines > 1) DropTextLines(1);
}

// `n` must not exceed m_restLines, as each pass reads the front entry. Dropping 3 lines from a
// one-line entry followed by a four-line one removes the first and raises the second's `skip` by
// 2.
void NetLogStore::DropTextLines(size_t n) {
  while (n > 0) {
    auto& front = m_logs.rest.front();
    const size_t lines = front.line.LineCount();
    if (lines > n) {  // a message's entry: its oldest lines go, its text is empty
      front.line.skip = static_cast<uint8_t>(front.line.skip + n);
      m_logs.bytes -= 64 * n;
      m_restLines -= n;
      return;
    }
    m_logs.bytes -= front.line.Bytes();
    m_restLines -= lines;
    n -= lines;
    m_logs.rest.pop_front();
  }
}

void NetLogStore::Log(std::string s) {
  // The time is taken and the entry built before locking, which keeps the lock short.
  TextEntry e{Clock::now(), NetTraceLine::Of(nullptr, std::move(s))};
  std::lock_guard lock(m_mutex);
  AppendText(std::move(e));
}

void NetLogStore::Append(std::vector<NetTraceLine>& lines) {
  if (lines.empty()) return;
  auto now = Clock::now();
  std::lock_guard lock(m_mutex);
  size_t total = 0;
  for (const auto& l : lines) total += l.LineCount();
  const bool first = !m_logs.first;
  // Older lines of the batch would be pushed out of the ring by its newer ones before it ends.
  size_t from = first ? 1 : 0;
  if (total - from > kKeptLines) from = total - kKeptLines;
  size_t at = 0;  // the batch's line number of `l`'s first line
  for (auto& l : lines) {
    const size_t n = l.LineCount();
    size_t begin = at;
    at += n;
    if (first && begin == 0) {
      if (n == 1) {
        AppendText(TextEntry{now, std::move(l)});
        continue;
      }
      // Stored on its own because the cut at `from` may drop the rest of this message.
      AppendText(TextEntry{now, l.Line(0)});
      ++l.skip;
      ++begin;
    }
    if (at <= from) continue;
    // The cut can fall inside a message: with `begin` at 200 and `from` at 201, only its first
    // remaining line goes.
    if (begin < from) l.skip = static_cast<uint8_t>(l.skip + (from - begin));
    AppendText(TextEntry{now, std::move(l)});
  }
  lines.clear();
}

void NetLogStore::DropMiddle(std::vector<NetTraceLine>& lines) {
  // Needs more than kKeptLines entries. TrimBatch calls at 1999 and 1000 remain, so the erase
  // comes once per 999 added entries at most.
  const auto keepFrom = lines.end() - static_cast<std::ptrdiff_t>(kKeptLines);
  lines.erase(lines.begin() + 1, keepFrom);
}

void NetLogStore::Bin(std::span<const uint8_t> dat, size_t size, size_t off) {
  // `off` is tested first so that the subtraction cannot wrap; adding `off` and `size` could
  // overflow.
  if (off > dat.size() || size > dat.size() - off) {
    std::string message = "range " + std::to_string(off) + "+" + std::to_string(size) +
                          " lies outside a block of " + std::to_string(dat.size()) + " bytes";
    NetworkLog::Info("Error Bin " + message);
    throw std::out_of_range(message);
  }
  const auto first = dat.begin() + static_cast<std::ptrdiff_t>(off);
  Bin(std::make_shared<const std::vector<uint8_t>>(first,
                                                   first + static_cast<std::ptrdiff_t>(size)));
}

void NetLogStore::Bin(Block block) {
  // The pointer is copied, not moved, since *block is read in the same call and argument order is
  // not fixed.
  if (block) Bin(block, *block);
}

void NetLogStore::Bin(Block block, std::span<const uint8_t> data) {
  if (!block) return;
  // Compared as integers, because the bytes may belong to another array, where pointer order is
  // unspecified. For a block of 100 bytes, 20 bytes at offset 90 throw, as 20 > 100 - 90.
  const auto begin = reinterpret_cast<uintptr_t>(block->data());
  const auto at = reinterpret_cast<uintptr_t>(data.data());
  if (at < begin || at - begin > block->size() || data.size() > block->size() - (at - begin))
    throw std::out_of_range(std::to_string(data.size()) + " bytes lie outside a block of " +
                            std::to_string(block->size()));
  // Moving the pointer leaves the vector where it is, so `data` still points into it.
  BinLog e{Clock::now(), std::move(block), data};
  std::lock_guard lock(m_mutex);
  if (!m_binlogs.first && data.size() < e.block->size()) {
    e.block = std::make_shared<const std::vector<uint8_t>>(data.begin(), data.end());
    // The span has to follow the new copy, as the entry no longer holds the old block.
    e.data = *e.block;
  }
  // A trimmed block is released here or by the last batch holding it, whichever is later.
  Append(
      m_binlogs, std::move(e), m_binByteCap, [](const BinLog& b) { return b.data.size(); },
      [](BinLog&&) {});
}

void NetLogStore::dump() {
  // Held while all lines are written, so tracing threads wait. Nothing called from here may trace
  // into this store, as the mutex is not recursive.
  std::lock_guard lock(m_mutex);
  auto binLine = [this](const BinLog& b) {
    if (m_dumpBytesInClear) return b.ToString();
    return FormatTime(b.time) + "#" + std::to_string(b.data.size()) + "#(bytes withheld)";
  };
  if (m_binlogs.first) NetworkLog::Info(binLine(*m_binlogs.first));
  for (size_t i = 0; i < m_binlogs.rest.size(); ++i) NetworkLog::Info(binLine(m_binlogs.rest[i]));
  auto text = [](const TextEntry& t) {
    const auto time = FormatTime(t.time) + "#";
    for (size_t i = 0; i < t.line.LineCount(); ++i)
      NetworkLog::Warning(time + t.line.Line(i).Format() + "$");
  };
  if (m_logs.first) text(*m_logs.first);
  for (size_t i = 0; i < m_logs.rest.size(); ++i) text(m_logs.rest[i]);
}

std::vector<std::string> NetLogStore::logs() const {
  std::lock_guard lock(m_mutex);
  std::vector<std::string> out;
  out.reserve((m_logs.first ? 1 : 0) + m_restLines);
  auto add = [&](const TextEntry& t) {
    const auto time = FormatTime(t.time) + "#";
    for (size_t i = 0; i < t.line.LineCount(); ++i)
      out.push_back(time + t.line.Line(i).Format() + "$");
  };
  if (m_logs.first) add(*m_logs.first);
  for (size_t i = 0; i < m_logs.rest.size(); ++i) add(m_logs.rest[i]);
  return out;
}

std::vector<NetLogStore::BinLog> NetLogStore::binlogs() const {
  std::lock_guard lock(m_mutex);
  std::vector<BinLog> out;
  // Copies the entry but not its bytes; the shared pointer keeps them alive after the trace trims
  // its own entry.
  if (m_binlogs.first) out.push_back(*m_binlogs.first);
  for (size_t i = 0; i < m_binlogs.rest.size(); ++i) out.push_back(m_binlogs.rest[i]);
  return out;
}

size_t NetLogStore::TextBytes() const {
  std::lock_guard lock(m_mutex);
  return m_logs.bytes;
}

size_t NetLogStore::BinBytes() const {
  std::lock_guard lock(m_mutex);
  return m_binlogs.bytes;
}

void NetLogStore::SetByteCaps(size_t textBytes, size_t binBytes) {
  std::lock_guard lock(m_mutex);
  // New caps take effect at the next append to each list; nothing is trimmed here.
  m_textByteCap = textBytes;
  m_binByteCap = binBytes;
}

void NetLogStore::SetDumpBytesInClear(bool clear) {
  std::lock_guard lock(m_mutex);
  m_dumpBytesInClear = clear;
}

NetLogStore& NetLog::Store() {
  static NetLogStore* store = new NetLogStore();  // outlives every socket completion
  return *store;
}
