// Widget file parsing: int32 count, then count records of type and position.
#include "maps/hex/WidgetScene.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace WorldMap {

// Reads and writes widget scenes as little-endian 4-byte values, whatever the byte order of the
// machine: bytes 1, 2, 0, 0 give 513. WidgetScene handles the count and passes each record to
// WidgetEntry, which goes through the reader or writer. A short read returns false without moving
// the position, and that failure travels up to the caller.
bool WidgetReader::ReadUInt32(uint32_t& v) {
  if (Remaining() < 4) return false;
  const uint8_t* p = m_bytes.data() + m_pos;
  v = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  m_pos += 4;
  return true;
}

bool WidgetReader::ReadInt32(int32_t& v) {
  uint32_t u;
  if (!ReadUInt32(u)) return false;
  v = static_cast<int32_t>(u);
  return true;
}

bool WidgetReader::ReadFloat(float& v) {
  uint32_t u;
  if (!ReadUInt32(u)) return false;
  v = std::bit_cast<float>(u);
  return true;
}

void WidgetWriter::WriteUInt32(uint32_t v) {
  for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void WidgetWriter::WriteFloat(float v) {
  WriteUInt32(std::bit_cast<uint32_t>(v));
}

// The field order must match Marshal. A short record fails at the first missing field, with the
// earlier ones already filled.
bool WidgetEntry::Unmarshal(WidgetReader& reader) {
  return reader.ReadUInt32(type) && reader.ReadFloat(pos.x) && reader.ReadFloat(pos.y) &&
         reader.ReadFloat(pos.z);
}

void WidgetEntry::Marshal(WidgetWriter& writer) const {
  writer.WriteUInt32(type);
  writer.WriteFloat(pos.x);
  writer.WriteFloat(pos.y);
  writer.WriteFloat(pos.z);
}

// Copies the pointers, so the entries are shared with the caller.
WidgetScene::WidgetScene(const std::vector<std::shared_ptr<WidgetEntry>>& other) : list(other) {}

// Appends to list, and a count of 0 or less succeeds with nothing added. Count 3 with 40 bytes
// left, at 16 per record, adds two entries and then returns false, so callers must not take a
// filled list for success.
bool WidgetScene::Unmarshal(WidgetReader& reader, const std::stop_token& stop) {
  int32_t count = 0;
  if (!reader.ReadInt32(count)) return false;
  if (count <= 0) return true;
  const size_t wanted = static_cast<size_t>(count);
  const bool complete = reader.Remaining() / WidgetEntry::kBytes >= wanted;
  // Reserve only what the bytes can hold, so a forged count allocates nothing extra.
  list.reserve(list.size() + std::min(wanted, reader.Remaining() / WidgetEntry::kBytes));
  for (size_t i = 0; i < wanted; ++i) {
    if (stop.stop_requested()) return false;
    auto e = std::make_shared<WidgetEntry>();
    if (!e->Unmarshal(reader)) return false;
    list.push_back(std::move(e));
  }
  return complete;
}

void WidgetScene::Marshal(WidgetWriter& writer) const {
  writer.WriteInt32(static_cast<int32_t>(list.size()));
  for (const auto& e : list) e->Marshal(writer);
}

}  // namespace WorldMap
