// The record registry, the shared engine callbacks and the typed field values.
#include "battle/zprotobuf/wire.h"

#include <bit>
#include <cstring>

#include "battle/zprotobuf/wiretree.h"

namespace zprotobuf {
namespace {

// The engine hands back only the key given to _encode, in ud. A key with no record under way is
// answered with ERROR instead of calling through a null pointer. DecodeCallback does the same for
// decoding.
int32_t EncodeCallback(zdll::args* a) {
  wire* w = wire::UnderWayAt(a->ud);
  return w ? w->_encode_field(*a) : zdll::ERROR;
}

int32_t DecodeCallback(zdll::args* a) {
  wire* w = wire::UnderWayAt(a->ud);
  return w ? w->_decode_field(*a) : zdll::ERROR;
}

// Registers the record under the next key for the length of one engine call; keys nest as a stack.
class UnderWay {
 public:
  // Raises the shared counter and uses the result as key: an outermost call gets 1 and a record
  // encoded inside it gets 2.
  explicit UnderWay(wire* w) : m_key(++wire::oid) {
    auto& uds = wire::uds;
    // Keys grow as calls nest, so the new one is normally past the last and needs no search.
    if (uds.empty() || uds.back().first < m_key) {
      uds.emplace_back(m_key, w);
      return;
    }
    // Reached only when the last key is not below the new one; an entry already under this key is
    // taken over, so a key is not listed twice.
    auto it = Find(m_key);
    if (it != uds.end())
      it->second = w;
    else
      uds.emplace_back(m_key, w);
  }
  // Runs on every way out of the engine call, so counter and registry return to their earlier
  // state even when coding fails.
  ~UnderWay() {
    --wire::oid;
    auto& uds = wire::uds;
    if (!uds.empty() && uds.back().first == m_key) {
      uds.pop_back();
      return;
    }
    auto it = Find(m_key);
    if (it != uds.end()) uds.erase(it);
  }
  // Searches from the back, where the innermost record sits, so the usual lookup ends at the first
  // step.
  static std::vector<std::pair<intptr_t, wire*>>::iterator Find(intptr_t key) {
    auto& uds = wire::uds;
    for (auto it = uds.end(); it != uds.begin();) {
      --it;
      if (it->first == key) return it;
    }
    return uds.end();
  }
  intptr_t Key() const { return m_key; }

