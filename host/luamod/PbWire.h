// Protocol-buffer wire primitives: a bounds-checked reader and an appending writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace host::luamod {

// Any failure of the pb module; the script sees the message as its error.
class PbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum PbWireType : uint32_t {
  kWireVarint = 0,
  kWireFixed64 = 1,
  kWireBytes = 2,
  kWireStartGroup = 3,
  kWireEndGroup = 4,
  kWireFixed32 = 5,
};

constexpr uint32_t kPbMaxFieldNumber = (1u << 29) - 1;

inline uint64_t ZigZagEncode(int64_t v) {
  return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
}
inline int64_t ZigZagDecode(uint64_t v) {
  return static_cast<int64_t>((v >> 1) ^ (~(v & 1) + 1));
}

// Reads never pass `end`; each returns false on truncated or malformed input.
struct PbReader {
  const uint8_t* p;
  const uint8_t* end;

  PbReader(const void* data, size_t size)
      : p(static_cast<const uint8_t*>(data)), end(static_cast<const uint8_t*>(data) + size) {}
  bool AtEnd() const { return p >= end; }
  size_t Left() const { return static_cast<size_t>(end - p); }

  bool Varint(uint64_t& v) {
    if (p < end && *p < 0x80) {
      v = *p++;
      return true;
    }
    uint64_t result = 0;
    for (int shift = 0; shift < 70; shift += 7) {
      if (p >= end) return false;
      uint8_t b = *p++;
      result |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (b < 0x80) {
        v = result;
        return true;
      }
    }
    return false;  // more than ten bytes
  }
  bool Fixed32(uint32_t& v) {
    if (Left() < 4) return false;
    v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
        static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    p += 4;
    return true;
  }
  bool Fixed64(uint64_t& v) {
    uint32_t lo = 0, hi = 0;
    if (Left() < 8) return false;
    Fixed32(lo);
    Fixed32(hi);
    v = static_cast<uint64_t>(hi) << 32 | lo;
    return true;
  }
  // A length-delimited span; the length is checked against what is left before use.
  bool Bytes(const char*& s, size_t& n) {
    uint64_t len = 0;
    if (!Varint(len) || len > Left()) return false;
    s = reinterpret_cast<const char*>(p);
    n = static_cast<size_t>(len);
    p += n;
    return true;
  }
};

struct PbWriter {
  std::string out;

  void Varint(uint64_t v) {
    char buf[10];
    size_t n = 0;
    while (v >= 0x80) {
      buf[n++] = static_cast<char>((v & 0x7f) | 0x80);
      v >>= 7;
    }
    buf[n++] = static_cast<char>(v);
    out.append(buf, n);
  }
  void Tag(uint32_t number, uint32_t wire) { Varint(static_cast<uint64_t>(number) << 3 | wire); }
  void Fixed32(uint32_t v) {
    char buf[4];
    for (int i = 0; i < 4; ++i) buf[i] = static_cast<char>(v >> (8 * i));
    out.append(buf, 4);
  }
  void Fixed64(uint64_t v) {
    Fixed32(static_cast<uint32_t>(v));
    Fixed32(static_cast<uint32_t>(v >> 32));
  }
  void Bytes(const char* s, size_t n) {
    Varint(n);
    out.append(s, n);
  }
  // Length prefixes of nested content: reserve one byte, fill it in afterwards, and move
  // the content only when the length needs more than one byte.
  size_t BeginLength() {
    out.push_back('\0');
    return out.size();
  }
  void EndLength(size_t start) {
    size_t len = out.size() - start;
    if (len < 0x80) {
      out[start - 1] = static_cast<char>(len);
      return;
    }
    char buf[10];
    size_t n = 0;
    uint64_t v = len;
    while (v >= 0x80) {
      buf[n++] = static_cast<char>((v & 0x7f) | 0x80);
      v >>= 7;
    }
    buf[n++] = static_cast<char>(v);
    out.replace(start - 1, 1, buf, n);
  }
};

}  // namespace host::luamod
