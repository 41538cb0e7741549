// The simulator's own writer and reader of the codec's wire form.
#include "host/battlelib/WireWriter.h"

namespace host::battlelib {
namespace {
// Encodes and decodes messages made of tagged fields. Each field starts with a seven-byte header,
// and its kind says whether a single value or a list of length-prefixed elements follows. Elements
// may be messages themselves, which callers build with another writer and read with another Read.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

// Two bytes of tag, one of kind, four of n. For a scalar n counts bytes, for an array it counts
// elements.
void WireWriter::Header(uint16_t tag, uint8_t kind, uint32_t n) {
  m_out.push_back(static_cast<uint8_t>(tag));
  m_out.push_back(static_cast<uint8_t>(tag >> 8));
  m_out.push_back(kind);
  PutU32(m_out, n);
}

WireWriter& WireWriter::Scalar(uint16_t tag, const void* p, uint32_t n) {
  Header(tag, 0, n);
  auto* b = static_cast<const uint8_t*>(p);
  m_out.insert(m_out.end(), b, b + n);
  return *this;
}

WireWriter& WireWriter::Array(uint16_t tag, const std::vector<std::vector<uint8_t>>& elements) {
  Header(tag, 1, static_cast<uint32_t>(elements.size()));
  for (auto& e : elements) {
    PutU32(m_out, static_cast<uint32_t>(e.size()));
    m_out.insert(m_out.end(), e.begin(), e.end());
  }
  return *this;
}

WireWriter& WireWriter::IntArray(uint16_t tag, const std::vector<int32_t>& values) {
  std::vector<std::vector<uint8_t>> elements;
  for (int32_t v : values) {
    std::vector<uint8_t> e(4);
    std::memcpy(e.data(), &v, 4);
    elements.push_back(std::move(e));
  }
  return Array(tag, elements);
}

// A missing field or one shorter than four bytes reads as 0, so callers cannot tell it from a
// stored zero.
int32_t WireFields::Int(uint16_t tag) const {
  auto it = scalars.find(tag);
  int32_t v = 0;
  if (it != scalars.end() && it->second.size() >= 4) std::memcpy(&v, it->second.data(), 4);
  return v;
}

float WireFields::Float(uint16_t tag) const {
  auto it = scalars.find(tag);
  float v = 0;
  if (it != scalars.end() && it->second.size() >= 4) std::memcpy(&v, it->second.data(), 4);
  return v;
}

// Must consume the input exactly; a cut header, an overlong length or an unknown kind fails the
// whole read. Empty input gives a message without fields.
std::optional<WireFields> WireFields::Read(const uint8_t* p, size_t n) {
  WireFields f;
  size_t pos = 0;
  while (pos < n) {
    if (n - pos < 7) return std::nullopt;
    uint16_t tag = static_cast<uint16_t>(p[pos] | p[pos + 1] << 8);
    uint8_t kind = p[pos + 2];
    uint32_t count = GetU32(p + pos + 3);
    pos += 7;
    if (kind == 0) {
      // Compared with the bytes left instead of adding to pos, so a huge count cannot wrap around.
      if (count > n - pos) return std::nullopt;
      f.scalars[tag].assign(p + pos, p + pos + count);
      pos += count;
    } else if (kind == 1) {
      // Each element needs at least its four-byte length, so with 20 bytes left a count of 6 is
      // refused before the loop.
      if (count > (n - pos) / 4) return std::nullopt;
      auto& elements = f.arrays[tag];
      // A repeated tag replaces the earlier list; scalars behave the same through assign.
      elements.clear();
      for (uint32_t i = 0; i < count; ++i) {
        if (n - pos < 4) return std::nullopt;
        uint32_t len = GetU32(p + pos);
        pos += 4;
        if (len > n - pos) return std::nullopt;
        elements.emplace_back(p + pos, p + pos + len);
        pos += len;
      }
    } else {
      return std::nullopt;
    }
  }
  return f;
}

}  // namespace host::battlelib