 private:
  intptr_t m_key;
};

// Checks the room before writing, so a short buffer is left untouched: an int32_t needs 4 bytes,
// and with 3 the result is OOM.
template <class T>
int32_t WriteRaw(zdll::args& a, T v) {
  if (a.buffsz < static_cast<int32_t>(sizeof(T)) || !a.buff) return zdll::OOM;
  // Little-endian on every target this runs on; the static_assert keeps that honest.
  static_assert(std::endian::native == std::endian::little);
  std::memcpy(a.buff, &v, sizeof(T));
  return static_cast<int32_t>(sizeof(T));
}

// Copies only the leading sizeof(T) bytes but reports the whole field as read: an int32_t read
// from an 8-byte field takes the first 4 bytes and returns 8.
template <class T>
int32_t ReadRaw(zdll::args& a, T& v) {
  v = T{};
  if (a.buffsz < static_cast<int32_t>(sizeof(T)) || !a.buff) return zdll::ERROR;
  // Copied with memcpy because a field may start at an address not aligned for T.
  std::memcpy(&v, a.buff, sizeof(T));
  return a.buffsz;
}

}  // namespace

wire* wire::UnderWayAt(intptr_t key) {
  auto it = UnderWay::Find(key);
  return it == uds.end() ? nullptr : it->second;
}

// The registration lasts until the engine returns, so its callbacks can find this record by key.
// Record arrays come back here for each element, which nests under the next key.
int32_t wire::_encode(uint8_t* buff, int32_t len, void* st) {
  UnderWay u(this);
  return zdll::encode(st, buff, len, &EncodeCallback, u.Key());
}

int32_t wire::_decode(const uint8_t* buff, int32_t len, void* st) {
  UnderWay u(this);
  return zdll::decode(st, buff, len, &DecodeCallback, u.Key());
}

// The plain record has no schema handle, so this and the four functions below fail, with any
// output emptied first; iwirep overrides them.
int32_t wire::_serialize(bytes& out) {
  out = {};
  return zdll::ERROR;
}
int32_t wire::_parse(const bytes&, int32_t) {
  return zdll::ERROR;
}
int32_t wire::_parse(const uint8_t*, int32_t) {
  return zdll::ERROR;
}
int32_t wire::_pack(const bytes&, int32_t, bytes& out) {
  out = {};
  return zdll::ERROR;
}
int32_t wire::_unpack(const bytes&, int32_t, bytes& out) {
  out = {};
  return zdll::ERROR;
}
int32_t wire::_tag() {
  return 0;
}

// Null and empty values both write 0 bytes, so the difference is lost on the wire. The copy is
// skipped for them, since v may be null.
int32_t wire::write(zdll::args& a, const bytes& v) {
  size_t n = v ? v->size() : 0;
  if (a.buffsz < 0 || static_cast<size_t>(a.buffsz) < n) return zdll::OOM;
  if (n) std::memcpy(a.buff, v->data(), n);
  return static_cast<int32_t>(n);
}
int32_t wire::write(zdll::args& a, bool v) {
  return WriteRaw<uint8_t>(a, v ? 1 : 0);
}
int32_t wire::write(zdll::args& a, int32_t v) {
  return WriteRaw(a, v);
}
int32_t wire::write(zdll::args& a, int64_t v) {
  return WriteRaw(a, v);
}
int32_t wire::write(zdll::args& a, float v) {
  return WriteRaw(a, v);
}

// Reset first, so a failed read leaves the field absent. A field of length 0 gives an empty value
// that is present, even with a null buffer.
int32_t wire::read(zdll::args& a, bytes& v) {
  v = {};
  if (a.buffsz < 0 || (!a.buff && a.buffsz > 0)) return zdll::ERROR;
  v = bytes::Of(std::vector<uint8_t>(a.buff, a.buff + a.buffsz));
  return a.buffsz;
}
// Any non-zero byte reads as true; on failure the byte stays 0 and the value is false.
int32_t wire::read(zdll::args& a, bool& v) {
  uint8_t b = 0;
  int32_t r = ReadRaw(a, b);
  v = b != 0;
  return r;
}
int32_t wire::read(zdll::args& a, int32_t& v) {
  return ReadRaw(a, v);
}
int32_t wire::read(zdll::args& a, int64_t& v) {
  return ReadRaw(a, v);
}
int32_t wire::read(zdll::args& a, float& v) {
  return ReadRaw(a, v);
}

// Reports the array's length together with NOFIELD when there is no element at the asked index.
// For three elements, indices 0 to 2 are written and index 3 ends here with len 3; an absent array
// ends at index 0 with len 0.
int32_t wire::ArrayEnd(zdll::args& a, size_t count) {
  a.len = static_cast<int32_t>(count);
  return zdll::NOFIELD;
}

// A null buffer is accepted only for an element of length 0.
bool wire::ArrayStart(zdll::args& a) {
  return a.idx >= 0 && a.idx < a.len && a.buffsz >= 0 && (a.buff || a.buffsz == 0);
}

int32_t wire::write_array(zdll::args& a, const host::lua::Array<int32_t>& v) {
  size_t count = v ? v->size() : 0;
  if (a.idx < 0 || static_cast<size_t>(a.idx) >= count) return ArrayEnd(a, count);
  return write(a, (*v)[static_cast<size_t>(a.idx)]);
}

// Index 0 must come first, because it creates the array at its full length, filled with zeros;
// later calls only fill in their own slot.
int32_t wire::read_array(zdll::args& a, host::lua::Array<int32_t>& v) {
  if (a.idx == 0) {
    // Checked before the allocation, so a negative or huge length from the data cannot size the
    // vector.
    if (a.len < 0 || a.len > kMaxArrayLength) return zdll::ERROR;
    v = host::lua::Array<int32_t>::Of(std::vector<int32_t>(static_cast<size_t>(a.len), 0));
    if (a.len == 0) return 0;
  }
  // The length must stay the one seen at index 0: after starting with 3, a call for index 1 with
  // length 4 is an error.
  if (!ArrayStart(a) || !v || static_cast<size_t>(a.idx) >= v->size() ||
      a.len != static_cast<int32_t>(v->size()))
    return zdll::ERROR;
  return read(a, (*v)[static_cast<size_t>(a.idx)]);
}

// From here on the work goes to the schema handle from _wiretree, which gets the record itself for
// encoding and decoding, but only raw bytes for packing and unpacking.
int32_t iwirep::_serialize(bytes& out) {
  return _wiretree().encode(*this, out);
}
int32_t iwirep::_parse(const bytes& data, int32_t size) {
  return _wiretree().decode(*this, data, size);
}
int32_t iwirep::_parse(const uint8_t* address, int32_t size) {
  return _wiretree().decode(*this, address, size);
}
int32_t iwirep::_pack(const bytes& source, int32_t size, bytes& out) {
  return _wiretree().pack(source, size, out);
}
int32_t iwirep::_unpack(const bytes& source, int32_t size, bytes& out) {
  return _wiretree().unpack(source, size, out);
}
// The number is looked up by the record's name, so _name must match the name the schema uses.
int32_t iwirep::_tag() {
  return _wiretree().tag(_name());
}

}  // namespace zprotobuf
