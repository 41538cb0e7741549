// Every bound member of every class, from what the registration recorded, called with bad
// input: wrong argument counts, nil and wrong-kind objects, nil receivers of variables, and
// delegate constructors given a non-function. Each must raise the runtime's text, leave the
// stack as it was and never reach the member.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bindings/delegates/DelegateFactory.h"
#include "bindings/registry/LuaBinder.h"
#include "host/lua/Errors.h"
#include "host/lua/State.h"
#include "host/lua/StateData.h"
#include "host/lua/Surface.h"
#include "host/lua/TypeInfo.h"

namespace {

using host::lua::StateData;
using host::lua::SurfaceEntry;
using host::lua::SurfaceForm;
using Kind = SurfaceEntry::Kind;
namespace text = host::lua::text;

class BadInput : public ::testing::Test {
 protected:
  BadInput() {
    m_state.SetLogSink([](host::lua::LogLevel, const std::string&) {});
    LuaBinder::Bind(L());
    DelegateFactory::Init();
    m_entries = host::lua::SurfaceOf(L());
  }
  lua_State* L() { return m_state.Lua(); }

  // Pushes the class table's (or module's) member `name` of `path`.
  void PushMember(const std::string& path, const std::string& name) {
    lua_pushvalue(L(), LUA_GLOBALSINDEX);
    size_t start = 0;
    while (start < path.size()) {
      size_t dot = path.find('.', start);
      if (dot == std::string::npos) dot = path.size();
      lua_getfield(L(), -1, path.substr(start, dot - start).c_str());
      lua_remove(L(), -2);
      start = dot + 1;
    }
    lua_getfield(L(), -1, name.c_str());
    lua_remove(L(), -2);
  }

  // Calls path.name with the values that `args` pushes; the error text, or "(no error)".
  template <class Args>
  std::string Call(const std::string& path, const std::string& name, int count, Args args) {
    int top = lua_gettop(L());
    PushMember(path, name);
    EXPECT_EQ(lua_type(L(), -1), LUA_TFUNCTION) << path << "." << name;
    for (int i = 1; i <= count; ++i) args(i);
    std::string out = "(no error)";
    if (lua_pcall(L(), count, 0, 0) != 0) {
      const char* m = lua_tostring(L(), -1);
      out = m ? m : "(not a text)";
      lua_pop(L(), 1);
    }
    EXPECT_EQ(lua_gettop(L()), top) << path << "." << name << ": the stack is unbalanced";
    return out;
  }

  static bool Contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
  }
  static std::set<int> Counts(const std::vector<SurfaceForm>& forms) {
    std::set<int> c;
    for (const SurfaceForm& f : forms) c.insert(static_cast<int>(f.params.size()));
    return c;
  }
  static bool Variadic(const std::vector<SurfaceForm>& forms) {
    for (const SurfaceForm& f : forms)
      if (f.variadic) return true;
    return false;
  }
  // Counts no form takes: one past the largest, and the gaps below it.
  static std::vector<int> WrongCounts(const std::set<int>& counts) {
    std::vector<int> wrong;
    for (int n = 0; n <= *counts.rbegin() + 1; ++n)
      if (!counts.count(n)) wrong.push_back(n);
    return wrong;
  }

  host::lua::State m_state;
  std::vector<SurfaceEntry> m_entries;
};

TEST_F(BadInput, EveryFunctionAndConstructorRefusesAWrongCount) {
  int checked = 0;
  for (const SurfaceEntry& e : m_entries) {
    if (e.kind != Kind::Function && e.kind != Kind::Ctor) continue;
    // Variable-length members take any count by design.
    if (e.forms.empty() || Variadic(e.forms)) continue;
    bool single = e.kind == Kind::Function && e.forms.size() == 1;
    for (int n : WrongCounts(Counts(e.forms))) {
      std::string err = Call(e.path, e.name, n, [this](int) { lua_pushnumber(L(), 0); });
      std::string want = e.kind == Kind::Ctor ? text::InvalidCtor(e.path)
                         : single             ? text::NoOverload(n)
                                              : text::InvalidArguments(e.path, e.name);
      EXPECT_EQ(err.rfind(want, 0), 0u) << e.path << "." << e.name << " with " << n << ": " << err;
      ++checked;
    }
  }
  EXPECT_GT(checked, 500);
}

