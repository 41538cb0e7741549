// Array objects, type objects, native pointers and enumeration objects in Lua.
#include "host/lua/Values.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "host/lua/Errors.h"
#include "host/lua/StateData.h"

namespace host::lua {

namespace {

// Puts arrays, type objects, native pointers and enumeration values into Lua as userdata boxes and
// answers the metamethods scripts trigger on them. The push functions construct a box inside
// userdata memory and attach a metatable held by registry reference in StateData, so
// InstallValueMetatables has to fill those references before anything is pushed. On the way back,
// the lookup functions go through ToBox and compare the header's tag, giving nullptr for a
// mismatch. An array box holds its vector as an untyped pointer, so element access goes through
// its ops table.
ArrayBox* AnyArrayAt(lua_State* L, int idx) {
  BoxHeader* h = ToBox(L, idx);
  return h && h->tag == BoxTag::Array ? reinterpret_cast<ArrayBox*>(h) : nullptr;
}

// 1-based position of an existing element, or a script error.
size_t ElementIndex(lua_State* L, ArrayBox* a, int keyIdx) {
  double d = lua_tonumber(L, keyIdx);
  size_t n = a->ops->size(a->vec.get());
  // The range test is written positively and negated so that NaN fails it too. With three
  // elements, 3 gives offset 2, while 0, 4 and 2.5 raise the error; an empty array refuses every
  // index.
  if (!(d >= 1 && d <= static_cast<double>(n)) || d != std::floor(d)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", d);
    throw ScriptError("array index " + std::string(buf) + " out of range (1.." + std::to_string(n) +
                      ")");
  }
  return static_cast<size_t>(d) - 1;
}

int ArrayIndex(lua_State* L) {
  return Guarded(
      L, [] { return std::string("array index"); },
      [&] {
        ArrayBox* a = AnyArrayAt(L, 1);
        if (!a) throw ScriptError("array expected");
        // The check is on the actual type, so the string "1" is looked up as a member name and not
        // taken as an index.
        if (lua_type(L, 2) == LUA_TNUMBER) {
          a->ops->get(L, a->vec.get(), ElementIndex(L, a, 2));
          return 1;
        }
        lua_pushvalue(L, 2);
        // Upvalue 1 is the method table bound in InstallValueMetatables; a raw read keeps
        // metamethods out of the lookup.
        lua_rawget(L, lua_upvalueindex(1));
        if (lua_isnil(L, -1)) {
          std::string key =
              lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : luaL_typename(L, 2);
          throw ScriptError("no member '" + key + "' in array");
        }
        return 1;
      });
}

int ArrayNewIndex(lua_State* L) {
  return Guarded(
      L, [] { return std::string("array element"); },
      [&] {
        ArrayBox* a = AnyArrayAt(L, 1);
        if (!a || lua_type(L, 2) != LUA_TNUMBER)
          throw ScriptError("array elements take numeric keys");
        // ElementIndex accepts existing positions only, so assignment replaces elements and cannot
        // grow the array: writing index 4 of a three-element array is an error. The new value is
        // read from stack slot 3.
        a->ops->set(L, a->vec.get(), ElementIndex(L, a, 2), 3);
        return 0;
      });
}

int ArrayLen(lua_State* L) {
  ArrayBox* a = AnyArrayAt(L, 1);
  lua_pushinteger(L, a ? static_cast<lua_Integer>(a->ops->size(a->vec.get())) : 0);
  return 1;
}

int ArrayToString(lua_State* L) {
  ArrayBox* a = AnyArrayAt(L, 1);
  if (!a) return 0;
  // Gives the type name and element count, such as "bytes: 4".
  std::string s = a->h.type->Name() + ": " + std::to_string(a->ops->size(a->vec.get()));
  lua_pushstring(L, s.c_str());
  return 1;
}

// arr:table() copies the elements into a plain table.
int ArrayTable(lua_State* L) {
  ArrayBox* a = AnyArrayAt(L, 1);
  if (!a) return luaL_error(L, "array expected");
  size_t n = a->ops->size(a->vec.get());
  lua_createtable(L, static_cast<int>(n), 0);
  for (size_t i = 0; i < n; ++i) {
    // The getter leaves the element on top of the stack and lua_rawseti pops it, so the table is
    // back on top for the next round.
    a->ops->get(L, a->vec.get(), i);
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
  return 1;
}

// bytes:string() gives the same bytes as a Lua string.
int ArrayString(lua_State* L) {
  ArrayBox* a = AnyArrayAt(L, 1);
  // The vector pointer is untyped, so the exact element type has to be confirmed before the cast
  // below.
  if (!a || a->h.type != &TypeOf<Bytes>()) return luaL_error(L, "bytes expected");
  const auto* v = static_cast<const std::vector<uint8_t>*>(a->vec.get());
  // The length is passed explicitly, so zero bytes inside the data are kept.
  lua_pushlstring(L, reinterpret_cast<const char*>(v->data()), v->size());
  return 1;
}

int TypeToString(lua_State* L) {
  TypeBox* t = TypeObjectAt(L, 1);
  if (!t) return 0;
  lua_pushstring(L, t->described->Name().c_str());
  return 1;
}

int PointerToString(lua_State* L) {
  PointerBox* p = PointerAt(L, 1);
  if (!p) return 0;
  lua_pushfstring(L, "pointer: %p", p->address);
  return 1;
}

int PointerEq(lua_State* L) {
  PointerBox* a = PointerAt(L, 1);
  PointerBox* b = PointerAt(L, 2);
  // Each push makes a new box, so equality compares contents. Address and extent must both match,
  // the owner is ignored, and an operand that is not a pointer gives false.
  lua_pushboolean(L, a && b && a->address == b->address && a->extent == b->extent);
  return 1;
}

EnumBox* AnyEnumAt(lua_State* L, int idx) {
  BoxHeader* h = ToBox(L, idx);
  return h && h->tag == BoxTag::Enum ? reinterpret_cast<EnumBox*>(h) : nullptr;
}

int EnumToInt(lua_State* L) {
  EnumBox* e = AnyEnumAt(L, 1);
  if (!e) return luaL_error(L, "enumeration value expected");
  lua_pushnumber(L, static_cast<lua_Number>(e->value));
  return 1;
}

int EnumToString(lua_State* L) {
  EnumBox* e = AnyEnumAt(L, 1);
  if (!e) return 0;
  // A value without a name is shown as its number.
  const std::string* name = e->h.type->EnumName(e->value);
  std::string s = name ? *name : std::to_string(e->value);
  lua_pushstring(L, s.c_str());
  return 1;
}

int TypeOfFn(lua_State* L) {
  if (BoxHeader* h = ToBox(L, 1)) {
    PushTypeObject(L, h->type);
    return 1;
  }
  // A class table is recognised by its metatable, which carries the TypeInfo address under
  // "__typeinfo". Requiring light userdata there keeps other kinds of value from being cast to a
  // TypeInfo.
  if (lua_istable(L, 1) && lua_getmetatable(L, 1)) {
    lua_getfield(L, -1, "__typeinfo");
    if (lua_islightuserdata(L, -1)) {
      PushTypeObject(L, static_cast<const TypeInfo*>(lua_touserdata(L, -1)));
      return 1;
    }
  }
  return luaL_error(L, "typeof expects a class table or a runtime value, got %s",
                    luaL_typename(L, 1));
}

// Leaves the new table on the stack and returns its absolute index, which stays valid while
// callers push further values above it.
int NewMetatable(lua_State* L, std::initializer_list<std::pair<const char*, lua_CFunction>> fns) {
  lua_newtable(L);
  for (auto& [name, fn] : fns) {
    lua_pushcfunction(L, fn);
    lua_setfield(L, -2, name);
  }
  // Lua frees userdata memory without running C++ destructors, and boxes such as ArrayBox hold
  // shared pointers, so each metatable built here needs a finalizer.
  lua_pushcfunction(L, &GcBox);
  lua_setfield(L, -2, "__gc");
  return lua_gettop(L);
}

}  // namespace

// Keeps one box per TypeInfo in a cache table keyed by its address. The type metatable has no
// "__eq", so comparing two typeof results in a script works only because both are the same
// userdata.
void PushTypeObject(lua_State* L, const TypeInfo* type) {
  if (!type) {
    lua_pushnil(L);
    return;
  }
  StateData& sd = StateData::Of(L);
  PushRef(L, sd.typeCache);
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(type));
  lua_rawget(L, -2);
  if (!lua_isnil(L, -1)) {
    // On a hit, the cache table below the box is dropped so that the call leaves exactly one
    // value.
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  new (lua_newuserdata(L, sizeof(TypeBox))) TypeBox{{&sd, &TypeOf<TypeRef>(), BoxTag::Type}, type};
  PushRef(L, sd.typeMt);
  lua_setmetatable(L, -2);
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(type));
  lua_pushvalue(L, -2);
  // The stack is now cache, box, key, box, so the cache is at -4. The cache's references are
  // strong, so a type object is not collected while the cache holds it.
  lua_rawset(L, -4);
  lua_remove(L, -2);
}

TypeBox* TypeObjectAt(lua_State* L, int idx) {
  BoxHeader* h = ToBox(L, idx);
  return h && h->tag == BoxTag::Type ? reinterpret_cast<TypeBox*>(h) : nullptr;
}

void PushPointer(lua_State* L, const NativePointer& p) {
  StateData& sd = StateData::Of(L);
  // The box takes its own copy of the owner, which stays referenced for as long as the script
  // keeps the pointer.
  new (lua_newuserdata(L, sizeof(PointerBox)))
      PointerBox{{&sd, &TypeOf<NativePointer>(), BoxTag::Pointer}, p.owner, p.address, p.extent};
  PushRef(L, sd.pointerMt);
  lua_setmetatable(L, -2);
}

PointerBox* PointerAt(lua_State* L, int idx) {
  BoxHeader* h = ToBox(L, idx);
  return h && h->tag == BoxTag::Pointer ? reinterpret_cast<PointerBox*>(h) : nullptr;
}

void PushArrayBox(lua_State* L, const TypeInfo& arrayType, std::shared_ptr<void> vec,
                  const ArrayOps* ops) {
  // A null array becomes nil, so a box made here always has a vector and the metamethods use it
  // without checking.
  if (!vec) {
    lua_pushnil(L);
    return;
  }
  StateData& sd = StateData::Of(L);
  new (lua_newuserdata(L, sizeof(ArrayBox)))
      ArrayBox{{&sd, &arrayType, BoxTag::Array}, std::move(vec), ops};
  PushRef(L, sd.arrayMt);
  lua_setmetatable(L, -2);
}

ArrayBox* ArrayAt(lua_State* L, int idx, const TypeInfo& arrayType) {
  ArrayBox* a = AnyArrayAt(L, idx);
  // Matches by TypeInfo address, so an array of another element type gives nullptr even if its
  // elements would convert.
  return a && a->h.type == &arrayType ? a : nullptr;
}

void InstallValueMetatables(lua_State* L) {
  StateData& sd = StateData::Of(L);
  InstallInt64(L);

  int mt = NewMetatable(
      L, {{"__len", &ArrayLen}, {"__newindex", &ArrayNewIndex}, {"__tostring", &ArrayToString}});
  lua_createtable(L, 0, 2);
  lua_pushcfunction(L, &ArrayTable);
  lua_setfield(L, -2, "table");
  lua_pushcfunction(L, &ArrayString);
  lua_setfield(L, -2, "string");
  // The closure takes the method table off the stack as its upvalue 1, where ArrayIndex looks for
  // "table" and "string".
  lua_pushcclosure(L, &ArrayIndex, 1);
  lua_setfield(L, mt, "__index");
  // luaL_ref pops the metatable, leaving the stack as it was before this group; the groups below
  // do the same.
  sd.arrayMt = luaL_ref(L, LUA_REGISTRYINDEX);

  NewMetatable(L, {{"__tostring", &TypeToString}});
  sd.typeMt = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_newtable(L);
  sd.typeCache = luaL_ref(L, LUA_REGISTRYINDEX);

  NewMetatable(L, {{"__tostring", &PointerToString}, {"__eq", &PointerEq}});
  sd.pointerMt = luaL_ref(L, LUA_REGISTRYINDEX);

  mt = NewMetatable(L, {{"__tostring", &EnumToString}});
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, &EnumToInt);
  lua_setfield(L, -2, "ToInt");
  lua_setfield(L, mt, "__index");
  sd.enumMt = luaL_ref(L, LUA_REGISTRYINDEX);

  lua_pushcfunction(L, &TypeOfFn);
  lua_setglobal(L, "typeof");
}

}  // namespace host::lua
