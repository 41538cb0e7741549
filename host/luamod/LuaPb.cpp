// The `pb` script module: the Lua functions over PbSchema, PbDecoder and PbEncoder.
#include "host/luamod/LuaPb.h"

#include <google/protobuf/descriptor.h>
#include <lua.hpp>

#include <memory>
#include <new>
#include <string>

#include "host/luamod/PbDecoder.h"
#include "host/luamod/PbEncoder.h"
#include "host/luamod/PbSchema.h"

namespace host::luamod {

namespace gp = google::protobuf;

namespace {

// Lets scripts load protocol-buffer schemas at run time, turn tables into message bytes and back,
// and inspect the loaded types. The functions share one PbState, created by luaopen_pb and bound
// to them as an upvalue. Loading and clearing replace its schema pointer rather than change the
// schema in place, while encoding and decoding work on a copy of the pointer. Each function is
// registered through Guarded, which turns the module's C++ exceptions into Lua errors.
constexpr const char* kStateMeta = "host.luamod.pb.state";

// Per-state module data, a userdata upvalue of every function. Calls hold their own
// reference to the schema, so a load or clear from inside one (a metamethod run while
// encoding) cannot free what that call is still reading.
struct PbState {
  std::shared_ptr<PbSchema> schema = std::make_shared<PbSchema>();
};

PbState& State(lua_State* L) {
  // Upvalue 1 exists only inside functions registered with the state bound, so helpers may call
  // this only on their behalf. The finalizer has no upvalue and takes the userdata as its
  // argument.
  return *static_cast<PbState*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int StateGc(lua_State* L) {
  // Only the destructor runs here, since the memory belongs to Lua.
  static_cast<PbState*>(lua_touserdata(L, 1))->~PbState();
  return 0;
}

// The returned reference points into the schema, so the caller must keep that schema alive while
// using it.
const PbMessage& CheckMessage(lua_State* L, PbSchema& schema, int arg) {
  size_t n = 0;
  const char* name = luaL_checklstring(L, arg, &n);
  const PbMessage* m = schema.FindMessage(std::string_view(name, n));
  if (m == nullptr)
    throw PbError(std::string("pb: unknown message type '") + name + "' (not loaded)");
  return *m;
}

int Load(lua_State* L) {
  size_t n = 0;
  const char* bytes = luaL_checklstring(L, 1, &n);
  std::string err;
  // The new schema is built from the current one and stays separate until it succeeds. Bad input
  // therefore returns false and a message, and what was loaded before remains in use.
  auto next = PbSchema::Load(State(L).schema.get(), std::string_view(bytes, n), err);
  if (!next) {
    lua_pushboolean(L, 0);
    std::string msg = "pb.load: " + err;
    lua_pushlstring(L, msg.data(), msg.size());
    return 2;
  }
  State(L).schema = std::move(next);
  lua_pushboolean(L, 1);
  return 1;
}

int Clear(lua_State* L) {
  // A fresh schema is swapped in, so a call still holding the old one can finish with it.
  State(L).schema = std::make_shared<PbSchema>();
  return 0;
}

int Encode(lua_State* L) {
  std::shared_ptr<PbSchema> schema = State(L).schema;
  const PbMessage& msg = CheckMessage(L, *schema, 1);
  luaL_checktype(L, 2, LUA_TTABLE);
  PbEncoder enc(L, *schema);
  std::string out = enc.Encode(msg, 2);
  lua_pushlstring(L, out.data(), out.size());
  return 1;
}

int Decode(lua_State* L) {
  std::shared_ptr<PbSchema> schema = State(L).schema;
  const PbMessage& msg = CheckMessage(L, *schema, 1);
  size_t n = 0;
  const char* bytes = luaL_checklstring(L, 2, &n);
  PbDecoder dec(L, *schema);
  dec.Decode(msg, bytes, n);
  // The decoder leaves the finished table on top of the stack, so only the result count is given
  // here.
  return 1;
}

void PushNames(lua_State* L, const std::vector<std::string>& names) {
  lua_createtable(L, static_cast<int>(names.size()), 0);
  for (size_t i = 0; i < names.size(); ++i) {
    lua_pushlstring(L, names[i].data(), names[i].size());
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
}

int Types(lua_State* L) {
  PushNames(L, State(L).schema->MessageNames());
  return 1;
}

int Enums(lua_State* L) {
  PushNames(L, State(L).schema->EnumNames());
  return 1;
}

int Type(lua_State* L) {
  size_t n = 0;
  const char* name = luaL_checklstring(L, 1, &n);
  PbSchema& schema = *State(L).schema;
  const PbMessage* m = schema.FindMessage(std::string_view(name, n));
  // The entry types protobuf generates for map fields are not reported as messages; such a name
  // falls through to the enum lookup.
  if (m != nullptr && !m->mapEntry)
    lua_pushliteral(L, "message");
  else if (schema.FindEnum(std::string_view(name, n)) != nullptr)
    lua_pushliteral(L, "enum");
  else
    lua_pushnil(L);
  return 1;
}

void SetString(lua_State* L, const char* key, const std::string& v) {
  lua_pushlstring(L, v.data(), v.size());
  lua_setfield(L, -2, key);
}

int Fields(lua_State* L) {
  size_t n = 0;
  const char* name = luaL_checklstring(L, 1, &n);
  const PbMessage* m = State(L).schema->FindMessage(std::string_view(name, n));
  if (m == nullptr) {
    lua_pushnil(L);
    return 1;
  }
  // Indexed by protobuf's label number, where optional is 1, required 2 and repeated 3, so slot 0
  // is a filler.
  static const char* const kLabels[] = {"", "optional", "required", "repeated"};
  lua_createtable(L, static_cast<int>(m->fields.size()), 0);
  int i = 0;
  for (const PbField& f : m->fields) {
    lua_createtable(L, 0, 8);
    SetString(L, "name", f.name);
    lua_pushnumber(L, f.number);
    lua_setfield(L, -2, "number");
    lua_pushstring(L, f.desc->type_name());
    lua_setfield(L, -2, "type");
    lua_pushstring(L, kLabels[f.desc->label()]);
    lua_setfield(L, -2, "label");
    // For a map field the message type is the generated entry, so its name is withheld here and
    // the map branch below gives the value's type instead.
    if (f.messageType != nullptr && !f.map) SetString(L, "type_name", f.messageType->full_name());
    if (f.enumType != nullptr) SetString(L, "type_name", f.enumType->full_name());
    // A negative index means the field is in no oneof.
    if (f.oneof >= 0) SetString(L, "oneof", m->oneofs[static_cast<size_t>(f.oneof)]);
    lua_pushboolean(L, f.packed);
    lua_setfield(L, -2, "packed");
    if (f.map) {
      // A map<string, Foo> field reports key "string", value "message" and Foo's full name as
      // type_name. With a scalar value type, type_name stays unset.
      const gp::FieldDescriptor* key = f.messageType->map_key();
      const gp::FieldDescriptor* value = f.messageType->map_value();
      lua_pushboolean(L, 1);
      lua_setfield(L, -2, "map");
      lua_pushstring(L, key->type_name());
      lua_setfield(L, -2, "key");
      lua_pushstring(L, value->type_name());
      lua_setfield(L, -2, "value");
      if (value->message_type() != nullptr)
        SetString(L, "type_name", value->message_type()->full_name());
      if (value->enum_type() != nullptr) SetString(L, "type_name", value->enum_type()->full_name());
    }
    lua_rawseti(L, -2, ++i);
  }
  return 1;
}

int Enum(lua_State* L) {
  size_t n = 0;
  const char* name = luaL_checklstring(L, 1, &n);
  const gp::EnumDescriptor* e = State(L).schema->FindEnum(std::string_view(name, n));
  const gp::EnumValueDescriptor* v = nullptr;
  // Testing the actual type keeps a string such as "1" a name lookup instead of a number lookup.
  if (e != nullptr && lua_type(L, 2) == LUA_TSTRING) {
    v = e->FindValueByName(lua_tostring(L, 2));
    if (v != nullptr) {
      lua_pushnumber(L, v->number());
      return 1;
    }
  } else if (e != nullptr && lua_type(L, 2) == LUA_TNUMBER) {
    lua_Number d = lua_tonumber(L, 2);
    // The range is tested before the cast, because converting an out-of-range double to int32_t is
    // undefined. NaN fails the comparisons, and 1.5 fails the equality, so both end in nil.
    if (d >= -2147483648.0 && d <= 2147483647.0 && d == static_cast<int32_t>(d))
      v = e->FindValueByNumber(static_cast<int32_t>(d));
    if (v != nullptr) {
      lua_pushlstring(L, v->name().data(), v->name().size());
      return 1;
    }
  } else if (e != nullptr) {
    // A wrong argument type is an error only when the enum is known; an unknown enum gives nil
    // whatever the second argument is.
    luaL_argerror(L, 2, "string or number expected");
  }
  lua_pushnil(L);
  return 1;
}

// Turns this module's own failures into Lua errors once every C++ object of the call is
// gone; Lua errors raised inside pass through untouched.
template <int (*F)(lua_State*)>
int Guarded(lua_State* L) {
  // The text is copied out because the exception lives only inside its handler, and the raise
  // waits until after it so that Lua's jump does not leave a handler midway.
  std::string err;
  try {
    return F(L);
  } catch (const PbError& e) {
    err = e.what();
  } catch (const std::bad_alloc&) {
    err = "pb: out of memory";
  }
  // The message goes through "%s" so that a percent sign in it is not read as a format.
  return luaL_error(L, "%s", err.c_str());
}

const luaL_Reg kFunctions[] = {{"load", Guarded<Load>},     {"clear", Guarded<Clear>},
                               {"encode", Guarded<Encode>}, {"decode", Guarded<Decode>},
                               {"types", Guarded<Types>},   {"enums", Guarded<Enums>},
                               {"type", Guarded<Type>},     {"fields", Guarded<Fields>},
                               {"enum", Guarded<Enum>},     {nullptr, nullptr}};

}  // namespace

int luaopen_pb(lua_State* L) {
  void* mem = lua_newuserdata(L, sizeof(PbState));
  // The object is constructed before the metatable is attached, so the finalizer cannot run on raw
  // memory.
  new (mem) PbState();
  // The metatable is pushed whether or not it already existed; the finalizer needs setting only on
  // first creation.
  if (luaL_newmetatable(L, kStateMeta)) {
    lua_pushcfunction(L, StateGc);
    lua_setfield(L, -2, "__gc");
  }
  lua_setmetatable(L, -2);
  // The final 1 pops the userdata and binds it as upvalue 1 of each function, which is where State
  // reads it. The module table is left on top.
  luaL_openlib(L, "pb", kFunctions, 1);
  return 1;
}

}  // namespace host::luamod
