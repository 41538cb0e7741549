// Module tables, class declarations in any order, slots, preloads and counters.
#include <gtest/gtest.h>

#include "host/lua/ClassBuilder.h"
#include "host/lua/State.h"

namespace rt {
// Drives Registrar on fresh states and checks, mostly through Eval, what scripts can then reach.
// Root, Mid and Leaf form an inheritance chain, Wrong stands apart, and Lazy is a host object that
// is opened on demand. Modules are opened and closed in pairs, and a class is declared while its
// module is open.
struct Root {
  int F() const { return 1; }
};
struct Mid : Root {
  int G() const { return 2; }
};
struct Leaf : Mid {};
struct Wrong {};
class Lazy : public host::Object {
 public:
  Lazy() : host::Object("lazy") {}
  int H() const { return 3; }
};
}  // namespace rt

// Each line ties a type to its full script name and its base, with void for none.
// Class<rt::Root>("Root") inside module R has to add up to the R.Root given here.
HOST_LUA_CLASS(rt::Root, "R.Root", void)
HOST_LUA_CLASS(rt::Mid, "R.Mid", rt::Root)
HOST_LUA_CLASS(rt::Leaf, "R.Leaf", rt::Mid)
HOST_LUA_CLASS(rt::Wrong, "R.Wrong", void)
HOST_LUA_CLASS(rt::Lazy, "R.Lazy", host::Object)
HOST_LUA_TYPE_DEFINE(rt::Root)
HOST_LUA_TYPE_DEFINE(rt::Mid)
HOST_LUA_TYPE_DEFINE(rt::Leaf)
HOST_LUA_TYPE_DEFINE(rt::Wrong)
HOST_LUA_TYPE_DEFINE(rt::Lazy)

namespace {

using host::lua::Registrar;
using host::lua::RegistrationError;
using host::lua::State;

int One(lua_State* L) {
  lua_pushnumber(L, 1);
  return 1;
}

// Returns the expression's text, or "error: " and the message. Compile and run failures both leave
// a single message on the stack, so one pop balances either path.
std::string Eval(State& s, const std::string& expr) {
  lua_State* L = s.Lua();
  std::string code = "return tostring(" + expr + ")";
  if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
    std::string err = lua_tostring(L, -1);
    lua_pop(L, 1);
    return "error: " + err;
  }
  std::string v = lua_tostring(L, -1);
  lua_pop(L, 1);
  return v;
}

// Opening an existing table adds to it, so a = 1 survives beside the new f.
TEST(Registrar, ReopensTablesAndRefusesOtherValues) {
  State s;
  s.Run("existing = {a = 1} notatable = 5");
  lua_State* L = s.Lua();
  int top = lua_gettop(L);
  Registrar r(L);
  r.BeginModule("existing");
  r.Function("f", &One);
  r.BeginModule("inner");
  r.EndModule();
  r.EndModule();
  EXPECT_EQ(Eval(s, "existing.a"), "1");
  EXPECT_EQ(Eval(s, "existing.f()"), "1");
  EXPECT_EQ(Eval(s, "type(existing.inner)"), "table");
  EXPECT_THROW(r.BeginModule("notatable"), RegistrationError);
  // The refused module was never opened, so there is nothing to close.
  EXPECT_THROW(r.EndModule(), RegistrationError);
  EXPECT_EQ(lua_gettop(L), top);
}

// A bare luaL_newstate has no host State behind it.
TEST(Registrar, RefusesStatesMadeElsewhere) {
  lua_State* L = luaL_newstate();
  EXPECT_THROW(Registrar r(L), RegistrationError);
  lua_close(L);
}

TEST(Registrar, ClassNeedsAnOpenModuleAndItsOwnName) {
  State s;
  lua_State* L = s.Lua();
  Registrar r(L);
  // No module is open yet.
  EXPECT_THROW(r.Class<rt::Wrong>("Wrong").End(), RegistrationError);
  r.BeginModule("R");
  EXPECT_THROW(r.Class<rt::Wrong>("Other").End(), RegistrationError);
  // The refused attempt above must not have used up the class, or this would throw as a duplicate.
  r.Class<rt::Wrong>("Wrong").End();
  EXPECT_THROW(r.Class<rt::Wrong>("Wrong").End(), RegistrationError);
  r.EndModule();
  EXPECT_EQ(lua_gettop(L), 0);
}

