// Object handles through the weak identity caches, value copies and enumeration objects.
#include "host/lua/Handles.h"

#include <new>

#include "host/lua/Errors.h"
#include "host/lua/LazyClass.h"
#include "host/lua/StateData.h"

namespace host::lua {

namespace {

// Wraps native objects, values and enumeration constants in userdata boxes and reads them back
// with type checks. Objects and enumeration values go through per-type cache tables, so a second
// push finds the first box, while value types get a new copy on each push. Readers check the box
// tag before they reinterpret the header as a specific box. Each push leaves exactly one value on
// the stack, with the cache table removed from under it.
bool IsDestroyedEngineObject(const TypeInfo& type, void* ptr) {
  if (type.Kind() != TypeKind::EngineObject) return false;
  auto* o = static_cast<host::Object*>(type.Cast(ptr, TypeOf<host::Object>()));
  return o && o->IsDestroyed();
}

}  // namespace

void PushObjectBox(lua_State* L, const TypeInfo& type, void* ptr, std::shared_ptr<void> keep) {
  if (!ptr || IsDestroyedEngineObject(type, ptr)) {
    lua_pushnil(L);
    return;
  }
  StateData& sd = StateData::Of(L);
  ClassRecord& rec = sd.ForPush(L, type);
  // Keyed per exact type: an object and its first member share an address.
  sd.PushIdentityCache(L, type);
  lua_pushlightuserdata(L, ptr);
  lua_rawget(L, -2);
  if (!lua_isnil(L, -1)) {
    // On a hit the cached box keeps the owner it already holds, and the `keep` passed in is
    // dropped.
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  void* mem = lua_newuserdata(L, sizeof(ObjectBox));
  // The box is complete before its metatable is attached, so no metamethod can meet raw memory.
  new (mem) ObjectBox{{&sd, &type, BoxTag::Object}, std::move(keep), ptr};
  PushRef(L, rec.mt);
  lua_setmetatable(L, -2);
  lua_pushlightuserdata(L, ptr);
  lua_pushvalue(L, -2);
  // The stack holds cache, box, address, box, which puts the cache at -4.
  lua_rawset(L, -4);
  lua_remove(L, -2);
}

void* PeekObject(lua_State* L, int idx, const TypeInfo& want) {
  BoxHeader* h = ToBox(L, idx);
  if (!h || h->tag != BoxTag::Object) return nullptr;
  return h->type->Cast(reinterpret_cast<ObjectBox*>(h)->ptr, want);
}

// Takes what the inline exact-type test turned away, mainly derived classes, whose pointer Cast
// may have to adjust. On nil it returns nullptr and leaves *keep as the caller set it.
void* ReadObjectSlow(lua_State* L, int idx, const TypeInfo& want, std::shared_ptr<void>* keep) {
  BoxHeader* h = ToBox(L, idx);
  if (h && h->tag == BoxTag::Object) {
    auto* box = reinterpret_cast<ObjectBox*>(h);
    if (void* p = h->type->Cast(box->ptr, want)) {
      // Sharing the owner lets the object outlive its handle if the handle is collected during the
      // call.
      if (keep) *keep = box->keep;
      return p;
    }
  }
  if (lua_type(L, idx) == LUA_TNIL) return nullptr;
  throw ArgError(idx, want.Name(), DescribeValue(L, idx));
}

// A missing argument passes like nil. IsA is enough because only the class matters here, not the
// pointer.
bool TestObject(lua_State* L, int idx, const TypeInfo& want) {
  int t = lua_type(L, idx);
  if (t == LUA_TNIL || t == LUA_TNONE) return true;
  BoxHeader* h = ToBox(L, idx);
  return h && h->tag == BoxTag::Object && h->type->IsA(want);
}

void PushValueBox(lua_State* L, const TypeInfo& type, const void* src) {
  StateData& sd = StateData::Of(L);
  ClassRecord& rec = sd.ForPush(L, type);
  const ValueOps* ops = type.Value();
  void* mem = lua_newuserdata(L, kValueOffset + ops->size);
  auto* h = new (mem) BoxHeader{&sd, &type, BoxTag::Value};
  // If the copy throws, the userdata has no metatable yet, so nothing tries to destroy a value
  // that was never built.
  ops->copyConstruct(ValueData(h), src);
  PushRef(L, rec.mt);
  lua_setmetatable(L, -2);
}

// Descriptors are compared by address, so a derived type does not match. The result points into
// the userdata and is valid only while that userdata lives.
void* ValueAt(lua_State* L, int idx, const TypeInfo& type) {
  BoxHeader* h = ToBox(L, idx);
  return h && h->tag == BoxTag::Value && h->type == &type ? ValueData(h) : nullptr;
}

void PushEnum(lua_State* L, const TypeInfo& type, int64_t value) {
  StateData& sd = StateData::Of(L);
  // An enumeration no registry slot declares gets its table when its first value reaches a
  // script, so the script can name the other values.
  if (!sd.Bound(type))
    if (LazyClassFn declare = LazyClassOf(type)) declare(L);
  sd.PushEnumCache(L, type);
  lua_pushnumber(L, static_cast<lua_Number>(value));
  lua_rawget(L, -2);
  if (!lua_isnil(L, -1)) {
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  void* mem = lua_newuserdata(L, sizeof(EnumBox));
  new (mem) EnumBox{{&sd, &type, BoxTag::Enum}, value};
  // All enumeration types share this one metatable; the type in the header tells them apart, which
  // is why EnumAt compares it.
  PushRef(L, sd.enumMt);
  lua_setmetatable(L, -2);
  lua_pushnumber(L, static_cast<lua_Number>(value));
  lua_pushvalue(L, -2);
  lua_rawset(L, -4);
  lua_remove(L, -2);
}

bool EnumAt(lua_State* L, int idx, const TypeInfo& type, int64_t* value) {
  BoxHeader* h = ToBox(L, idx);
  if (!h || h->tag != BoxTag::Enum || h->type != &type) return false;
  *value = reinterpret_cast<EnumBox*>(h)->value;
  return true;
}

// Both sides are cast to host::Object before comparing, since one object seen through different
// classes may have different addresses. Peeking turns a non-object into nullptr instead of
// raising.
int EngineEquals(lua_State* L) {
  const TypeInfo& object = TypeOf<host::Object>();
  auto* a = static_cast<host::Object*>(PeekObject(L, 1, object));
  auto* b = static_cast<host::Object*>(PeekObject(L, 2, object));
  lua_pushboolean(L, a == b || (host::Object::IsNull(a) && host::Object::IsNull(b)));
  return 1;
}

}  // namespace host::lua
