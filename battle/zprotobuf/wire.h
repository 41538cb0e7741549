// Base of every battle record: field callbacks, typed field writes and reads, and the registry of
// records under way that lets the engine's callbacks find them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/zprotobuf/zdll.h"
#include "host/lua/TypeInfo.h"
#include "host/lua/Values.h"

namespace zprotobuf {

using bytes = host::lua::Bytes;  // null: absent

class wire {
 public:
  virtual ~wire() = default;

  static inline int32_t oid = 0;
  // Records under way by key, innermost last: keys nest, so a callback finds its record at or
  // near the back without a node allocated per record.
  static inline std::vector<std::pair<intptr_t, wire*>> uds;
  // The record registered under key, or null.
  static wire* UnderWayAt(intptr_t key);

  virtual int32_t _serialize(bytes& out);
  virtual int32_t _parse(const bytes& data, int32_t size);
  virtual int32_t _parse(const uint8_t* address, int32_t size);
  virtual int32_t _pack(const bytes& source, int32_t size, bytes& out);
  virtual int32_t _unpack(const bytes& source, int32_t size, bytes& out);
  virtual int32_t _tag();
  virtual std::string _name() = 0;
  virtual int32_t _encode_field(zdll::args& a) = 0;
  virtual int32_t _decode_field(zdll::args& a) = 0;

  int32_t _encode(uint8_t* buff, int32_t len, void* st);
  int32_t _decode(const uint8_t* buff, int32_t len, void* st);

  // Typed writes: -1 when the room is too small, else the bytes written.
  static int32_t write(zdll::args& a, const bytes& v);
  static int32_t write(zdll::args& a, bool v);
  static int32_t write(zdll::args& a, int32_t v);
  static int32_t write(zdll::args& a, int64_t v);
  static int32_t write(zdll::args& a, float v);
  // Typed reads: the field is zeroed first; -3 on too few bytes, else args.buffsz.
  static int32_t read(zdll::args& a, bytes& v);
  static int32_t read(zdll::args& a, bool& v);
  static int32_t read(zdll::args& a, int32_t& v);
  static int32_t read(zdll::args& a, int64_t& v);
  static int32_t read(zdll::args& a, float& v);

  // Array fields (absent is written as an empty array).
  static int32_t write_array(zdll::args& a, const host::lua::Array<int32_t>& v);
  static int32_t read_array(zdll::args& a, host::lua::Array<int32_t>& v);
  template <class R>
  static int32_t write_array(zdll::args& a, const host::lua::Array<std::shared_ptr<R>>& v);
  template <class R>
  static int32_t read_array(zdll::args& a, host::lua::Array<std::shared_ptr<R>>& v);

 private:
  static int32_t ArrayEnd(zdll::args& a, size_t count);
  static bool ArrayStart(zdll::args& a);
};

// Base of records that are whole messages, numbered and coded through a schema handle.
class wiretree;
class iwirep : public wire {
 public:
  int32_t _serialize(bytes& out) override;
  int32_t _parse(const bytes& data, int32_t size) override;
  int32_t _parse(const uint8_t* address, int32_t size) override;
  int32_t _pack(const bytes& source, int32_t size, bytes& out) override;
  int32_t _unpack(const bytes& source, int32_t size, bytes& out) override;
  int32_t _tag() override;
  virtual wiretree& _wiretree() = 0;
};

// Longest array a record accepts from outside: far beyond any battle, far below memory.
constexpr int32_t kMaxArrayLength = 1 << 16;

template <class R>
int32_t wire::write_array(zdll::args& a, const host::lua::Array<std::shared_ptr<R>>& v) {
  size_t count = v ? v->size() : 0;
  if (a.idx < 0 || static_cast<size_t>(a.idx) >= count) return ArrayEnd(a, count);
  const auto& element = (*v)[static_cast<size_t>(a.idx)];
  R empty;
  R& r = element ? *element : empty;
  return r._encode(a.buff, a.buffsz, a.sttype);
}

template <class R>
int32_t wire::read_array(zdll::args& a, host::lua::Array<std::shared_ptr<R>>& v) {
  if (a.idx == 0) {
    if (a.len < 0 || a.len > kMaxArrayLength) return zdll::ERROR;
    // The elements live in one block, counted with them, that each element's pointer shares:
    // one allocation for the whole array instead of one per element.
    const auto count = static_cast<size_t>(a.len);
    auto block = std::make_shared<R[]>(count);
    std::vector<std::shared_ptr<R>> fresh;
    fresh.reserve(count);
    for (size_t i = 0; i < count; ++i) fresh.emplace_back(block, &block[i]);
    v = host::lua::Array<std::shared_ptr<R>>::Of(std::move(fresh));
    if (a.len == 0) return 0;
  }
  if (!ArrayStart(a) || !v || static_cast<size_t>(a.idx) >= v->size() ||
      a.len != static_cast<int32_t>(v->size()))
    return zdll::ERROR;
  auto& slot = (*v)[static_cast<size_t>(a.idx)];
  if (!slot) slot = std::make_shared<R>();
  // Decoded in place; a failed element is left as a fresh one, as if it had not been read.
  if (slot->_decode(a.buff, a.buffsz, a.sttype) < 0) {
    *slot = R();
    return zdll::ERROR;
  }
  return a.buffsz;
}

}  // namespace zprotobuf

HOST_LUA_CLASS(zprotobuf::wire, "zprotobuf.wire", void)
HOST_LUA_CLASS(zprotobuf::iwirep, "zprotobuf.iwirep", zprotobuf::wire)
