// Receiver tests of variable accessors and the default text form of objects.
#include "host/lua/Members.h"

namespace host::lua {

// Inspects the box on the Lua stack to decide whether a receiver is usable, who owns it and how it
// prints. A failed accessor reaches RethrowForReceiver, which asks ReceiverGone whether the
// nil-receiver text should replace the error. A null box counts as no object.
void detail::ThrowNilIndex(lua_State* L) {
  throw ScriptError(text::NilIndex(DescOf(L).name));
}

void detail::ThrowExpected(const TypeInfo& expected, const TypeInfo& got) {
  throw ScriptError(text::Expected(expected.Name(), got.Name()));
}

void detail::RethrowForReceiver(lua_State* L) {
  if (ReceiverGone(L)) ThrowNilIndex(L);
  // Raises the exception in flight again; with no active catch, this would call std::terminate.
  throw;
}

bool ReceiverGone(lua_State* L) {
  BoxHeader* h = ToBox(L, 1);
  if (!h) return true;
  if (h->tag == BoxTag::Value) return false;
  // Boxes that are neither values nor objects, such as event tokens, cannot be receivers.
  if (h->tag != BoxTag::Object) return true;
  if (h->type->Kind() != TypeKind::EngineObject) return false;
  auto* o = static_cast<host::Object*>(
      h->type->Cast(reinterpret_cast<ObjectBox*>(h)->ptr, TypeOf<host::Object>()));
  return host::Object::IsNull(o);
}

std::shared_ptr<void> OwnerAt(lua_State* L, int idx) {
  BoxHeader* h = ToBox(L, idx);
  if (!h || h->tag != BoxTag::Object) return {};
  return reinterpret_cast<ObjectBox*>(h)->keep;
}

int DefaultToString(lua_State* L) {
  BoxHeader* h = ToBox(L, 1);
  if (!h) {
    lua_pushnil(L);
    return 1;
  }
  std::string s = h->type->Name();
  if (h->tag == BoxTag::Object && h->type->Kind() == TypeKind::EngineObject) {
    auto* o = static_cast<host::Object*>(
        h->type->Cast(reinterpret_cast<ObjectBox*>(h)->ptr, TypeOf<host::Object>()));
    // An object named Door of type Prop gives "Door (Prop)".
    s = host::Object::IsNull(o) ? std::string("null") : o->GetName() + " (" + s + ")";
  }
  lua_pushlstring(L, s.data(), s.size());
  return 1;
}

}  // namespace host::lua
