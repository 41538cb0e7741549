// The codec engine: schema-driven encoding and decoding through field callbacks, and the packed
// form.
//
// Wire form of a message: fields in tag order, each `u16 tag, u8 kind, u32 n, payload`,
// little-endian. kind 0 is a scalar of n bytes; kind 1 an array of n elements, each `u32 len` and
// its bytes.
#include <cstring>
#include <string>

#include "host/battlelib/BattleAbi.h"
#include "host/battlelib/RecordSchema.h"

using host::battlelib::FieldDef;
using host::battlelib::MessageDef;
using host::battlelib::RecordSchema;

namespace {

// Walks a compiled message definition and lets a callback supply or receive each value, while this
// code handles headers, lengths and bounds. cszencode goes through the schema's fields and asks
// for each; cszdecode goes through the input and looks each tag up in the schema. Results are byte
// counts when zero or more and the codes below when negative. cszpack and cszunpack are a separate
// step that shortens runs of zero bytes and knows nothing of fields. Handles from cszparse own all
// definitions reached through them and end with cszfree.
constexpr int32_t kOom = -1;
// An encode callback returns this to end an array; for a scalar field it counts as an error.
constexpr int32_t kNoField = -2;
constexpr int32_t kError = -3;
// Tag 2 bytes, kind 1, count 4.
constexpr int32_t kHeader = 7;

void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Members not set here stay zero or null. The name and sttype pointers lead into the schema, so
// they are valid only while it lives.
zargs ArgsFor(const FieldDef& f, intptr_t ud) {
  zargs a{};
  a.tag = f.tag;
  a.type = f.type;
  a.ud = ud;
  a.name = f.name.c_str();
  // For a message-typed field this is the definition that cszencode and cszdecode take as st, so a
  // callback can recurse with it; for other types it is null.
  a.sttype = const_cast<MessageDef*>(f.message);
  return a;
}

// Returns the bytes written, header included: a 4-byte scalar gives 7 + 4 = 11. The count in the
// header is filled in last, since only the callback knows it.
int32_t EncodeField(const FieldDef& f, uint8_t* out, int32_t room, zproto_cb_t cb, intptr_t ud) {
  if (room < kHeader) return kOom;
  out[0] = static_cast<uint8_t>(f.tag);
  out[1] = static_cast<uint8_t>(f.tag >> 8);
  out[2] = f.array ? 1 : 0;
  int32_t pos = kHeader;
  if (!f.array) {
    zargs a = ArgsFor(f, ud);
    a.buff = out + pos;
    a.buffsz = room - pos;
    int32_t r = cb(&a);
    if (r == kOom) return kOom;
    if (r < 0 || r > a.buffsz) return kError;
    PutU32(out + 3, static_cast<uint32_t>(r));
    return pos + r;
  }
  for (int32_t idx = 0;; ++idx) {
    zargs a = ArgsFor(f, ud);
    a.idx = idx;
    // The callback is asked even when no length word fits, because it may answer kNoField. An
    // array that exactly fills the buffer thus still succeeds: with room 7, an empty array returns
    // 7. Any other answer without that room becomes kOom.
    bool roomForLength = room - pos >= 4;
    a.buff = roomForLength ? out + pos + 4 : out + pos;
    a.buffsz = roomForLength ? room - pos - 4 : 0;
    int32_t r = cb(&a);
    if (r == kNoField) {
      PutU32(out + 3, static_cast<uint32_t>(idx));
      return pos;
    }
    if (r == kOom || !roomForLength) return kOom;
    if (r < 0 || r > a.buffsz) return kError;
    PutU32(out + pos, static_cast<uint32_t>(r));
    pos += 4 + r;
  }
}

// Walks a field's payload; with a callback it hands each value over, without one it only checks it.
int32_t DecodeField(const FieldDef* f, int kind, uint32_t n, const uint8_t* p, int32_t left,
                    zproto_cb_t cb, intptr_t ud) {
  if (kind == 0) {
    if (n > static_cast<uint32_t>(left)) return kError;
    if (f) {
      zargs a = ArgsFor(*f, ud);
      // Points into the input itself with const cast away, so the callback must only read it.
      a.buff = const_cast<uint8_t*>(p);
      a.buffsz = static_cast<int32_t>(n);
      if (cb(&a) < 0) return kError;
    }
    return static_cast<int32_t>(n);
  }
  // Every element takes at least its length word: a count beyond that is a lie.
  if (n > static_cast<uint32_t>(left) / 4) return kError;
  // An empty array still gets one call, with len 0 and a null buff, so the receiver can tell it
  // from an absent field. Real elements carry the array's count in len, which is at least 1.
  if (f && n == 0) {
    zargs a = ArgsFor(*f, ud);
    if (cb(&a) < 0) return kError;
    return 0;
  }
  int32_t pos = 0;
  for (uint32_t i = 0; i < n; ++i) {
    // The count check above covers the length words alone; earlier elements' bytes may have used
    // up the room.
    if (left - pos < 4) return kError;
    uint32_t len = GetU32(p + pos);
    pos += 4;
    if (len > static_cast<uint32_t>(left - pos)) return kError;
    if (f) {
      zargs a = ArgsFor(*f, ud);
      a.idx = static_cast<int32_t>(i);
      a.len = static_cast<int32_t>(n);
      a.buff = const_cast<uint8_t*>(p + pos);
      a.buffsz = static_cast<int32_t>(len);
      if (cb(&a) < 0) return kError;
    }
    pos += static_cast<int32_t>(len);
  }
  return pos;
}

}  // namespace

