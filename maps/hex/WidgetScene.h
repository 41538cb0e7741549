// Widget file records of the hex map (mountains, trees, lakes) and their little-endian codec.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "host/math/Vector3.h"

namespace WorldMap {

// Bounds-checked little-endian cursor: a read past the end fails instead of reading on.
class WidgetReader {
 public:
  explicit WidgetReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
  bool ReadUInt32(uint32_t& v);
  bool ReadInt32(int32_t& v);
  bool ReadFloat(float& v);
  size_t Remaining() const { return m_bytes.size() - m_pos; }

 private:
  std::span<const uint8_t> m_bytes;
  size_t m_pos = 0;
};

class WidgetWriter {
 public:
  void WriteUInt32(uint32_t v);
  void WriteInt32(int32_t v) { WriteUInt32(static_cast<uint32_t>(v)); }
  void WriteFloat(float v);
  const std::string& Bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

class WidgetEntry {
 public:
  // Ids are unique in the process; both renderers' workers draw from this counter.
  static inline std::atomic<uint32_t> idx{0};
  static constexpr size_t kBytes = 16;

  WidgetEntry() : xid(idx.fetch_add(1, std::memory_order_relaxed) + 1) {}
  WidgetEntry(uint32_t type_, host::Vector3 pos_) : WidgetEntry() {
    type = type_;
    pos = pos_;
  }

  bool Unmarshal(WidgetReader& reader);
  void Marshal(WidgetWriter& writer) const;

  uint32_t xid;
  uint32_t type = 0;
  host::Vector3 pos;
};

class WidgetScene {
 public:
  WidgetScene() = default;
  // Shares the entries of the other list.
  explicit WidgetScene(const std::vector<std::shared_ptr<WidgetEntry>>& other);

  // False, with the entries read so far, when the bytes end before the announced count or a
  // stop is requested; the count is checked against the bytes before anything is reserved.
  bool Unmarshal(WidgetReader& reader, const std::stop_token& stop = {});
  void Marshal(WidgetWriter& writer) const;

  std::vector<std::shared_ptr<WidgetEntry>> list;
};

}  // namespace WorldMap