TEST_F(BadInput, InstanceFunctionsRefuseANilOrForeignReceiver) {
  int checked = 0;
  for (const SurfaceEntry& e : m_entries) {
    if (e.kind != Kind::Function || e.forms.empty() || Variadic(e.forms)) continue;
    // Forms of one count are all instance forms or none (a static overload beside an instance
    // one would take the receiver for an argument).
    for (int n : Counts(e.forms)) {
      bool allInstance = true;
      for (const SurfaceForm& f : e.forms)
        if (static_cast<int>(f.params.size()) == n) allInstance = allInstance && f.instance;
      if (!allInstance || n == 0) continue;
      std::string nil = Call(e.path, e.name, n, [this](int) { lua_pushnil(L()); });
      EXPECT_TRUE(Contains(nil, text::NullObject(e.path + "." + e.name)) ||
                  Contains(nil, "bad argument #1") ||
                  Contains(nil, text::InvalidArguments(e.path, e.name)))
          << e.path << "." << e.name << ": " << nil;
      std::string foreign = Call(e.path, e.name, n, [this](int) { lua_newtable(L()); });
      EXPECT_TRUE(Contains(foreign, "bad argument #1") ||
                  Contains(foreign, text::InvalidArguments(e.path, e.name)))
          << e.path << "." << e.name << ": " << foreign;
      checked += 2;
    }
  }
  EXPECT_GT(checked, 500);
}

TEST_F(BadInput, StaticFunctionsRefuseArgumentsOfTheWrongKind) {
  // A table is the wrong kind for every parameter but tables and values of any kind.
  auto takesTables = [](const SurfaceForm& f) {
    for (const host::lua::TypeInfo* t : f.params)
      if (!t || t->Name() == "table" || t->Name() == "any") return true;
    return false;
  };
  // Members whose parameters legitimately take a script table.
  const std::set<std::string> takeTables = {
      "InterCmdCtrl.mGetGroundinfo",  // its list of records is read from a table
  };
  int checked = 0;
  for (const SurfaceEntry& e : m_entries) {
    if (e.kind != Kind::Function || e.forms.empty() || Variadic(e.forms)) continue;
    if (takeTables.count(e.path + "." + e.name)) continue;
    for (int n : Counts(e.forms)) {
      bool candidate = n > 0;
      for (const SurfaceForm& f : e.forms)
        if (static_cast<int>(f.params.size()) == n)
          candidate = candidate && !f.instance && !takesTables(f);
      if (!candidate) continue;
      std::string err = Call(e.path, e.name, n, [this](int) { lua_newtable(L()); });
      EXPECT_TRUE((Contains(err, "bad argument #") && Contains(err, "got table")) ||
                  Contains(err, text::InvalidArguments(e.path, e.name)))
          << e.path << "." << e.name << ": " << err;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
}

TEST_F(BadInput, VariablesOnANilReceiverNameTheVariable) {
  StateData& sd = StateData::Of(L());
  int checked = 0;
  for (const host::lua::ClassRecord& rec : sd.Records()) {
    for (int ref : {rec.get, rec.set}) {
      host::lua::PushRef(L(), ref);
      int table = lua_gettop(L());
      lua_pushnil(L());
      while (lua_next(L(), table) != 0) {
        std::string name = lua_tostring(L(), -2);
        int top = lua_gettop(L());
        lua_pushnil(L());
        lua_pushnumber(L(), 1);
        ASSERT_NE(lua_pcall(L(), 2, 0, 0), 0) << rec.path << "." << name;
        std::string err = lua_tostring(L(), -1);
        EXPECT_EQ(err.rfind(text::NilIndex(name), 0), 0u) << rec.path << "." << name << ": " << err;
        lua_settop(L(), top - 1);
        ++checked;
      }
      lua_settop(L(), table - 1);
    }
  }
  EXPECT_GT(checked, 300);
}

TEST_F(BadInput, DelegateConstructorsTakeOnlyFunctionsAndTables) {
  int checked = 0;
  for (const SurfaceEntry& e : m_entries) {
    if (e.kind != Kind::Delegate) continue;
    std::string one = Call(e.path, e.name, 1, [this](int) { lua_pushnumber(L(), 5); });
    EXPECT_TRUE(Contains(one, "function expected, got number")) << e.path << "." << e.name << one;
    std::string two = Call(e.path, e.name, 2, [this](int i) {
      if (i == 1) {
        lua_pushnil(L());
      } else {
        lua_pushboolean(L(), 1);
      }
    });
    EXPECT_TRUE(Contains(two, "table expected, got boolean")) << e.path << "." << e.name << two;
    EXPECT_EQ(Call(e.path, e.name, 1, [this](int) { lua_pushnil(L()); }), "(no error)");
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

}  // namespace
