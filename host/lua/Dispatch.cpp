// Form selection by count and type tests; the "invalid arguments" texts carry the stack trace.
#include "host/lua/Dispatch.h"

namespace host::lua {

// Picks the form of a bound call that runs for the arguments on the Lua stack. MakeForm turns a
// shape into an entry with resolved type keys, and OverloadDesc::Build sorts the entries into
// groups by arity. OverloadHandler relies on those groups, so Build must run once forms is filled
// and before the first call.
void detail::ThrowNoOverload(int given) {
  throw ScriptError(text::NoOverload(given));
}

void detail::ThrowNullObject(lua_State* L) {
  throw ScriptError(text::NullObject(DescOf(L).qualified));
}

void detail::ThrowNilObject(int position, const TypeInfo& type) {
  throw ArgError(position, type.Name(), "nil");
}

// Calls the key functions now, so that Build can compare types by TypeInfo address.
FormEntry MakeForm(const FormShape& shape) {
  FormEntry e{shape.arity, shape.variadic, shape.test,    shape.invoke,
              {},          shape.result(), shape.instance};
  e.keys.reserve(shape.keyCount);
  for (size_t i = 0; i < shape.keyCount; ++i) e.keys.push_back(&shape.keys[i]());
  return e;
}

// Clears earlier results, so it can run again after forms changes. Groups hold indices into forms,
// not pointers.
void OverloadDesc::Build() {
  groups.clear();
  variadic = -1;
  for (size_t i = 0; i < forms.size(); ++i) {
    if (forms[i].variadic) {
      if (variadic < 0) variadic = static_cast<int>(i);
      continue;
    }
    Group* g = nullptr;
    for (Group& existing : groups)
      if (existing.arity == forms[i].arity) g = &existing;
    if (!g) {
      groups.push_back(Group{forms[i].arity, 1, {}});
      g = &groups.back();
    }
    g->forms.push_back(i);
  }
  for (Group& g : groups) {
    g.firstDiff = g.arity + 1;  // identical forms: the first one listed wins
    // Finds the leftmost position where a form's type differs from the first form's: (A, B) and
    // (A, C) give firstDiff 2.
    for (int pos = 1; pos <= g.arity && g.firstDiff > g.arity; ++pos) {
      const TypeInfo* first = forms[g.forms[0]].keys[pos - 1];
      for (size_t k = 1; k < g.forms.size(); ++k) {
        if (forms[g.forms[k]].keys[pos - 1] != first) {
          g.firstDiff = pos;
          break;
        }
      }
    }
  }
}

int OverloadHandler(lua_State* L) {
  return Handle(L, [L] {
    const auto& d = static_cast<const OverloadDesc&>(DescOf(L));
    int n = lua_gettop(L);
    for (const OverloadDesc::Group& g : d.groups) {
      if (g.arity != n) continue;
      if (g.forms.size() == 1) return d.forms[g.forms[0]].invoke(L);
      for (size_t i : g.forms)
        if (d.forms[i].test(L, g.firstDiff)) return d.forms[i].invoke(L);
      // Build makes one group per arity, so no later group can match; a variadic form is the
      // remaining choice.
      break;
    }
    // A variadic form takes any count; missing leading arguments fail in their reads.
    if (d.variadic >= 0) return d.forms[d.variadic].invoke(L);
    throw ScriptError(text::InvalidArguments(d.path, d.name), true);
  });
}

// Chooses by count alone: the first listed form with that arity runs, without its test.
int CtorHandler(lua_State* L) {
  return Handle(L, [L] {
    const auto& d = static_cast<const CtorDesc&>(DescOf(L));
    int n = lua_gettop(L);
    for (const FormEntry& f : d.forms)
      if (f.arity == n) return f.invoke(L);
    // Reached with n == 0 only when no listed form has arity 0, so such a form takes precedence
    // over zero.
    if (n == 0 && d.zero) return d.zero(L);
    throw ScriptError(text::InvalidCtor(d.path), true);
  });
}

}  // namespace host::lua
