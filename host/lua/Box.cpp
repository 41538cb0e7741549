// Recognising our userdata and finalising it.
#include "host/lua/Box.h"

#include <lua.hpp>

#include "host/lua/Delegate.h"

namespace host::lua {

// Destroys the C++ part of a box when Lua collects it, chosen by tag; enum, integer and type boxes
// hold plain data and need nothing. Marking the box Dead makes ToBox refuse it afterwards, so a
// second call returns early.
int GcBox(lua_State* L) {
  BoxHeader* h = ToBox(L, 1);
  if (!h) return 0;
  switch (h->tag) {
    case BoxTag::Object:
      reinterpret_cast<ObjectBox*>(h)->~ObjectBox();
      break;
    case BoxTag::Value:
      h->type->Value()->destroy(ValueData(h));
      break;
    case BoxTag::Delegate:
      reinterpret_cast<DelegateBox*>(h)->~DelegateBox();
      break;
    case BoxTag::EventToken:
      reinterpret_cast<TokenBox*>(h)->~TokenBox();
      break;
    case BoxTag::Array:
      reinterpret_cast<ArrayBox*>(h)->~ArrayBox();
      break;
    case BoxTag::Pointer:
      reinterpret_cast<PointerBox*>(h)->~PointerBox();
      break;
    default:
      break;
  }
  h->tag = BoxTag::Dead;
  h->owner = nullptr;
  return 0;
}

}  // namespace host::lua
