// Overload selection, constructors by count and their fixed texts; random argument lists.
#include <random>

#include "LuaCase.h"

namespace tl {
namespace {

using C = LuaCase;

// Adds nothing to LuaTest but a suite name. The tests pin down how a call finds its form, first by
// argument count and then by argument kinds in a fixed order, and which text is raised when none
// fits. The last one throws random calls at the same functions and accepts only those texts.
class Dispatch : public LuaTest {};

// With a single form for one argument, 'x' gets the precise error about that argument. Only a
// count that has no form at all gives the general invalid arguments text.
TEST_F(Dispatch, FormsOfDifferentCountsNeverCompete) {
  Run({
      C{"none", "return T.Over.Count()", {"0"}},
      C{"one", "return T.Over.Count(5)", {"1"}},
      C{"two", "return T.Over.Count(5, 6)", {"2"}},
      C{"count alone decides",
        "return T.Over.Count('x')",
        {},
        "bad argument #1 to 'T.Over.Count' (number expected, got string)"},
      C{"no form of three",
        "return T.Over.Count(1, 2, 3)",
        {},
        "invalid arguments to method: T.Over.Count",
        Trace::With},
  });
}

// Here the kinds decide, without Lua's usual conversions: '5' stays text and does not match the
// integer form. nil would suit both text and object, so the result shows that the text form is
// tried first.
TEST_F(Dispatch, SameCountFormsAreTriedInOrder) {
  Run({
      C{"number", "return T.Over.Pick(5)", {"int"}},
      C{"numeric text is text", "return T.Over.Pick('5')", {"text"}},
      C{"object", "return T.Over.Pick(T.Base.Make('b'))", {"object"}},
      C{"derived object", "return T.Over.Pick(T.Kinds.MakeDerived())", {"object"}},
      C{"boolean", "return T.Over.Pick(true)", {"bool"}},
      C{"nil takes the first object-like form", "return T.Over.Pick(nil)", {"text"}},
      C{"nothing matches",
        "return T.Over.Pick({})",
        {},
        "invalid arguments to method: T.Over.Pick",
        Trace::With},
      C{"object of another class",
        "return T.Over.Pick(T.Other.Make())",
        {},
        "invalid arguments to method: T.Over.Pick",
        Trace::With},
  });
}

// A plain function says nothing about which delegate type it is meant for, so with several forms
// it must be wrapped first, as T.Callback does. The wrapper's type then has to match, which is why
// a T.Predicate is refused.
TEST_F(Dispatch, PlainFunctionSelectsNoDelegateForm) {
  Run({
      C{"plain function",
        "return T.Over.Deleg(function() end)",
        {},
        "invalid arguments to method: T.Over.Deleg",
        Trace::With},
      C{"wrapped function", "return T.Over.Deleg(T.Callback(function() end))", {"delegate"}},
      C{"text", "return T.Over.Deleg('x')", {"text"}},
      C{"nil is the first form", "return T.Over.Deleg(nil)", {"delegate"}},
      C{"delegate of another type",
        "return T.Over.Deleg(T.Predicate(function() end))",
        {},
        "invalid arguments to method: T.Over.Deleg",
        Trace::With},
  });
}

// The tail is measured by the number of arguments passed, not by their values. One nil therefore
// makes a tail of length 1, while passing nothing after the head gives null and not an empty tail.
TEST_F(Dispatch, VariadicTailIsNullWhenEmpty) {
  Run({
      C{"no tail", "return T.Over.Vary('h')", {"h:null"}},
      C{"tail of two", "return T.Over.Vary('h', 1, {})", {"h:2"}},
      C{"nil in the tail counts", "return T.Over.Vary('h', nil)", {"h:1"}},
      C{"missing head",
        "return T.Over.Vary()",
        {},
        "bad argument #1 to 'T.Over.Vary' (string expected, got no value)"},
  });
}

// Leaving out the second argument selects a form of its own by count; a third argument finds no
// form, because the optional one does not make the list open-ended.
TEST_F(Dispatch, OptionalParametersAreFormsByCount) {
  Run({
      C{"default", "return T.Over.Opt(1)", {"11"}},
      C{"given", "return T.Over.Opt(1, 2)", {"3"}},
      C{"too many",
        "return T.Over.Opt(1, 2, 3)",
        {},
        "invalid arguments to method: T.Over.Opt",
        Trace::With},
  });
}

// The colon passes the object as a first argument, so o:Mixed(4) and T.Over.Mixed(4, 5) both
// arrive with two arguments and only the kind of the first tells them apart. The second instance
// call gives 8 because the object keeps its total.
TEST_F(Dispatch, InstanceAndStaticFormsOfOneCount) {
  Run({
      C{"instance", "local o = T.Over.New() return o:Mixed(4), o:Mixed(4)", {"4", "8"}},
      C{"static", "return T.Over.Mixed(4, 5)", {"2"}},
  });
}

// Fractions are cut toward zero, so -3.9 becomes -3 and not -4. From the vector (4, 0, 5), q takes
// the first component and r the third.
TEST_F(Dispatch, ConstructorsPickTheirFormByCount) {
  Run({
      C{"zero value", "local c = T.Coord.New() return c.q, c.r", {"0", "0"}},
      C{"two", "local c = T.Coord.New(2, 3) return c.q, c.r", {"2", "3"}},
      C{"toward zero", "local c = T.Coord.New(2.9, -3.9) return c.q, c.r", {"2", "-3"}},
      C{"from a vector", "local c = T.Coord.New(vec3.New(4, 0, 5)) return c.q, c.r", {"4", "5"}},
      C{"no form of three",
        "return T.Coord.New(1, 2, 3)",
        {},
        "invalid arguments to ctor method: T.Coord.New",
        Trace::With},
      C{"plain class, none",
        "return T.Over.New(1)",
        {},
        "invalid arguments to ctor method: T.Over.New",
        Trace::With},
  });
}

// The count includes the receiver: b:SetValue(1, 2) arrives as three arguments and b.SetValue(1)
// as one. The count is checked before the kinds, so b.SetValue(5, 1) passes the first check and
// then fails because 5 is not a T.Base.
TEST_F(Dispatch, OneFormCountCountsTheObject) {
  Run({
      C{"one too many",
        "local b = T.Base.Make('b') return b:SetValue(1, 2)",
        {},
        "no overload for method takes '3' arguments",
        Trace::Without},
      C{"dot instead of colon",
        "local b = T.Base.Make('b') return b.SetValue(1)",
        {},
        "no overload for method takes '1' arguments",
        Trace::Without},
      C{"dot with the count right",
        "local b = T.Base.Make('b') return b.SetValue(5, 1)",
        {},
        "bad argument #1 to 'T.Base.SetValue' (T.Base expected, got number)"},
      C{"nil receiver",
        "return T.Base.GetValue(nil)",
        {},
        "attempt to call T.Base.GetValue on a nil object"},
      C{"wrong class receiver",
        "return T.Base.GetValue(T.Other.Make())",
        {},
        "bad argument #1 to 'T.Base.GetValue' (T.Base expected, got T.Other)"},
      C{"member raising", "return T.Base.Make('b'):Throws()", {}, "member failed"},
  });
}

// Random argument lists against the overloaded handlers: never a crash, only the fixed texts.
TEST_F(Dispatch, RandomArgumentsOnlyRaiseFixedTexts) {
  // These are pieces of Lua source, so each use creates a fresh object, table or delegate when the
  // call runs.
  const char* values[] = {"nil",
                          "1",
                          "2.5",
                          "-7",
                          "'x'",
                          "'12'",
                          "true",
                          "{}",
                          "T.Base.Make('r')",
                          "T.Other.Make()",
                          "function() end",
                          "T.Callback(function() end)",
                          "vec3.New(1,2,3)",
                          "T.Coord.New(1,2)",
                          "int64.new(3)",
                          "T.Colour.Red"};
  const char* fns[] = {"T.Over.Count",    "T.Over.Pick",  "T.Over.Deleg", "T.Over.Vary",
                       "T.Over.Opt",      "T.Over.Mixed", "T.Coord.New",  "T.Over.TryGet",
                       "T.Base.SetValue", "T.Kinds.Ints"};
  // Matched at the start of the message only. A script position such as random:1: in front of one
  // of these would count as an unknown text.
  const std::vector<std::string> allowed = {
      "invalid arguments to method: ", "invalid arguments to ctor method: ",
      "no overload for method takes '", "bad argument #", "attempt to call "};
  // The seed is fixed, so each run makes the same 600 calls and a failing one can be found again.
  std::mt19937 rng(20240611);
  lua_State* L = this->L();
  for (int i = 0; i < 600; ++i) {
    std::string call = std::string("return ") + fns[rng() % std::size(fns)] + "(";
    // Gives 0 to 3 arguments, so empty lists and counts without a form are tried too. A finished
    // line looks like: return T.Over.Pick(1, nil).
    int n = static_cast<int>(rng() % 4);
    for (int k = 0; k < n; ++k)
      call += (k ? ", " : "") + std::string(values[rng() % std::size(values)]);
    call += ")";
    int top = lua_gettop(L);
    // A load failure would mean that the text built here is not valid Lua, which is an error of
    // the test and not of the function called.
    ASSERT_EQ(luaL_loadbuffer(L, call.data(), call.size(), "=random"), 0);
    if (lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
      std::string msg = lua_tostring(L, -1);
      bool known = false;
      // rfind with position 0 can only match at the very start, which makes it a prefix test.
      for (const std::string& a : allowed) known = known || msg.rfind(a, 0) == 0;
      EXPECT_TRUE(known) << call << " -> " << msg;
    }
    // A success may leave any number of results and a failure leaves one message; both are dropped
    // so the stack does not grow over the loop.
    lua_settop(L, top);
  }
}

}  // namespace
}  // namespace tl
