// Whole-message encoding, decoding and packing with a work buffer that grows by doubling.
#include "battle/zprotobuf/wiretree.h"

#include <algorithm>
#include <cstring>

namespace zprotobuf {

// Moves records to bytes and back through the codec engine, using the handle Z parsed here and
// message handles that query looks up by name. encode, decode from bytes, pack and unpack share
// buffsize, which only grows, so a size reached for one message is where the next call starts.
// encode, pack and unpack clear out first and run the engine again with a doubled buffer while it
// answers OOM, so a failed call leaves out empty.
wiretree::wiretree(std::string def) : protodef(std::move(def)) {
  Z = zdll::parse(protodef.c_str());
}

void* wiretree::query(const std::string& name) {
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  void* st = Z ? zdll::query(Z, name.c_str()) : nullptr;
  // A null handle is stored too, so a name that gave null is not looked up again.
  cache[name] = st;
  return st;
}

int32_t wiretree::tag(const std::string& name) {
  return zdll::tag(query(name));
}

bool wiretree::expand(std::vector<uint8_t>& buffer) {
  // Testing against half the cap before doubling keeps buffsize within kMaxBuffer: from 64, twenty
  // doublings reach it exactly and the next is refused.
  if (buffsize > kMaxBuffer / 2) return false;
  buffsize *= 2;
  buffer.resize(static_cast<size_t>(buffsize));
  return true;
}

bool wiretree::GrowTo(int64_t size) {
  // Only the number grows here, and callers allocate afterwards: a size of 100 takes buffsize from
  // 64 to 128.
  while (buffsize < size) {
    if (buffsize > kMaxBuffer / 2) return false;
    buffsize *= 2;
  }
  return true;
}

int32_t wiretree::encode(wire& record, bytes& out) {
  out = {};
  void* st = query(record._name());
  std::vector<uint8_t> buffer(static_cast<size_t>(buffsize));
  int32_t r = record._encode(buffer.data(), buffsize, st);
  while (r == zdll::OOM) {
    if (!expand(buffer)) return zdll::OOM;
    r = record._encode(buffer.data(), buffsize, st);
  }
  // Negative codes pass through unchanged, while a count above buffsize becomes ERROR because
  // begin() + r would run past the buffer.
  if (r < 0 || r > buffsize) return r < 0 ? r : zdll::ERROR;
  out = bytes::Of(std::vector<uint8_t>(buffer.begin(), buffer.begin() + r));
  return r;
}

int32_t wiretree::decode(wire& record, const bytes& data, int32_t size) {
  void* st = query(record._name());
  size_t have = data ? data->size() : 0;
  if (size < 0 || static_cast<size_t>(size) > have || !GrowTo(size)) return zdll::ERROR;
  std::vector<uint8_t> buffer(static_cast<size_t>(buffsize));
  if (size) std::memcpy(buffer.data(), data->data(), static_cast<size_t>(size));
  return record._decode(buffer.data(), size, st);
}

int32_t wiretree::decode(wire& record, const uint8_t* address, int32_t size) {
  // The bytes come from native memory: a negative size or a null address with bytes is refused.
  if (size < 0 || (!address && size > 0)) return zdll::ERROR;
  return record._decode(address, size, query(record._name()));
}

int32_t wiretree::pack(const bytes& source, int32_t size, bytes& out) {
  out = {};
  size_t have = source ? source->size() : 0;
  if (size < 0 || static_cast<size_t>(size) > have || !GrowTo(size)) return zdll::ERROR;
  std::vector<uint8_t> in(static_cast<size_t>(buffsize)), result(static_cast<size_t>(buffsize));
  if (size) std::memcpy(in.data(), source->data(), static_cast<size_t>(size));
  int32_t r = zdll::pack(in.data(), size, result.data(), buffsize);
  while (r == zdll::OOM) {
    if (!expand(result)) return zdll::OOM;
    r = zdll::pack(in.data(), size, result.data(), buffsize);
  }
  if (r == zdll::ERROR) return r;
  // Unlike encode, this turns other negative codes into ERROR, so NOFIELD (-2) comes back as -3.
  if (r < 0 || r > buffsize) return zdll::ERROR;
  out = bytes::Of(std::vector<uint8_t>(result.begin(), result.begin() + r));
  return r;
}

int32_t wiretree::unpack(const bytes& source, int32_t size, bytes& out) {
  out = {};
  size_t have = source ? source->size() : 0;
  // Starts with room for twice the input, so 100 bytes ask for 200 and get at least 256. Doubling
  // in 64 bits cannot overflow, and input above 32 MiB is refused.
  if (size < 0 || static_cast<size_t>(size) > have || !GrowTo(2 * int64_t(size)))
    return zdll::ERROR;
  std::vector<uint8_t> in(static_cast<size_t>(buffsize)), result(static_cast<size_t>(buffsize));
  if (size) std::memcpy(in.data(), source->data(), static_cast<size_t>(size));
  int32_t r = zdll::unpack(in.data(), size, result.data(), buffsize);
  while (r == zdll::OOM) {
    if (!expand(result)) return zdll::OOM;
    r = zdll::unpack(in.data(), size, result.data(), buffsize);
  }
  if (r == zdll::ERROR) return r;
  if (r < 0 || r > buffsize) return zdll::ERROR;
  out = bytes::Of(std::vector<uint8_t>(result.begin(), result.begin() + r));
  return r;
}

}  // namespace zprotobuf
