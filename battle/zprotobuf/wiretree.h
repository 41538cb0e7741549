// One compiled record schema with its message handles and the size of its work buffers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/zprotobuf/wire.h"

namespace zprotobuf {

class wiretree {
 public:
  explicit wiretree(std::string def);
  virtual ~wiretree() = default;

  std::string protodef;
  void* Z = nullptr;
  int32_t buffsize = 64;
  std::map<std::string, void*> cache;

  // Work buffers never grow past this: an engine that keeps asking for more is answered with a
  // failure instead of running the process out of memory.
  static constexpr int32_t kMaxBuffer = 64 << 20;

  int32_t tag(const std::string& name);
  int32_t encode(wire& record, bytes& out);
  int32_t decode(wire& record, const bytes& data, int32_t size);
  int32_t decode(wire& record, const uint8_t* address, int32_t size);
  int32_t pack(const bytes& source, int32_t size, bytes& out);
  int32_t unpack(const bytes& source, int32_t size, bytes& out);

 private:
  void* query(const std::string& name);
  // Doubles buffsize (false when that would pass the cap) and resizes the buffer, keeping its
  // bytes.
  bool expand(std::vector<uint8_t>& buffer);
  bool GrowTo(int64_t size);
};

}  // namespace zprotobuf