extern "C" {

// The caller owns the returned schema and releases it with cszfree; text that does not compile
// gives null.
void* cszparse(const char* schema) {
  if (!schema) return nullptr;
  return RecordSchema::Compile(schema).release();
}

// Finds top-level messages only. The result belongs to the schema and must not be freed on its
// own.
void* cszquery(void* Z, const char* name) {
  if (!Z || !name) return nullptr;
  return const_cast<MessageDef*>(static_cast<RecordSchema*>(Z)->Find(name));
}

int32_t csztag(void* st) {
  return st ? static_cast<MessageDef*>(st)->number : 0;
}

int32_t cszencode(void* st, uint8_t* out, int32_t outsz, zproto_cb_t cb, intptr_t ud) {
  if (!st || !cb || outsz < 0 || (!out && outsz > 0)) return kError;
  const auto* m = static_cast<const MessageDef*>(st);
  int32_t pos = 0;
  for (auto& f : m->fields) {
    int32_t r = EncodeField(f, out + pos, outsz - pos, cb, ud);
    if (r < 0) return r;
    pos += r;
  }
  return pos;
}

// Fields are taken in the order they arrive, and a field missing from the input simply gets no
// callback.
int32_t cszdecode(void* st, const uint8_t* in, int32_t insz, zproto_cb_t cb, intptr_t ud) {
  if (!st || !cb || insz < 0 || (!in && insz > 0)) return kError;
  const auto* m = static_cast<const MessageDef*>(st);
  int32_t pos = 0;
  while (pos < insz) {
    if (insz - pos < kHeader) return kError;
    int32_t tag = in[pos] | in[pos + 1] << 8;
    int kind = in[pos + 2];
    uint32_t n = GetU32(in + pos + 3);
    pos += kHeader;
    // The payload's size follows from its kind, so an unknown kind could not be skipped.
    if (kind > 1) return kError;
    // A tag the schema lacks gives null here; DecodeField then checks and steps over the payload
    // without a callback.
    const FieldDef* f = m->Field(tag);
    if (f && f->array != (kind == 1)) return kError;
    int32_t r = DecodeField(f, kind, n, in + pos, insz - pos, cb, ud);
    if (r < 0) return r;
    pos += r;
  }
  return pos;
}

// A run of k zero bytes (1..255) becomes `00 k`; other bytes stand as they are.
int32_t cszpack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz) {
  if (insz < 0 || outsz < 0 || (!in && insz > 0) || (!out && outsz > 0)) return kError;
  int32_t o = 0;
  for (int32_t i = 0; i < insz;) {
    if (in[i] != 0) {
      if (o >= outsz) return kOom;
      out[o++] = in[i++];
      continue;
    }
    // Longer runs are split: 300 zeros become 00 FF 00 2D, that is 255 + 45. A lone zero grows to
    // two bytes, so the output can be up to twice the input.
    int32_t k = 0;
    while (i < insz && in[i] == 0 && k < 255) ++i, ++k;
    if (outsz - o < 2) return kOom;
    out[o++] = 0;
    out[o++] = static_cast<uint8_t>(k);
  }
  return o;
}

int32_t cszunpack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz) {
  if (insz < 0 || outsz < 0 || (!in && insz > 0) || (!out && outsz > 0)) return kError;
  int32_t o = 0;
  for (int32_t i = 0; i < insz;) {
    if (in[i] != 0) {
      if (o >= outsz) return kOom;
      out[o++] = in[i++];
      continue;
    }
    // A zero must be followed by its run length, and cszpack never writes a length of 0.
    if (i + 1 >= insz || in[i + 1] == 0) return kError;
    int32_t k = in[i + 1];
    if (outsz - o < k) return kOom;
    std::memset(out + o, 0, static_cast<size_t>(k));
    o += k;
    i += 2;
  }
  return o;
}

void* cszload(const char*) {
  return nullptr;
}

void cszfree(void* Z) {
  delete static_cast<RecordSchema*>(Z);
}

// Number 0 means the message has none, so asking for tag 0 finds nothing.
void* cszquerytag(void* Z, int32_t tag) {
  if (!Z) return nullptr;
  for (auto& m : static_cast<RecordSchema*>(Z)->messages)
    if (m->number == tag && tag != 0) return m.get();
  return nullptr;
}
}
