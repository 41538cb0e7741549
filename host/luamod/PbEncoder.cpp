// Lua tables to protocol-buffer wire bytes.
#include "host/luamod/PbEncoder.h"

#include <google/protobuf/descriptor.h>
#include <lua.hpp>

#include <bit>
#include <cfloat>
#include <cmath>
#include <vector>

#include "host/luamod/LuaInt64.h"
#include "host/luamod/PbDecoder.h"

namespace host::luamod {

namespace gp = google::protobuf;

namespace {

// Writes a Lua table as wire bytes by walking the schema's fields, not the table's keys, so fields
// go out by rising number. Message fetches each field and hands it to Map, Repeated or Single;
// Single writes the tag and calls Scalar, or goes back into Message for a sub-message. They all
// append to the one writer m_w, so nested parts land in place. Values are passed as absolute stack
// indexes, and Integer checks ranges in WideInt before a value is narrowed.
constexpr WideInt kI32Min = -(static_cast<WideInt>(1) << 31);
constexpr WideInt kI32Max = (static_cast<WideInt>(1) << 31) - 1;
constexpr WideInt kU32Max = (static_cast<WideInt>(1) << 32) - 1;
constexpr WideInt kI64Min = -(static_cast<WideInt>(1) << 63);
constexpr WideInt kI64Max = (static_cast<WideInt>(1) << 63) - 1;
// WideInt must be wider than 64 bits: it has to hold 2^64 itself here before the 1 is taken off.
constexpr WideInt kU64Max = (static_cast<WideInt>(1) << 64) - 1;

std::string TypeOf(lua_State* L, int idx) {
  return lua_typename(L, lua_type(L, idx));
}

}  // namespace

void PbEncoder::Fail(const PbField& f, const std::string& what) {
  throw PbError("pb.encode: field '" + f.desc->full_name() + "': " + what);
}

// Clears the buffer first because an earlier call may have thrown halfway through. table must be
// an absolute index: Message can push a field name before reading from it.
std::string PbEncoder::Encode(const PbMessage& msg, int table) {
  m_w.out.clear();
  Message(msg, table, 1);
  return std::move(m_w.out);
}

void PbEncoder::Message(const PbMessage& msg, int table, int depth) {
  if (depth > kMaxDepth)
    throw PbError("pb.encode: '" + msg.desc->full_name() +
                  "' nested too deep (does a table hold itself?)");
  luaL_checkstack(m_L, 8, "pb.encode: tables nested too deep");
  std::vector<const PbField*> oneofSet(msg.oneofs.size(), nullptr);
  // Defaults a decoded table reads through its metatable were absent on the wire: not sent.
  bool decodedDefaults = false;
  // PbDecoder marks the metatables it makes. Reading such a table raw gives nil for a field that
  // was absent on the wire, where ordinary indexing would give the default and send it.
  if (lua_getmetatable(m_L, table)) {
    lua_getfield(m_L, -1, kPbDefaultsMark);
    decodedDefaults = lua_toboolean(m_L, -1) != 0;
    lua_pop(m_L, 2);
  }
  for (const PbField& f : msg.fields) {
    if (decodedDefaults) {
      lua_pushlstring(m_L, f.name.data(), f.name.size());
      lua_rawget(m_L, table);
    } else {
      lua_getfield(m_L, table, f.name.c_str());
    }
    int value = lua_gettop(m_L);
    if (lua_isnil(m_L, value)) {
      lua_pop(m_L, 1);
      if (f.required) Fail(f, "required field is missing");
      continue;
    }
    // Two members of one oneof set at once are an error rather than a silent choice. A member
    // counts as set when it is not nil, even if it is zero.
    if (f.oneof >= 0) {
      const PbField*& other = oneofSet[static_cast<size_t>(f.oneof)];
      if (other != nullptr)
        Fail(f, "oneof '" + msg.oneofs[static_cast<size_t>(f.oneof)] + "' already has '" +
                    other->name + "' set");
      other = &f;
    }
    if (f.map)
      Map(f, value, depth);
    else if (f.repeated)
      Repeated(f, value, depth);
    else
      Single(f, value, depth, f.implicitPresence);
    lua_settop(m_L, value - 1);
  }
}

void PbEncoder::Single(const PbField& f, int value, int depth, bool skipZero) {
  if (f.messageType != nullptr) {
    if (!lua_istable(m_L, value)) Fail(f, "table expected, got " + TypeOf(m_L, value));
    const PbMessage& sub = m_schema.Resolve(f);
    if (f.type == gp::FieldDescriptor::TYPE_GROUP) {
      m_w.Tag(f.number, kWireStartGroup);
      Message(sub, value, depth + 1);
      m_w.Tag(f.number, kWireEndGroup);
      return;
    }
    m_w.Tag(f.number, kWireBytes);
    size_t start = m_w.BeginLength();
    Message(sub, value, depth + 1);
    m_w.EndLength(start);
    return;
  }
  // The tag goes out before it is known whether Scalar writes anything, so a skipped zero cuts the
  // buffer back to mark and takes the tag with it.
  size_t mark = m_w.out.size();
  m_w.Tag(f.number, f.wireType);
  if (!Scalar(f, value, skipZero)) m_w.out.resize(mark);
}

void PbEncoder::Repeated(const PbField& f, int value, int depth) {
  if (!lua_istable(m_L, value)) Fail(f, "table expected, got " + TypeOf(m_L, value));
  size_t n = lua_objlen(m_L, value);
  if (n == 0) return;
  size_t start = 0;
  if (f.packed) {
    m_w.Tag(f.number, kWireBytes);
    start = m_w.BeginLength();
  }
  for (size_t i = 1; i <= n; ++i) {
    lua_rawgeti(m_L, value, static_cast<int>(i));
    int item = lua_gettop(m_L);
    // lua_objlen may count across a nil in the middle. A hole is refused because leaving it out
    // would shift the later elements.
    if (lua_isnil(m_L, item)) Fail(f, "hole at index " + std::to_string(i));
    // Zeros are written here: {0, 5} must come back as two elements. Packed items share the one
    // tag above, the others get a tag each.
    if (f.packed)
      Scalar(f, item, false);
    else
      Single(f, item, depth, false);
    lua_settop(m_L, item - 1);
  }
  if (f.packed) m_w.EndLength(start);
}

void PbEncoder::Map(const PbField& f, int value, int depth) {
  if (!lua_istable(m_L, value)) Fail(f, "table expected, got " + TypeOf(m_L, value));
  const PbMessage& entry = m_schema.Resolve(f);
  const PbField* key = entry.Find(1);
  const PbField* val = entry.Find(2);
  if (key == nullptr || val == nullptr) Fail(f, "map entry type without key or value");
  lua_pushnil(m_L);
  // Each pair becomes a small message with key and value both written, even when zero. Lua gives
  // lua_next no fixed order, so equal tables may encode to different bytes.
  while (lua_next(m_L, value) != 0) {
    int v = lua_gettop(m_L);
    m_w.Tag(f.number, kWireBytes);
    size_t start = m_w.BeginLength();
    // Convert a copy of the key: turning the key itself into a string would upset lua_next.
    lua_pushvalue(m_L, v - 1);
    // The key is at v - 1, the value at v and the key's copy at v + 1; cutting the stack to v - 1
    // afterwards leaves the original key for the next lua_next.
    Single(*key, v + 1, depth + 1, false);
    Single(*val, v, depth + 1, false);
    m_w.EndLength(start);
    lua_settop(m_L, v - 1);
  }
}

// Compares before any narrowing cast, so 4294967296 for a uint32 is refused rather than wrapping
// to 0.
WideInt PbEncoder::Integer(const PbField& f, int value, WideInt lo, WideInt hi) {
  WideInt v = 0;
  std::string why;
  if (!LuaInt64::Read(m_L, value, false, v, why)) Fail(f, why);
  if (v < lo || v > hi)
    Fail(f, LuaInt64::ToString(v) + " is out of range for " +
                gp::FieldDescriptor::TypeName(static_cast<gp::FieldDescriptor::Type>(f.type)));
  return v;
}

WideInt PbEncoder::EnumNumber(const PbField& f, int value) {
  // Tests for a real string, not a convertible one: a number goes to Integer and needs no name in
  // the schema, while the string "3" is looked up as a name and fails.
  if (lua_type(m_L, value) == LUA_TSTRING) {
    const gp::EnumValueDescriptor* e = f.enumType->FindValueByName(lua_tostring(m_L, value));
    if (e == nullptr)
      Fail(f, std::string("'") + lua_tostring(m_L, value) + "' is not a value of '" +
                  f.enumType->full_name() + "'");
    return e->number();
  }
  return Integer(f, value, kI32Min, kI32Max);
}

// int32, enum, sint32 and the string types write and return in their own cases; the others leave
// their bits in u, and the wire type picks the encoding at the end.
bool PbEncoder::Scalar(const PbField& f, int value, bool skipZero) {
  uint64_t u = 0;
  switch (f.type) {
    case gp::FieldDescriptor::TYPE_INT32:
    case gp::FieldDescriptor::TYPE_ENUM: {
      WideInt v = f.type == gp::FieldDescriptor::TYPE_ENUM ? EnumNumber(f, value)
                                                           : Integer(f, value, kI32Min, kI32Max);
      if (skipZero && v == 0) return false;
      m_w.Varint(static_cast<uint64_t>(static_cast<int64_t>(v)));  // negatives take ten bytes
      return true;
    }
    case gp::FieldDescriptor::TYPE_SINT32: {
      auto v = static_cast<int32_t>(Integer(f, value, kI32Min, kI32Max));
      if (skipZero && v == 0) return false;
      // The arithmetic shift gives all ones for a negative v, so -1 becomes 1, 1 becomes 2 and -2
      // becomes 3, which keeps small negatives short.
      m_w.Varint(
          static_cast<uint32_t>((static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31)));
      return true;
    }
    case gp::FieldDescriptor::TYPE_UINT32:
    case gp::FieldDescriptor::TYPE_FIXED32:
      u = static_cast<uint64_t>(Integer(f, value, 0, kU32Max));
      break;
    case gp::FieldDescriptor::TYPE_SFIXED32:
      u = static_cast<uint32_t>(static_cast<int32_t>(Integer(f, value, kI32Min, kI32Max)));
      break;
    case gp::FieldDescriptor::TYPE_INT64:
    case gp::FieldDescriptor::TYPE_SFIXED64:
      u = static_cast<uint64_t>(static_cast<int64_t>(Integer(f, value, kI64Min, kI64Max)));
      break;
    case gp::FieldDescriptor::TYPE_SINT64:
      u = ZigZagEncode(static_cast<int64_t>(Integer(f, value, kI64Min, kI64Max)));
      break;
    case gp::FieldDescriptor::TYPE_UINT64:
    case gp::FieldDescriptor::TYPE_FIXED64:
      u = static_cast<uint64_t>(Integer(f, value, 0, kU64Max));
      break;
    case gp::FieldDescriptor::TYPE_BOOL:
      if (lua_type(m_L, value) != LUA_TBOOLEAN)
        Fail(f, "boolean expected, got " + TypeOf(m_L, value));
      u = lua_toboolean(m_L, value) ? 1 : 0;
      break;
    case gp::FieldDescriptor::TYPE_FLOAT:
    case gp::FieldDescriptor::TYPE_DOUBLE: {
      if (!lua_isnumber(m_L, value)) Fail(f, "number expected, got " + TypeOf(m_L, value));
      double d = lua_tonumber(m_L, value);
      if (f.type == gp::FieldDescriptor::TYPE_FLOAT) {
        // Past float's range is an infinity, not an undefined conversion.
        float x = d > FLT_MAX ? HUGE_VALF : d < -FLT_MAX ? -HUGE_VALF : static_cast<float>(d);
        u = std::bit_cast<uint32_t>(x);
      } else {
        u = std::bit_cast<uint64_t>(d);
      }
      break;
    }
    case gp::FieldDescriptor::TYPE_STRING:
    case gp::FieldDescriptor::TYPE_BYTES: {
      int t = lua_type(m_L, value);
      if (t != LUA_TSTRING && t != LUA_TNUMBER)
        Fail(f, "string expected, got " + TypeOf(m_L, value));
      lua_pushvalue(m_L, value);  // a number becomes text on the copy only
      size_t n = 0;
      const char* s = lua_tolstring(m_L, -1, &n);
      bool write = !(skipZero && n == 0);
      if (write) m_w.Bytes(s, n);
      lua_pop(m_L, 1);
      return write;
    }
    default:
      Fail(f, "cannot be written as a scalar");
  }
  // For float and double this looks at the bits, so 0.0 is left out but -0.0, whose sign bit is
  // set, is written.
  if (skipZero && u == 0) return false;
  if (f.wireType == kWireFixed32)
    m_w.Fixed32(static_cast<uint32_t>(u));
  else if (f.wireType == kWireFixed64)
    m_w.Fixed64(u);
  else
    m_w.Varint(u);
  return true;
}

}  // namespace host::luamod
