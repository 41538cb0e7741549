// A small writer and reader of the codec's wire form, used by the simulator for its own events.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace host::battlelib {

class WireWriter {
 public:
  WireWriter& Int(uint16_t tag, int32_t v) { return Scalar(tag, &v, 4); }
  WireWriter& Float(uint16_t tag, float v) { return Scalar(tag, &v, 4); }
  WireWriter& Bool(uint16_t tag, bool v) {
    uint8_t b = v ? 1 : 0;
    return Scalar(tag, &b, 1);
  }
  WireWriter& Array(uint16_t tag, const std::vector<std::vector<uint8_t>>& elements);
  WireWriter& IntArray(uint16_t tag, const std::vector<int32_t>& values);
  const std::vector<uint8_t>& Bytes() const { return m_out; }

 private:
  WireWriter& Scalar(uint16_t tag, const void* p, uint32_t n);
  void Header(uint16_t tag, uint8_t kind, uint32_t n);
  std::vector<uint8_t> m_out;
};

// The fields of one message as read back: scalars by tag, array elements by tag.
struct WireFields {
  std::map<uint16_t, std::vector<uint8_t>> scalars;
  std::map<uint16_t, std::vector<std::vector<uint8_t>>> arrays;
  int32_t Int(uint16_t tag) const;
  float Float(uint16_t tag) const;
  // Null on any malformed input.
  static std::optional<WireFields> Read(const uint8_t* p, size_t n);
};

}  // namespace host::battlelib
