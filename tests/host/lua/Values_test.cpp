// Vectors, array objects, type objects and native pointers.
#include "LuaCase.h"
#include "TestClasses.h"
#include "host/lua/ArgObjects.h"

namespace tl {
namespace {

using C = LuaCase;

// Each row passed to Run gives a name, a chunk, the expected results as text and, for a failing
// chunk, the expected error.
class Values : public LuaTest {};

// Reading b.center hands out a copy, so c.x = 9 leaves the bounds at 1. Changing a nested vector
// takes an assignment of the whole value, as the b.size row does.
TEST_F(Values, VectorsAreValues) {
  Run({
      C{"fields",
        "local v = vec3.New(1, 2, 3) v.y = 5 return v.x, v.y, tostring(v)",
        {"1", "5", "(1, 5, 3)"}},
      C{"zero value",
        "return tostring(vec2.New()), tostring(colour.New())",
        {"(0, 0)", "(0, 0, 0, 0)"}},
      C{"operators",
        "return tostring(vec3.New(1, 2, 3) + vec3.New(1, 1, 1)), tostring(vec2.New(1, 2) * 2)",
        {"(2, 3, 4)", "(2, 4)"}},
      C{"equality by value",
        "return vec3.New(1, 2, 3) == vec3.New(1, 2, 3), rotation.New(0, 0, 1, 0) == rotation.New()",
        {"true", "false"}},
      C{"nested value copied",
        "local b = bounds.New(vec3.New(1, 1, 1), vec3.New(2, 2, 2)) local c = b.center c.x = 9 "
        "return b.center.x",
        {"1"}},
      C{"nested value set",
        "local b = bounds.New() b.size = vec3.New(3, 3, 3) return b.size.z",
        {"3"}},
  });
}

// Indexes run from 1 to the length, and a fraction is refused rather than rounded. The bad element
// is reported as argument #3 because an indexed assignment passes the array, the key and then the
// value.
TEST_F(Values, ArrayObjects) {
  Run({
      C{"index and length",
        "local a = T.Kinds.Ints({5, 6}) a[1] = 7 return #a, a[1], a[2]",
        {"2", "7", "6"}},
      C{"out of range",
        "local a = T.Kinds.Ints({5}) return a[2]",
        {},
        "array index 2 out of range (1..1)"},
      C{"fractional index",
        "local a = T.Kinds.Ints({5}) return a[1.5]",
        {},
        "array index 1.5 out of range (1..1)"},
      C{"element kind",
        "local a = T.Kinds.Ints({5}) a[1] = 'x'",
        {},
        "bad argument #3 to 'array element' (number expected, got string)"},
      C{"to a table",
        "local t = T.Kinds.Ints({5, 6}):table() return type(t), t[2]",
        {"table", "6"}},
      C{"string of non-bytes", "return T.Kinds.Ints({5}):string()", {}, "bytes expected"},
  });
}

TEST_F(Values, ArraysOfSharedObjects) {
  // The test keeps its own reference, so the array element and the separate global refer to one
  // live object.
  auto a = std::make_shared<Other>();
  // The null element still counts towards the length, so #objs is 2 while objs[2] reads as nil.
  host::lua::Arg<host::lua::Array<std::shared_ptr<Other>>>::Push(
      L(), host::lua::Array<std::shared_ptr<Other>>::Of({a, nullptr}));
  // Pops the pushed array, leaving the stack as it was before the next push.
  lua_setglobal(L(), "objs");
  // A second push of the same object must give the same handle. The chunk compares with rawequal,
  // which ignores any __eq, so an equal but separate handle would fail.
  host::lua::Arg<std::shared_ptr<Other>>::Push(L(), a);
  lua_setglobal(L(), "a");
  Run({C{"elements are the objects' handles",
         "return #objs, rawequal(objs[1], a), objs[2]",
         {"2", "true", "nil"}}});
}

// The type objects are compared with rawequal, so a class table and an instance must lead to one
// identical object. Pointers are compared with ==, which also accepts two handles that compare
// equal through a metamethod.
TEST_F(Values, TypeObjectsAndPointers) {
  Run({
      C{"one object per type",
        "return rawequal(typeof(T.Base), typeof(T.Base.Make('b'))), "
        "tostring(typeof(T.Coord.New()))",
        {"true", "T.Coord"}},
      C{"typeof of a plain value",
        "return typeof(5)",
        {},
        "typeof expects a class table or a runtime value, got number"},
      C{"pointer text and equality",
        "local p = T.Kinds.MakePointer(4) return T.Kinds.Pointer(p) == p",
        {"true"}},
  });
}

}  // namespace
}  // namespace tl