// After the first block the chain is Leaf to Root; once Mid is declared it becomes Leaf, Mid, Root
// without Leaf being declared again.
TEST(Registrar, BasesLinkInAnyOrderAndSkipUnboundOnes) {
  State s;
  Registrar r(s.Lua());
  r.BeginModule("R");
  r.Class<rt::Leaf>("Leaf").End();
  r.Class<rt::Root>("Root").Fn<&rt::Root::F>("F").Ctor(host::lua::New<>).End();
  r.EndModule();
  lua_State* L = s.Lua();
  host::lua::Push(L, std::make_shared<rt::Leaf>());
  lua_setglobal(L, "leaf");
  EXPECT_EQ(Eval(s, "leaf:F()"), "1") << "Mid is not bound: Leaf reaches Root";
  // A nearer base declared later takes its place in the chain, caches included.
  r.BeginModule("R");
  r.Class<rt::Mid>("Mid").Fn<&rt::Mid::G>("G").End();
  r.EndModule();
  EXPECT_EQ(Eval(s, "leaf:G()"), "2");
  EXPECT_EQ(Eval(s, "leaf:F()"), "1");
}

// Declares Wrong, to be run under a slot named Leaf.
void RegisterLeafAsWrong(Registrar& r) {
  r.Class<rt::Wrong>("Wrong").End();
}
void RegisterWrong(Registrar& r) {
  r.Class<rt::Wrong>("Wrong").End();
}

// A slot with a null function still takes its line in the report, in call order, but defines
// nothing, so Pending stays nil.
TEST(Registrar, SlotsKeepTheirPlaceInTheReport) {
  State s;
  lua_State* L = s.Lua();
  Registrar r(L, true);
  r.BeginModule("");
  r.Slot("Pending", nullptr);
  r.PlatformSlot("engine thing", nullptr);
  r.DelegateSlot("PendingDelegate", nullptr);
  r.DelegateSlot("Built", &One);
  r.BeginModule("R");
  r.Slot("Wrong", &RegisterWrong);
  r.EndModule();
  r.BeginPreload();
  r.PreloadSlot("R.[lazy thing]", nullptr, nullptr);
  r.EndPreload();
  r.EndModule();
  EXPECT_EQ(lua_gettop(L), 0);
  const std::vector<std::string> lines = {
      "open (global)",          "class Pending", "class [engine thing]", "delegate PendingDelegate",
      "delegate Built",         "open R",        "class R.Wrong",        "close R",
      "preload R.[lazy thing]", "close (global)"};
  EXPECT_EQ(s.Report().lines, lines);
  const auto& c = s.Report().counters;
  // The global table and R are counted; the preload block is not a module.
  EXPECT_EQ(c.modulesOpened, 2);
  EXPECT_EQ(c.modulesClosed, 2);
  // Pending, the engine thing and Wrong are slots, but only Wrong has a function that declares a
  // class.
  EXPECT_EQ(c.classSlots, 3);
  EXPECT_EQ(c.classesDeclared, 1);
  EXPECT_EQ(c.delegateSlots, 2);
  EXPECT_EQ(c.delegatesRegistered, 1);
  EXPECT_EQ(c.preloadSlots, 1);
  EXPECT_EQ(c.preloadsRegistered, 0);
  EXPECT_EQ(Eval(s, "Pending"), "nil");
  EXPECT_EQ(Eval(s, "Built()"), "1");
}

TEST(Registrar, SlotMustDeclareItsOwnClass) {
  State s;
  Registrar r(s.Lua());
  r.BeginModule("R");
  EXPECT_THROW(r.Slot("Leaf", &RegisterLeafAsWrong), RegistrationError);
}

// Opens no module itself, so R must already be open when it is called.
void OpenLazy(Registrar& r) {
  r.Class<rt::Lazy>("Lazy").Fn<&rt::Lazy::H>("H").End();
}

// The Registrar is gone before the first demand, so the opener has to be given another one when it
// runs.
TEST(Registrar, PreloadOpensOnRequire) {
  State s;
  {
    Registrar r(s.Lua());
    r.BeginPreload();
    r.Preload("R.Lazy", &OpenLazy, host::lua::TypeOf<rt::Lazy>());
    r.EndPreload();
  }
  EXPECT_EQ(Eval(s, "R"), "nil") << "absent before first demand";
  // The require call has to run before R.Lazy is read, since R is nil until then.
  EXPECT_EQ(Eval(s, "require('R.Lazy') == R.Lazy"), "true");
  EXPECT_EQ(Eval(s, "type(R.Lazy.H)"), "function");
}

// No script asks for the class here. Pushing an object of the type passed to Preload is what opens
// it, so its methods work at once.
TEST(Registrar, PreloadOpensOnFirstPush) {
  State s;
  {
    Registrar r(s.Lua());
    r.Preload("R.Lazy", &OpenLazy, host::lua::TypeOf<rt::Lazy>());
  }
  lua_State* L = s.Lua();
  host::lua::Push(L, std::make_shared<rt::Lazy>());
  lua_setglobal(L, "lazy");
  EXPECT_EQ(Eval(s, "lazy:H()"), "3");
  EXPECT_EQ(Eval(s, "type(R.Lazy)"), "table");
  EXPECT_EQ(lua_gettop(L), 0);
}

}  // namespace
