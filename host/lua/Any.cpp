// Reading any script value into C++ and pushing it back by its own kind.
#include "host/lua/Any.h"

namespace host::lua {

// Copies a script value into C++ by its Lua type and pushes it back by the kind recorded then.
// Nil, booleans, numbers and strings are held by value, and an object box gives its pointer, type
// and owner. Whatever is left, other box kinds such as enums included, is held through a
// Reference.
Any Any::FromStack(lua_State* L, int idx) {
  switch (lua_type(L, idx)) {
    case LUA_TNIL:
    case LUA_TNONE:
      return Any();
    case LUA_TBOOLEAN:
      return Any(lua_toboolean(L, idx) != 0);
    case LUA_TNUMBER:
      return Any(lua_tonumber(L, idx));
    case LUA_TSTRING: {
      size_t len = 0;
      const char* s = lua_tolstring(L, idx, &len);
      // The explicit length keeps zero bytes inside the text.
      return Any(std::string(s, len));
    }
    default:
      break;
  }
  Any a;
  BoxHeader* h = ToBox(L, idx);
  if (h && h->tag == BoxTag::Object) {
    auto* box = reinterpret_cast<ObjectBox*>(h);
    a.m_kind = Kind::Object;
    a.m_type = h->type;
    a.m_ptr = box->ptr;
    // Sharing the owner keeps the object alive after Lua collects the box; it is empty for
    // borrowed objects.
    a.m_keep = box->keep;
    return a;
  }
  a.m_kind = Kind::Other;
  a.m_ref = Reference::FromStack(L, idx);
  return a;
}

void Any::Push(lua_State* L) const {
  switch (m_kind) {
    case Kind::Nil:
      lua_pushnil(L);
      break;
    case Kind::Boolean:
      lua_pushboolean(L, m_bool);
      break;
    case Kind::Number:
      lua_pushnumber(L, m_number);
      break;
    case Kind::String:
      lua_pushlstring(L, m_string.data(), m_string.size());
      break;
    case Kind::Object:
      PushObjectBox(L, *m_type, m_ptr, m_keep);
      break;
    case Kind::Other:
      m_ref.Push(L);
      break;
  }
}

}  // namespace host::lua
