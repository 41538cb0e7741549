// Variables, events, delegate constructors, operators and text forms.
#include "LuaCase.h"

namespace tl {
namespace {

using C = LuaCase;

// Drives bound members from Lua: variables, value types, operators, text forms, events and
// delegates. Scripts get their objects from the T tables that the LuaTest constructor registers,
// and each result is compared as text or as an exact error. Every test starts with a new Lua
// state, while the cases inside one test share it.
class Members : public LuaTest {};

// Objects are strict and class tables are open: an unknown name on an object raises, while
// T.Over.missing reads nil and T.Over.extra can be created. The names counter and raw reach the
// same static, so 5 written through one reads back through the other. In the wrong-kind message
// the value is argument #2 because the receiver counts as #1.
TEST_F(Members, VariablesReadAndWrite) {
  Run({
      C{"field", "local b = T.Base.Make('b') b.value = 5 return b.value", {"5"}},
      C{"property", "local b = T.Base.Make('b') b.label = 'x' return b.label", {"x"}},
      C{"inherited through a later base",
        "local d = T.Kinds.MakeDerived() d:SetValue(3) return d:GetValue(), d:Extra(), d.label",
        {"3", "7", "none"}},
      C{"read-only",
        "local b = T.Base.Make('b') b.readonly = 1",
        {},
        "case:1: property 'readonly' of T.Base is read-only"},
      C{"unknown read",
        "return T.Base.Make('b').nothing",
        {},
        "case:1: no member 'nothing' in T.Base"},
      C{"unknown write",
        "T.Base.Make('b').nothing = 1",
        {},
        "case:1: no member 'nothing' in T.Base"},
      C{"wrong kind",
        "T.Base.Make('b').value = 'x'",
        {},
        "bad argument #2 to 'T.Base.value' (number expected, got string)"},
      C{"static property", "T.Over.counter = 5 return T.Over.counter, T.Over.raw", {"5", "5"}},
      C{"static field", "T.Over.raw = 6 return T.Over.counter", {"6"}},
      C{"class tables take new names",
        "T.Over.extra = 1 return T.Over.extra, T.Over.missing",
        {"1", "nil"}},
      C{"constant", "return T.Coord.Size", {"1"}},
  });
}

// The metamethods are called by hand because plain indexing of nil fails inside Lua before it
// reaches them. A destroyed object is still readable where its getter succeeds, so value gives 4.
// Where the getter fails on a destroyed object, the error is reported as indexing nil; on a live
// object the getter's own text, "broken getter", comes through.
TEST_F(Members, NilAndDestroyedReceivers) {
  Run({
      C{"getter on nil",
        "local mt = getmetatable(T.Base.Make('b')) return mt.__index(nil, 'value')",
        {},
        "attempt to index value on a nil value",
        Trace::Without},
      C{"setter on nil",
        "local mt = getmetatable(T.Base.Make('b')) mt.__newindex(5, 'value', 1)",
        {},
        "attempt to index value on a nil value"},
      C{"getter on another class",
        "local mt = getmetatable(T.Base.Make('b')) return mt.__index(T.Other.Make(), 'value')",
        {},
        "T.Base expected, got T.Other"},
      C{"destroyed, getter fails",
        "local b = T.Base.Make('b') b:Destroy() return b.checked",
        {},
        "attempt to index checked on a nil value"},
      C{"destroyed, getter succeeds",
        "local b = T.Base.Make('b') b.value = 4 b:Destroy() return b.value",
        {"4"}},
      C{"live, getter fails", "return T.Base.Make('b').broken", {}, "broken getter"},
  });
}

// Coord is a value type, so a member that changes it must store the result back in the script's
// object: Shift(3) on (1, 2) leaves q at 4. The value returned by T.Kinds.Value is separate, so
// setting d.q to 9 leaves c.q at 1. For operators the right operand is argument #2, as the message
// for adding 1 shows.
TEST_F(Members, ValueTypesWriteBack) {
  Run({
      C{"mutating member", "local c = T.Coord.New(1, 2) c:Shift(3) return c.q", {"4"}},
      C{"const member leaves it", "local c = T.Coord.New(1, 2) return c:Sum(), c.q", {"3", "1"}},
      C{"field set", "local c = T.Coord.New(1, 2) c.q = 7 return c.q, c.x", {"7", "70"}},
      C{"earlier copy unchanged",
        "local c = T.Coord.New(1, 2) local d = T.Kinds.Value(c) d.q = 9 return c.q, d.q",
        {"1", "9"}},
      C{"read-only property",
        "local c = T.Coord.New(1, 2) c.x = 1",
        {},
        "case:1: property 'x' of T.Coord is read-only"},
      C{"operators",
        "local a, b = T.Coord.New(1, 2), T.Coord.New(3, 4) return tostring(a + b), tostring(b - "
        "a), tostring(a * 3)",
        {"(4, 6)", "(2, 2)", "(3, 6)"}},
      C{"operator on a wrong operand",
        "return T.Coord.New(1, 2) + 1",
        {},
        "bad argument #2 to 'T.Coord.__add' (T.Coord expected, got number)"},
  });
}

// An engine object shows its name and class, a type with its own conversion uses that, and other
// classes show the class name. After Destroy the text is null, even though the Lua variable still
// holds the object.
TEST_F(Members, TextForms) {
  Run({
      C{"engine object", "return tostring(T.Base.Make('bob'))", {"bob (T.Base)"}},
      C{"own conversion", "return tostring(T.Coord.New(1, 2))", {"(1, 2)"}},
      C{"plain class", "return tostring(T.Over.New())", {"T.Over"}},
      C{"destroyed", "local b = T.Base.Make('b') b:Destroy() return tostring(b)", {"null"}},
  });
}

// Lua has no += operator, so a script reads the event as a token, adds or subtracts a handler, and
// assigns the result back. In the first case Fire(2) reaches one handler and n is 2; the second
// add makes the count 2, the removal takes off one, and Fire(3) brings n to 5. Assigning an
// untouched token changes nothing, while a bare function or nil is refused so that it cannot
// replace the other handlers.
TEST_F(Members, EventsAddAndRemoveThroughTokens) {
  Run({
      C{"add twice, remove once",
        "local e, n = T.Events.Make(), 0\n"
        "local function f(v) n = n + v end\n"
        "e.onClick = e.onClick + f\n"
        "e:Fire(2)\n"
        "e.onClick = e.onClick + f\n"
        "local c = e:Count()\n"
        "e.onClick = e.onClick - f\n"
        "e:Fire(3)\n"
        "return c, e:Count(), n",
        {"2", "1", "5"}},
      C{"wrapped delegate",
        "local e, n = T.Events.Make(), 0 local d = T.Callback(function(v) n = v end) e.onClick = "
        "e.onClick + d e:Fire(8) e.onClick = e.onClick - d return n, e:Count()",
        {"8", "0"}},
      C{"plain assignment",
        "local e = T.Events.Make() e.onClick = function() end",
        {},
        "The event 'T.Events.onClick' can only appear on the left hand side of += or -= when used "
        "outside of the type 'T.Events'",
        Trace::With},
      C{"nil assignment",
        "local e = T.Events.Make() e.onClick = nil",
        {},
        "The event 'T.Events.onClick' can only appear on the left hand side of += or -= when used "
        "outside of the type 'T.Events'",
        Trace::With},
      C{"another object",
        "local e = T.Events.Make() e.onClick = T.Base.Make('x')",
        {},
        "bad argument #2 to 'T.Events.onClick' (event token of T.Callback expected, got T.Base)"},
      C{"token without operation",
        "local e = T.Events.Make() e.onClick = e.onClick + function() end e.onClick = e.onClick "
        "return e:Count()",
        {"1"}},
      C{"getter gives a token",
        "return tostring(T.Events.Make().onClick)",
        {"event token: T.Callback"}},
  });
}

// Unlike an event, this field takes a function, a delegate or nil directly, and nil clears it so
// that Call runs nothing. Combined delegates all run: with v = 1, n becomes 1 + 10 = 11.
// Subtracting f from a delegate that holds it twice removes one entry, so a single call leaves n
// at 1.
TEST_F(Members, DelegateVariablesAreReplacedWhole) {
  Run({
      C{"function",
        "local e, n = T.Events.Make(), 0 e.callback = function(v) n = v end e:Call(4) return n, "
        "tostring(e.callback)",
        {"4", "T.Callback"}},
      C{"nil",
        "local e, n = T.Events.Make(), 0 e.callback = function(v) n = v end e.callback = nil "
        "e:Call(4) return n, e.callback",
        {"0", "nil"}},
      C{"combined",
        "local e, n = T.Events.Make(), 0 e.callback = T.Callback(function(v) n = n + v end) + "
        "function(v) n = n + 10 * v end e:Call(1) return n",
        {"11"}},
      C{"removed",
        "local e, n = T.Events.Make(), 0 local f = function(v) n = n + v end e.callback = "
        "T.Callback(f) + T.Callback(f) e.callback = e.callback - f e:Call(1) return n",
        {"1"}},
      C{"wrong type",
        "T.Events.Make().callback = T.Predicate(function() end)",
        {},
        "bad argument #2 to 'T.Events.callback' (T.Callback expected, got T.Predicate)"},
  });
}

// The number of arguments matters as well as their values: T.Callback(nil) is a no-op delegate,
// but T.Callback() is an error. In the same way, an explicit nil as second argument still counts
// as self, so the function receives (nil, 3) and got is "nil3". Delegates are equal when they wrap
// the same function, and two separate closures are not, even with the same body.
TEST_F(Members, DelegateConstructors) {
  Run({
      C{"nil gives the shared no-op",
        "return T.Callback(nil) == T.Callback(nil), tostring(T.Callback(nil))",
        {"true", "T.Callback"}},
      C{"same function, equal delegates",
        "local f = function() end return T.Callback(f) == T.Callback(f), T.Callback(f) == "
        "T.Callback(function() end)",
        {"true", "false"}},
      C{"self table first",
        "local t, got = {} local d = T.Callback(function(s, v) got = (s == t) and v end, t) "
        "T.Kinds.CallCallback(d, 3) return got",
        {"3"}},
      C{"explicit nil self",
        "local got local d = T.Callback(function(s, v) got = tostring(s) .. v end, nil) "
        "T.Kinds.CallCallback(d, 3) return got",
        {"nil3"}},
      C{"no argument",
        "return T.Callback()",
        {},
        "bad argument #1 to 'T.Callback' (function expected, got no value)"},
      C{"not a function",
        "return T.Callback(5)",
        {},
        "bad argument #1 to 'T.Callback' (function expected, got number)"},
      C{"not a table",
        "return T.Callback(function() end, 5)",
        {},
        "bad argument #2 to 'T.Callback' (table expected, got number)"},
      C{"in a class table",
        "local f = function() end return T.Events.Callback(f) == T.Callback(f)",
        {"true"}},
  });
}

}  // namespace
}  // namespace tl
