// Identity of handles, destroyed objects as nil, engine equality, shared ownership, push-as.
#include "LuaCase.h"
#include "TestClasses.h"
#include "host/lua/Arg.h"

namespace tl {
namespace {

using C = LuaCase;

// Adds only a suite name to LuaTest. The tests cover what a handle stands for: one object has one
// handle however it is pushed, a destroyed object reads as nil, and the handle owns a share of its
// object until it is collected.
class Handles : public LuaTest {};

// rawequal and table keys both ignore the __eq metamethod, so these cases need the very same
// handle and not just an equal one. Values are the exception: each push makes its own copy.
TEST_F(Handles, OneLiveObjectIsOneHandle) {
  Run({
      C{"pushed twice",
        "local a = T.Base.Make('a') return rawequal(T.Kinds.Object(a), a), "
        "rawequal(T.Kinds.Object(a), T.Kinds.Object(a))",
        {"true", "true"}},
      C{"keys of a table",
        "local a = T.Base.Make('a') local t = {[a] = 1} return t[T.Kinds.Object(a)]",
        {"1"}},
      C{"real class through a base pointer",
        "return tostring(typeof(T.Kinds.MakeDerived())), T.Kinds.MakeDerived():Extra()",
        {"T.Derived", "7"}},
      C{"null object", "return T.Kinds.Null()", {"nil"}},
      C{"values are copies",
        "local c = T.Coord.New(1, 1) return rawequal(T.Kinds.Value(c), T.Kinds.Value(c))",
        {"false"}},
  });
}

// A variable keeps its old handle after Destroy, but pushing the object again gives nil. Two such
// handles are equal with == through the metamethod, even across classes, while rawequal still
// tells them apart.
TEST_F(Handles, DestroyedObjectsReadAsNilAndCompareEqual) {
  Run({
      C{"pushed as nil",
        "local a = T.Base.Make('a') a:Destroy() return T.Kinds.Object(a)",
        {"nil"}},
      C{"two destroyed",
        "local a, b = T.Base.Make('a'), T.Base.Make('b') a:Destroy() b:Destroy() return a == b, "
        "rawequal(a, b)",
        {"true", "false"}},
      C{"across classes",
        "local a, o = T.Base.Make('a'), T.Other.Make() a:Destroy() o:Destroy() return a == o",
        {"true"}},
      C{"live ones differ", "return T.Base.Make('a') == T.Base.Make('a')", {"false"}},
      C{"live and destroyed",
        "local a, b = T.Base.Make('a'), T.Base.Make('b') b:Destroy() return a == b",
        {"false"}},
  });
}

TEST_F(Handles, HandleSharesOwnership) {
  lua_State* L = this->L();
  std::weak_ptr<Base> weak;
  {
    // The local pointer ends with this block, which leaves the handle in the global as the only
    // owner.
    auto b = std::make_shared<Base>("held");
    weak = b;
    host::lua::Push(L, b);
    lua_setglobal(L, "held");
  }
  EXPECT_FALSE(weak.expired()) << "the handle keeps the object";
  lua_pushnil(L);
  lua_setglobal(L, "held");
  // Clearing the global only makes the handle garbage; the object is let go when the handle is
  // collected.
  lua_gc(L, LUA_GCCOLLECT, 0);
  lua_gc(L, LUA_GCCOLLECT, 0);
  EXPECT_TRUE(weak.expired()) << "the object goes with its last handle";
}

TEST_F(Handles, SameObjectFromCppIsRawEqual) {
  lua_State* L = this->L();
  // One object is pushed as its own class, as a shared base pointer and as a raw base pointer.
  // Comparing the neighbours on the stack is enough to show that all three pushes gave one handle.
  auto b = std::make_shared<Derived>("d");
  int top = lua_gettop(L);
  host::lua::Push(L, b);
  host::lua::Push(L, std::shared_ptr<Base>(b));
  host::lua::Push(L, static_cast<Base*>(b.get()));
  EXPECT_TRUE(lua_rawequal(L, -1, -2));
  EXPECT_TRUE(lua_rawequal(L, -2, -3));
  lua_settop(L, top);
  // b is still a valid, owned pointer here, so the nil comes from the destroyed mark on the object
  // and not from a null pointer.
  b->Destroy();
  host::lua::Push(L, b);
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_settop(L, top);
}

// The only test that pushes T.Hidden: its warning is written once per process.
TEST_F(Handles, UnboundTypeIsPushedAsItsBaseWithOneWarning) {
  // The first case makes two hidden objects but expects one warning, and the second expects none.
  // They must stay in this order, since the warning belongs to the first push.
  Run({
      C{"pushed twice",
        "local a, b = T.Kinds.MakeHidden(), T.Kinds.MakeHidden() return a:Extra(), tostring(a)",
        {"7", "hidden (T.Hidden)"},
        {},
        Trace::Any,
        {"warn: Type T.Hidden not wrap to lua, push as T.Derived, the warning is only raised "
         "once"}},
      C{"and again", "local a = T.Kinds.MakeHidden() return T.Kinds.Object(a) ~= nil", {"true"}},
  });
}

}  // namespace
}  // namespace tl
