// The network trace.
#include "net/NetLog.h"

#include "net/NetworkLog.h"

#include <ctime>
#include <stdexcept>

using KVL::Network::NetworkLog;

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
  s.reserve(s.size() + data.size() * 3);
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) s += '-';
    s += kHex[data[i] >> 4];
    s += kHex[data[i] & 15];
  }
  return s;
}

template <class E, class SizeOf>
void NetLogStore::Append(Capped<E>& list, E entry, size_t byteCap, SizeOf sizeOf) {
  list.bytes += sizeOf(entry);
  if (!list.first) {
    list.first = std::move(entry);
    return;
  }
  list.rest.push_back(std::move(entry));
  // Trim from just after the first entry: the oldest of the rest go, the newest stays.
  while (list.Count() > kMaxEntries || (list.bytes > byteCap && list.rest.size() > 1)) {
    list.bytes -= sizeOf(list.rest.front());
    list.rest.pop_front();
  }
}

void NetLogStore::Log(std::string s) {
  TextEntry e{Clock::now(), std::move(s)};
  std::lock_guard lock(m_mutex);
  Append(m_logs, std::move(e), m_textByteCap, [](const TextEntry& t) { return t.text.size(); });
}

void NetLogStore::Bin(std::span<const uint8_t> dat, size_t size, size_t off) {
  if (off > dat.size() || size > dat.size() - off) {
    std::string message = "range " + std::to_string(off) + "+" + std::to_string(size) +
                          " lies outside a block of " + std::to_string(dat.size()) + " bytes";
    NetworkLog::Info("Error Bin " + message);
    throw std::out_of_range(message);
  }
  BinLog e{Clock::now(), std::vector<uint8_t>(dat.begin() + off, dat.begin() + off + size)};
  std::lock_guard lock(m_mutex);
  Append(m_binlogs, std::move(e), m_binByteCap, [](const BinLog& b) { return b.data.size(); });
}

void NetLogStore::dump() {
  std::lock_guard lock(m_mutex);
  auto binLine = [this](const BinLog& b) {
    if (m_dumpBytesInClear) return b.ToString();
    return FormatTime(b.time) + "#" + std::to_string(b.data.size()) + "#(bytes withheld)";
  };
  if (m_binlogs.first) NetworkLog::Info(binLine(*m_binlogs.first));
  for (const auto& b : m_binlogs.rest) NetworkLog::Info(binLine(b));
  auto textLine = [](const TextEntry& t) { return FormatTime(t.time) + "#" + t.text + "$"; };
  if (m_logs.first) NetworkLog::Warning(textLine(*m_logs.first));
  for (const auto& t : m_logs.rest) NetworkLog::Warning(textLine(t));
}

std::vector<std::string> NetLogStore::logs() const {
  std::lock_guard lock(m_mutex);
  std::vector<std::string> out;
  out.reserve(m_logs.Count());
  auto add = [&](const TextEntry& t) { out.push_back(FormatTime(t.time) + "#" + t.text + "$"); };
  if (m_logs.first) add(*m_logs.first);
  for (const auto& t : m_logs.rest) add(t);
  return out;
}

std::vector<NetLogStore::BinLog> NetLogStore::binlogs() const {
  std::lock_guard lock(m_mutex);
  std::vector<BinLog> out;
  if (m_binlogs.first) out.push_back(*m_binlogs.first);
  out.insert(out.end(), m_binlogs.rest.begin(), m_binlogs.rest.end());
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
