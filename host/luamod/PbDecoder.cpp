// Protocol-buffer wire bytes to Lua tables.
#include "host/luamod/PbDecoder.h"

#include <google/protobuf/descriptor.h>
#include <lua.hpp>

#include <bit>
#include <string>
#include <vector>

#include "host/luamod/LuaInt64.h"

namespace host::luamod {

namespace gp = google::protobuf;

// Turns wire bytes into nested Lua tables, guided by the schema's field tables. Decode pushes a
// table of defaults and hands it to Fill, which reads tag after tag and passes the field to
// PushValue, MergeInto, AppendPacked, AddMapEntry or Skip; sub-messages come back into Fill one
// level deeper. A length-delimited part gets its own reader over just its bytes, while a group
// goes on in the parent's reader until its end tag. Tables are addressed by absolute stack index,
// because names and values are pushed above them. Bad bytes end the whole decode with a PbError.
void PbDecoder::Fail(const PbMessage& msg, const char* what) {
  throw PbError("pb.decode: bad bytes for '" + msg.desc->full_name() + "': " + what);
}

void PbDecoder::Decode(const PbMessage& msg, const char* data, size_t size) {
  PbReader r(data, size);
  PushNew(msg);
  Fill(msg, lua_gettop(m_L), r, 1, 0);
}

// Pushes exactly one value, which the rawset calls in PushNew and AddMapEntry rely on. An unsigned
// default is held as the same 64 bits in defInt and cast back here.
void PbDecoder::PushDefault(const PbField& f) {
  switch (f.def) {
    case PbField::Default::Number:
      lua_pushnumber(m_L, f.defNumber);
      break;
    case PbField::Default::Int64:
      LuaInt64::Push(m_L, f.defInt);
      break;
    case PbField::Default::Uint64:
      LuaInt64::PushUnsigned(m_L, static_cast<uint64_t>(f.defInt));
      break;
    case PbField::Default::Bool:
      lua_pushboolean(m_L, f.defBool);
      break;
    case PbField::Default::String:
      lua_pushlstring(m_L, f.defString.data(), f.defString.size());
      break;
    case PbField::Default::EmptyTable:
      lua_newtable(m_L);
      break;
    case PbField::Default::None:
      // Only map values get here: a message value absent from its entry is an empty one.
      if (f.messageType != nullptr)
        PushNew(m_schema.Resolve(f));
      else
        lua_pushnil(m_L);
      break;
  }
}

// Defaults go to one of two places: into the table itself, or into a table behind the metatable's
// __index. The second kind reads as t.x but is invisible to a raw read, so a field absent on the
// wire can still be told from one that was sent.
void PbDecoder::PushNew(const PbMessage& msg) {
  luaL_checkstack(m_L, 6, "pb.decode: message nesting too deep");
  lua_createtable(m_L, 0, static_cast<int>(msg.fields.size()));
  int viaMeta = 0;
  for (const PbField& f : msg.fields) {
    if (f.def == PbField::Default::None) continue;
    if (f.defaultViaMeta) {
      ++viaMeta;
      continue;
    }
    lua_pushlstring(m_L, f.name.data(), f.name.size());
    PushDefault(f);
    lua_rawset(m_L, -3);
  }
  if (viaMeta == 0) return;
  lua_createtable(m_L, 0, 2);        // the metatable
  lua_createtable(m_L, 0, viaMeta);  // its defaults
  for (const PbField& f : msg.fields) {
    if (f.def == PbField::Default::None || !f.defaultViaMeta) continue;
    lua_pushlstring(m_L, f.name.data(), f.name.size());
    PushDefault(f);
    lua_rawset(m_L, -3);
  }
  // With __index set, a missing field falls through to its default; the mark set next tells
  // PbEncoder to read this table raw and so leave those defaults out.
  lua_setfield(m_L, -2, "__index");
  lua_pushboolean(m_L, 1);
  lua_setfield(m_L, -2, kPbDefaultsMark);
  lua_setmetatable(m_L, -2);
}

// Reads one value and pushes it. The payload is read by the field's own wire type, so callers must
// have matched the tag against it first; packed elements have no tags. A group has nothing to read
// up front, as its fields follow in r.
void PbDecoder::PushValue(const PbMessage& owner, const PbField& f, PbReader& r, int depth) {
  uint64_t v = 0;
  uint32_t v32 = 0;
  const char* s = nullptr;
  size_t n = 0;
  switch (f.wireType) {
    case kWireVarint:
      if (!r.Varint(v)) Fail(owner, "truncated varint");
      break;
    case kWireFixed32:
      if (!r.Fixed32(v32)) Fail(owner, "truncated fixed32");
      break;
    case kWireFixed64:
      if (!r.Fixed64(v)) Fail(owner, "truncated fixed64");
      break;
    case kWireBytes:
      if (!r.Bytes(s, n)) Fail(owner, "length past the end of the data");
      break;
    default:
      break;
  }
  switch (f.type) {
    case gp::FieldDescriptor::TYPE_INT32:
      // Keeps the low 32 bits: a negative int32 is sent sign-extended, so -1 arrives as 64 one
      // bits and becomes -1 again.
      lua_pushnumber(m_L, static_cast<int32_t>(v));
      break;
    case gp::FieldDescriptor::TYPE_UINT32:
      lua_pushnumber(m_L, static_cast<uint32_t>(v));
      break;
    case gp::FieldDescriptor::TYPE_SINT32:
      // ZigZag puts the sign in the lowest bit: 1 on the wire is -1, 2 is 1, 3 is -2.
      lua_pushnumber(m_L, static_cast<int32_t>(ZigZagDecode(static_cast<uint32_t>(v))));
      break;
    case gp::FieldDescriptor::TYPE_INT64:
      LuaInt64::Push(m_L, static_cast<int64_t>(v));
      break;
    case gp::FieldDescriptor::TYPE_UINT64:
    case gp::FieldDescriptor::TYPE_FIXED64:
      LuaInt64::PushUnsigned(m_L, v);
      break;
    case gp::FieldDescriptor::TYPE_SINT64:
      LuaInt64::Push(m_L, ZigZagDecode(v));
      break;
    case gp::FieldDescriptor::TYPE_SFIXED64:
      LuaInt64::Push(m_L, static_cast<int64_t>(v));
      break;
    case gp::FieldDescriptor::TYPE_BOOL:
      lua_pushboolean(m_L, v != 0);
      break;
    case gp::FieldDescriptor::TYPE_ENUM: {
      auto number = static_cast<int32_t>(v);
      if (const gp::EnumValueDescriptor* e = f.enumType->FindValueByNumber(number))
        lua_pushlstring(m_L, e->name().data(), e->name().size());
      else
        lua_pushnumber(m_L, number);  // a value this schema does not know yet
      break;
    }
    case gp::FieldDescriptor::TYPE_FIXED32:
      lua_pushnumber(m_L, v32);
      break;
    case gp::FieldDescriptor::TYPE_SFIXED32:
      lua_pushnumber(m_L, static_cast<int32_t>(v32));
      break;
    case gp::FieldDescriptor::TYPE_FLOAT:
      lua_pushnumber(m_L, std::bit_cast<float>(v32));
      break;
    case gp::FieldDescriptor::TYPE_DOUBLE:
      lua_pushnumber(m_L, std::bit_cast<double>(v));
      break;
    case gp::FieldDescriptor::TYPE_STRING:
    case gp::FieldDescriptor::TYPE_BYTES:
      lua_pushlstring(m_L, s, n);
      break;
    case gp::FieldDescriptor::TYPE_MESSAGE: {
      const PbMessage& sub = m_schema.Resolve(f);
      PbReader inner(s, n);
      PushNew(sub);
      Fill(sub, lua_gettop(m_L), inner, depth + 1, 0);
      break;
    }
    case gp::FieldDescriptor::TYPE_GROUP: {
      const PbMessage& sub = m_schema.Resolve(f);
      PushNew(sub);
      Fill(sub, lua_gettop(m_L), r, depth + 1, f.number);
      break;
    }
    default:
      lua_pushnil(m_L);
      break;
  }
}

// A singular message seen again on the wire merges into the one already decoded.
void PbDecoder::MergeInto(const PbField& f, int target, PbReader& r, int depth) {
  // Fills the existing table without PushNew, so earlier fields survive: new scalars replace old
  // ones, repeated fields grow, and nested messages merge in turn.
  const PbMessage& sub = m_schema.Resolve(f);
  if (f.type == gp::FieldDescriptor::TYPE_GROUP) {
    Fill(sub, target, r, depth + 1, f.number);
    return;
  }
  const char* s = nullptr;
  size_t n = 0;
  if (!r.Bytes(s, n)) Fail(sub, "length past the end of the data");
  PbReader inner(s, n);
  Fill(sub, target, inner, depth + 1, 0);
}

void PbDecoder::AppendPacked(const PbMessage& owner, const PbField& f, int array, PbReader& r,
                             int depth) {
  const char* s = nullptr;
  size_t n = 0;
  if (!r.Bytes(s, n)) Fail(owner, "length past the end of the data");
  PbReader inner(s, n);
  // Continues after the elements already there, as one repeated field may come in several pieces,
  // packed or not. With two elements present the next goes to index 3.
  auto next = static_cast<int>(lua_objlen(m_L, array)) + 1;
  // Packed values lie back to back without tags: varint bytes 03 8E 02 give 3 and then 270. An
  // empty payload adds nothing.
  while (!inner.AtEnd()) {
    PushValue(owner, f, inner, depth);
    lua_rawseti(m_L, array, next++);
  }
}

void PbDecoder::AddMapEntry(const PbMessage& owner, const PbField& f, int map, PbReader& r,
                            int depth) {
  const char* s = nullptr;
  size_t n = 0;
  if (!r.Bytes(s, n)) Fail(owner, "length past the end of the data");
  const PbMessage& entry = m_schema.Resolve(f);
  const PbField* key = entry.Find(1);
  const PbField* value = entry.Find(2);
  if (key == nullptr || value == nullptr) Fail(owner, "map entry type without key or value");
  // Key and value may come in either order and more than once: the last of each counts.
  PbReader in(s, n);
  const uint8_t* keyAt = nullptr;
  const uint8_t* valueAt = nullptr;
  // This pass only notes where key and value start, while Skip checks each field and moves past
  // it. Decoding waits until afterwards, since rawset needs the key pushed before the value,
  // whatever their order on the wire.
  while (!in.AtEnd()) {
    uint64_t tag = 0;
    if (!in.Varint(tag)) Fail(entry, "truncated tag");
    auto number = static_cast<uint32_t>(tag >> 3);
    auto wire = static_cast<uint32_t>(tag & 7);
    const uint8_t* at = in.p;
    Skip(entry, in, wire, number, depth + 1);
    if (number == 1 && wire == key->wireType) keyAt = at;
    if (number == 2 && wire == value->wireType) valueAt = at;
  }
  if (keyAt != nullptr) {
    PbReader kr(keyAt, static_cast<size_t>(in.end - keyAt));
    PushValue(entry, *key, kr, depth + 1);
  } else {
    PushDefault(*key);
  }
  if (valueAt != nullptr) {
    PbReader vr(valueAt, static_cast<size_t>(in.end - valueAt));
    PushValue(entry, *value, vr, depth + 1);
  } else {
    PushDefault(*value);
  }
  lua_rawset(m_L, map);
}

// Moves r past one value with the same length checks as a real read. A group has to be walked
// field by field, as nothing gives its size.
void PbDecoder::Skip(const PbMessage& owner, PbReader& r, uint32_t wire, uint32_t number,
                     int depth) {
  if (number == 0 || number > kPbMaxFieldNumber) Fail(owner, "bad field number");
  uint64_t v = 0;
  uint32_t v32 = 0;
  const char* s = nullptr;
  size_t n = 0;
  switch (wire) {
    case kWireVarint:
      if (!r.Varint(v)) Fail(owner, "truncated varint");
      return;
    case kWireFixed64:
      if (!r.Fixed64(v)) Fail(owner, "truncated fixed64");
      return;
    case kWireFixed32:
      if (!r.Fixed32(v32)) Fail(owner, "truncated fixed32");
      return;
    case kWireBytes:
      if (!r.Bytes(s, n)) Fail(owner, "length past the end of the data");
      return;
    case kWireStartGroup:
      // A group opened here lies one level below depth, hence >= where Fill, which is given its
      // own level, tests >.
      if (depth >= kMaxDepth) Fail(owner, "message nesting too deep");
      for (;;) {
        uint64_t tag = 0;
        if (!r.Varint(tag)) Fail(owner, "group without its end");
        auto inner = static_cast<uint32_t>(tag >> 3);
        auto innerWire = static_cast<uint32_t>(tag & 7);
        if (innerWire == kWireEndGroup) {
          if (inner != number) Fail(owner, "mismatched end of group");
          return;
        }
        Skip(owner, r, innerWire, inner, depth + 1);
      }
    case kWireEndGroup:
      Fail(owner, "end of group without its start");
    default:
      Fail(owner, "bad wire type");
  }
}

// Reads fields into the table at index table until r runs out or, when endGroup is not 0, until
// the end tag with that number.
void PbDecoder::Fill(const PbMessage& msg, int table, PbReader& r, int depth, uint32_t endGroup) {
  if (depth > kMaxDepth) Fail(msg, "message nesting too deep");
  luaL_checkstack(m_L, 8, "pb.decode: message nesting too deep");
  std::vector<const PbField*> oneofSet(msg.oneofs.size(), nullptr);
  while (!r.AtEnd()) {
    uint64_t tag = 0;
    if (!r.Varint(tag)) Fail(msg, "truncated tag");
    // Tested on the full 64-bit value: after the cast to 32 bits a number such as 2^32 + 1 would
    // pass as field 1.
    if ((tag >> 3) > kPbMaxFieldNumber || (tag >> 3) == 0) Fail(msg, "bad field number");
    auto number = static_cast<uint32_t>(tag >> 3);
    auto wire = static_cast<uint32_t>(tag & 7);
    if (wire == kWireEndGroup) {
      if (endGroup == 0) Fail(msg, "end of group without its start");
      if (number != endGroup) Fail(msg, "mismatched end of group");
      return;
    }
    const PbField* f = msg.Find(number);
    // A packable field is accepted in both forms, whatever the schema declares: a bytes payload is
    // read as packed, the element's own wire type as a single value.
    bool packed = f != nullptr && f->packable && wire == kWireBytes && f->wireType != kWireBytes;
    if (f == nullptr || (wire != f->wireType && !packed)) {
      Skip(msg, r, wire, number, depth);  // unknown here, or of a type we cannot read it as
      continue;
    }
    lua_pushlstring(m_L, f->name.data(), f->name.size());
    if (f->map || f->repeated) {
      lua_rawget(m_L, table);
      int array = lua_gettop(m_L);
      if (f->map)
        AddMapEntry(msg, *f, array, r, depth);
      else if (packed)
        AppendPacked(msg, *f, array, r, depth);
      else {
        PushValue(msg, *f, r, depth);
        lua_rawseti(m_L, array, static_cast<int>(lua_objlen(m_L, array)) + 1);
      }
      lua_pop(m_L, 1);
      continue;
    }
    if (f->oneof >= 0) {
      // A later member replaces an earlier one, also one from a message merged into.
      const PbField*& last = oneofSet[static_cast<size_t>(f->oneof)];
      if (last != f) {
        // Siblings are cleared only when the member changes, so a second piece of the same message
        // member still finds its table below and merges into it.
        for (size_t i : msg.oneofMembers[static_cast<size_t>(f->oneof)]) {
          const PbField& other = msg.fields[i];
          if (&other == f) continue;
          lua_pushlstring(m_L, other.name.data(), other.name.size());
          lua_pushnil(m_L);
          lua_rawset(m_L, table);
        }
        last = f;
      }
    }
    if (f->messageType != nullptr) {
      // The name is copied because rawget consumes it and the original is still the key for the
      // rawset below. After a merge both the table and that name are popped, as the parent already
      // holds the table.
      lua_pushvalue(m_L, -1);
      lua_rawget(m_L, table);
      if (lua_istable(m_L, -1)) {
        MergeInto(*f, lua_gettop(m_L), r, depth);
        lua_pop(m_L, 2);
        continue;
      }
      lua_pop(m_L, 1);
    }
    PushValue(msg, *f, r, depth);
    lua_rawset(m_L, table);
  }
  if (endGroup != 0) Fail(msg, "group without its end");
}

}  // namespace host::luamod
