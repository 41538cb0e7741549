// Script functions made into the system's delegate types and called back from C++.
#include "bindings/delegates/DelegateFactory.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <type_traits>

#include "bindings/delegates/EngineDelegateTypes.h"
#include "bindings/delegates/StdDelegateTypes.h"
#include "bindings/registry/LuaBinder.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/Errors.h"
#include "host/lua/State.h"
#include "host/object/GameObject.h"
#include "ui/DragItem.h"

namespace {

namespace sd = ScriptDelegates;
using host::lua::State;

// Turns Lua functions into C++ delegates, through the script constructors and through
// DelegateFactory, and calls them from C++ to check arguments, results and errors. The fixture
// binds a state and fills the factory before a test starts. The usual path is that Run leaves a
// delegate in a global, Global reads it as its C++ type, the test calls it, and Text reads back
// what the function left in Lua. Delegates of one type made from one function share a bridge, on
// which equality and removal rest. They depend on their Lua state and refuse to run once it is
// disposed.
struct UnlistedTag;
using Unlisted = host::lua::Delegate<UnlistedTag, void()>;

}  // namespace

// Gives the type a name and type information but no entry in the factory table, which the refusal
// test needs. The unnamed namespace is closed around these two macros and opened again after them.
HOST_LUA_DELEGATE(Unlisted, "Test.Unlisted")
HOST_LUA_TYPE_DEFINE(Unlisted)

namespace {

class DelegateFactoryTest : public ::testing::Test {
 protected:
  DelegateFactoryTest() {
    m_state.SetLogSink([](host::lua::LogLevel, const std::string&) {});
    LuaBinder::Bind(m_state.Lua());
    // Runs once per test in the same process, so filling the table again has to be harmless.
    DelegateFactory::Init();
  }
  lua_State* L() { return m_state.Lua(); }
  // A failing chunk leaves as a LuaError, which Error below relies on.
  void Run(const std::string& code) { m_state.Run(code); }
  // The global's value read as a delegate of D, as a class binding reads its argument.
  template <class D>
  D Global(const char* name) {
    // Read works on the top of the stack, so the value is popped only afterwards. A global that
    // was not set is nil and gives the shared empty delegate.
    lua_getglobal(L(), name);
    D d = host::lua::Arg<D>::Read(L(), -1);
    lua_pop(L(), 1);
    return d;
  }
  // Evaluates in Lua, so Text("n") runs "return tostring(n)". The results of loading and calling
  // are not looked at, so expr has to be a valid expression.
  std::string Text(const char* expr) {
    std::string code = std::string("return tostring(") + expr + ")";
    luaL_loadstring(L(), code.c_str());
    lua_pcall(L(), 0, 1, 0);
    std::string s = lua_tostring(L(), -1);
    lua_pop(L(), 1);
    return s;
  }
  // The message of a failing chunk, without its stack trace.
  std::string Error(const std::string& code) {
    try {
      Run(code);
    } catch (const host::lua::LuaError& e) {
      std::string msg = e.what();
      // Without a trace find gives npos, and substr then keeps the whole message.
      return msg.substr(0, msg.find("\nstack traceback:"));
    }
    // Matches none of the expected texts, so a chunk that succeeds by mistake fails the
    // comparison.
    return "(no error)";
  }
  State m_state;
};

// The system's own delegate types by script name, as scripts and the owning classes name them.
const char* const kOwnDelegates[] = {
    "KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate",
    "QuarnFramework.Resource.DecryptResourceCallback",
    "QuarnFramework.Resource.InitResourcesCompleteCallback",
    "QuarnFramework.Resource.CheckResourcesCompleteCallback",
    "QuarnFramework.Resource.UpdateResourcesCompleteCallback",
    "WorldMap.CubeCoord.process_t",
    "PScrollView.DelegateDate",
    "BattleCamera.Callback",
    "EventTriggerListener.PointerEventDelegate",
    "EventTriggerListener.BaseEventDelegate",
    "EventTriggerListener.AxisEventDelegate",
    "PointerClickListener.VoidDelegate",
    "DragItem.DelegateEndDrag",
    "DragItem.DelegateOnClick",
    "DragItem.DelegatePointerClick",
    "DragItem.DelegateUnHero",
    "DragItem.DelegatePointerDown",
    "DragItem.DelegateContinuedPointer",
    "DragItem.DragBack",
    "DragItemClickListener.DelegateEndDrag",
    "DragItemClickListener.DelegatePointerClick",
    "DragItemClickListener.DelegatePointerDown",
    "DragItemClickListener.DelegateContinuedPointer",
    "DragItemClickListener.DragBack",
    "DragItemClickListener.VoidDelegate",
    "SliderDrag.IPointerUpDelegata",
    "SliderDrag.IPoniteDownDelegate",
    "DragItemMove.DelegateEndDrag",
    "DragItemMove.DelegatePonterClick",
    "DragItemMove.DelegateStartDrag",
    "DragItemMove.DelegateRemove",
    "DragItemMove.movedelegate",
    "ScrollViewItemClickListener.DelegatePointerClick",
    "MoveItemClick.DelegateEndDrag",
    "MoveItemClick.DelegatePonterClick",
    "IRL.init_cb_t",
    "IRL.load_cb_t",
    "NoticeInfo.luacallback",
    "KVLScrollRect.callb",
    "KVLScrollRect.stopcb",
    "HTTP.http_cb_t",
    "ShowCard.luacallback",
};

// Every type the factory table knows, by script name.
std::map<std::string, const host::lua::TypeInfo*> FactoryTypes() {
  std::map<std::string, const host::lua::TypeInfo*> types;
// The lists of the factory are expanded with this local macro, so a type added to them appears
// here without further work. The map is keyed by name, so two entries with the same name would
// become one.
#define KVL_TEST_TYPE_(D, NAME) types[NAME] = &host::lua::TypeOf<D>();
  KVL_FACTORY_DELEGATES(KVL_TEST_TYPE_)
  KVL_STD_FACTORY_DELEGATES(KVL_TEST_TYPE_)
#undef KVL_TEST_TYPE_
  return types;
}

TEST_F(DelegateFactoryTest, EveryOwnTypeIsMadeFromItsScriptNameByConstructorAndFactory) {
  auto types = FactoryTypes();
  Run("f = function() end");
  lua_getglobal(L(), "f");
  host::lua::Function f = host::lua::Function::FromStack(L(), -1);
  lua_pop(L(), 1);
  for (const char* name : kOwnDelegates) {
    // One loop serves all the types, so the name has to be added to the failure messages.
    SCOPED_TRACE(name);
    auto it = types.find(name);
    // Ends the test at a missing name, because the iterator is dereferenced on the next line.
    ASSERT_NE(it, types.end()) << "not in the factory table";
    const host::lua::TypeInfo& t = *it->second;
    EXPECT_TRUE(DelegateFactory::IsRegistered(t));
    host::lua::DelegateList made = DelegateFactory::CreateDelegate(L(), t, f);
    ASSERT_TRUE(made);
    // The shared empty delegate is meant for nil; a real function must get one of its own.
    EXPECT_NE(made, t.Hooks().noop);
    // The script constructor of that name makes a delegate the type's own test accepts.
    std::string code = std::string("return ") + name + "(f)";
    // Stops the test if the chunk does not load, so that the checks below do not take an error
    // message for the delegate.
    ASSERT_EQ(luaL_loadstring(L(), code.c_str()), 0);
    ASSERT_EQ(lua_pcall(L(), 0, 1, 0), 0) << lua_tostring(L(), -1);
    EXPECT_FALSE(lua_isnil(L(), -1));
    EXPECT_TRUE(t.Hooks().test(L(), -1, t));
    EXPECT_TRUE(host::lua::SameDelegate(host::lua::ReadDelegate(L(), -1, t), made))
        << "one function, one bridge";
    lua_pop(L(), 1);
  }
}

// The standard module's constructors, each under its type's own script name.
TEST_F(DelegateFactoryTest, EveryStandardTypeIsMadeFromItsScriptNameByConstructorAndFactory) {
  Run("f = function() end");
  lua_getglobal(L(), "f");
  host::lua::Function f = host::lua::Function::FromStack(L(), -1);
  lua_pop(L(), 1);
  size_t n = 0;
  for (const auto& [name, type] : FactoryTypes()) {
    // The map holds both lists. A search at position 0 alone tests for the prefix, which leaves
    // the standard types.
    if (name.rfind("HostStd.", 0) != 0) continue;
    SCOPED_TRACE(name);
    ++n;
    const host::lua::TypeInfo& t = *type;
    // The name in the macro list and the one in the type's own information must agree, as the
    // constructor below is looked up by the first.
    EXPECT_EQ(t.Name(), name);
    host::lua::DelegateList made = DelegateFactory::CreateDelegate(L(), t, f);
    ASSERT_TRUE(made);
    std::string code = "return " + name + "(f)";
    ASSERT_EQ(luaL_loadstring(L(), code.c_str()), 0);
    ASSERT_EQ(lua_pcall(L(), 0, 1, 0), 0) << lua_tostring(L(), -1);
    EXPECT_TRUE(t.Hooks().test(L(), -1, t));
    EXPECT_TRUE(host::lua::SameDelegate(host::lua::ReadDelegate(L(), -1, t), made));
    lua_pop(L(), 1);
  }
  // Without this count a filter that matched nothing would let the loop pass unnoticed. It has to
  // change with the list of standard types.
  EXPECT_EQ(n, 40u);
}

TEST_F(DelegateFactoryTest, EngineCallbacksOfTheUiTransformAndInputField) {
  // The character travels as its code. 'c' is 99, inside 97 to 122, and becomes 67, 'C'. For '1'
  // the text length decides: with "ab" and position 5, 2 < 5 gives 0; with position 1, the
  // character is returned unchanged.
  Run(R"(
    seen = nil
    driven = HostEngine.RectTransform.ReapplyDrivenProperties(function(rt) seen = rt.name end)
    upper = HostEngine.UI.InputField.OnValidateInput(function(text, at, c)
      if c >= 97 and c <= 122 then return c - 32 end
      return #text < at and 0 or c
    end))");
  auto go = host::GameObject::Create("Panel");
  auto rt = go->AddComponent<host::RectTransform>();
  // The transform reaches Lua as an object whose name is that of its game object.
  Global<EngineDelegates::DrivenPropertiesCallback>("driven")(rt);
  EXPECT_EQ(Text("seen"), "Panel");
  auto v = Global<EngineDelegates::InputValidation>("upper");
  EXPECT_EQ(v("ab", 2, 'c'), 'C');
  EXPECT_EQ(v("ab", 5, '1'), 0);
  EXPECT_EQ(v("ab", 1, '1'), '1');
  EXPECT_EQ(Global<EngineDelegates::InputValidation>("nothing")("x", 0, 'y'), 0)
      << "nil is the shared empty delegate, which takes nothing";
  host::Object::DestroyImmediate(go);
}

TEST_F(DelegateFactoryTest, EveryStateRefillsTheSameTable) {
  size_t first = DelegateFactory::Count();
  // At least, not equal: the table holds the standard types besides the listed ones.
  EXPECT_GE(first, std::size(kOwnDelegates));
  State second;
  second.SetLogSink([](host::lua::LogLevel, const std::string&) {});
  LuaBinder::Bind(second.Lua());
  // The second fill happens while the first state is still alive. It must neither throw nor add
  // entries twice.
  EXPECT_NO_THROW(DelegateFactory::Init());
  EXPECT_EQ(DelegateFactory::Count(), first);
}

TEST_F(DelegateFactoryTest, OneFunctionGivesEqualDelegatesOnOneBridge) {
  Run("n = 0; f = function(uwr) n = n + 1 end; a = HTTP.http_cb_t(f); b = HTTP.http_cb_t(f)");
  EXPECT_EQ(Text("a == b"), "true");
  auto a = Global<HTTP::http_cb_t>("a");
  auto b = Global<HTTP::http_cb_t>("b");
  // The target is the bridge behind an entry. Equal targets show that the constructor, called
  // twice with f, made one bridge and not two.
  EXPECT_EQ(a.List()->entries[0].target, b.List()->entries[0].target);
  // The function ignores its argument, so a null request will do. Each call still counts, which
  // gives n = 2.
  a(nullptr);
  b(nullptr);
  EXPECT_EQ(Text("n"), "2");
}

TEST_F(DelegateFactoryTest, NilGivesTheSharedNoopAndNoArgumentIsAnError) {
  // An explicit nil is a valid argument and gives the shared empty delegate, the same one both
  // times. Leaving the argument out is an error, checked below.
  Run("x = NoticeInfo.luacallback(nil); y = NoticeInfo.luacallback(nil)");
  auto x = Global<NoticeInfo::luacallback>("x");
  EXPECT_EQ(x.List(), NoticeInfo::luacallback::Noop().List());
  EXPECT_EQ(Global<NoticeInfo::luacallback>("y").List(), x.List());
  x();  // does nothing
  EXPECT_NE(Error("NoticeInfo.luacallback()").find("function expected, got no value"),
            std::string::npos);
}

TEST_F(DelegateFactoryTest, NoopResultsAreTheZeroValues) {
  EXPECT_FALSE(ScriptDelegates::DecryptResourceCallback::Noop()("n", "v", 0, 0, 0, false, {}));
}

TEST_F(DelegateFactoryTest, SelfTableComesFirstAndAnExplicitNilSelfStaysNil) {
  // got holds two tests of self and then the arguments, so got[3] is the first and got[8] the
  // sixth. A nil given as second argument still counts as a self: the function receives nil first
  // and got[3] stays 1. Without a second argument, as in plain, the values start at the first
  // parameter.
  Run(R"(
    t = {}
    f = function(self, ...) got = {self == t, self == nil, ...} end
    withSelf = DragItem.DelegateEndDrag(f, t)
    nilSelf = DragItem.DelegateEndDrag(f, nil)
    plain = DragItem.DelegateUnHero(function(a, b) got = {a, b} end))");
  Global<DragItem::DelegateEndDrag>("withSelf")(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(Text("table.concat({tostring(got[1]), tostring(got[2]), got[3], got[8]}, ',')"),
            "true,false,1,6");
  Global<DragItem::DelegateEndDrag>("nilSelf")(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(Text("tostring(got[2]) .. ',' .. got[3]"), "true,1");
  Global<DragItem::DelegateUnHero>("plain")(3, 5);
  EXPECT_EQ(Text("got[1] .. ',' .. got[2]"), "3,5");
}

TEST_F(DelegateFactoryTest, WrongArgumentsNameTheExpectedKind) {
  struct Row {
    const char* code;
    const char* expected;
  };
  // The second argument would become self and has to be a table. In the first place a table does
  // not pass for a function.
  const Row rows[] = {
      {"HTTP.http_cb_t(5)", "function expected, got number"},
      {"HTTP.http_cb_t(function() end, 5)", "table expected, got number"},
      {"DragItem.DelegateOnClick({})", "function expected, got table"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_NE(Error(r.code).find(r.expected), std::string::npos) << Error(r.code);
  }
}

TEST_F(DelegateFactoryTest, ResourceConstructorsLiveInAModuleWithoutClass) {
  EXPECT_EQ(Text("type(QuarnFramework.Resource.DecryptResourceCallback)"), "function");
  // A nil metatable marks the module as a plain table that holds constructors.
  EXPECT_EQ(Text("getmetatable(QuarnFramework.Resource)"), "nil");
}

TEST_F(DelegateFactoryTest, DecryptResultIsReadAsBytes) {
  using D = ScriptDelegates::DecryptResourceCallback;
  // Each function returns a different kind of result: a text with a zero byte, nil, two values of
  // which the first counts, the seventh argument, which is the byte array, and a number, which
  // cannot be read as bytes.
  Run(R"(
    zeros = QuarnFramework.Resource.DecryptResourceCallback(function() return "a\0b" end)
    none = QuarnFramework.Resource.DecryptResourceCallback(function() return nil end)
    two = QuarnFramework.Resource.DecryptResourceCallback(function() return "x", "y" end)
    echo = QuarnFramework.Resource.DecryptResourceCallback(function(...) return select(7, ...) end)
    bad = QuarnFramework.Resource.DecryptResourceCallback(function() return 5 end))");
  host::lua::Bytes r = Global<D>("zeros")("n", "v", 1, 2, 3, true, {});
  ASSERT_TRUE(r);
  // The length 3 is given because a string built from the literal alone would end at the zero
  // byte.
  EXPECT_EQ(std::string(r->begin(), r->end()), std::string("a\0b", 3));
  EXPECT_FALSE(Global<D>("none")("n", "v", 1, 2, 3, true, {}));
  r = Global<D>("two")("n", "v", 1, 2, 3, true, {});
  EXPECT_EQ(std::string(r->begin(), r->end()), "x");
  auto in = host::lua::Bytes::Of({1, 2, 3});
  EXPECT_EQ(Global<D>("echo")("n", "v", 1, 2, 3, true, in).Data(), in.Data())
      << "an array object comes back as the same array";
  int top = lua_gettop(L());
  EXPECT_THROW(Global<D>("bad")("n", "v", 1, 2, 3, true, {}), host::lua::ScriptError);
  // The function itself succeeds and its result is what gets refused, so that result must also be
  // gone from the stack.
  EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(DelegateFactoryTest, TypeTestTakesNilAndItsOwnDelegatesOnly) {
  const host::lua::TypeInfo& t = host::lua::TypeOf<HTTP::http_cb_t>();
  Run("own = HTTP.http_cb_t(function() end); other = IRL.init_cb_t(function() end)");
  struct Row {
    const char* expr;
    bool passes;
  };
  // A bare function fails here although the constructor takes one, because the test accepts
  // finished delegates. A delegate of another type fails as well.
  const Row rows[] = {{"nil", true}, {"own", true}, {"function() end", false},
                      {"5", false},  {"{}", false}, {"other", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.expr);
    std::string code = std::string("return ") + r.expr;
    luaL_loadstring(L(), code.c_str());
    lua_pcall(L(), 0, 1, 0);
    EXPECT_EQ(t.Hooks().test(L(), -1, t), r.passes);
    lua_pop(L(), 1);
  }
}

TEST_F(DelegateFactoryTest, ScriptErrorReachesTheInvokerWithTheStackRestored) {
  Run(R"(
    calls = 0
    d = DragItemMove.movedelegate(function(name)
      calls = calls + 1
      if name == "boom" then error("bad move " .. name) end
    end))");
  auto d = Global<DragItemMove::movedelegate>("d");
  int top = lua_gettop(L());
  try {
    d("boom");
    FAIL() << "no error";
  } catch (const host::lua::LuaError& e) {
    EXPECT_NE(std::string(e.what()).find("bad move boom"), std::string::npos);
  }
  // An error that passes through the bridge must not leave values behind, or repeated failures
  // would fill the stack.
  EXPECT_EQ(lua_gettop(L()), top);
  // The same delegate still works after a failure. The counter is raised before the error, so both
  // calls count and the result is 2.
  d("fine");
  EXPECT_EQ(Text("calls"), "2");
}

TEST_F(DelegateFactoryTest, CreateDelegateRefusesATypeOutsideTheTable) {
  lua_pushnil(L());
  // A nil on the stack gives an empty function, used for both calls below. The unlisted type is
  // refused even for it, while a listed type answers with its empty delegate.
  host::lua::Function none = host::lua::Function::FromStack(L(), -1);
  lua_pop(L(), 1);
  try {
    DelegateFactory::CreateDelegate(L(), host::lua::TypeOf<Unlisted>(), none);
    FAIL() << "created";
  } catch (const host::lua::ScriptError& e) {
    EXPECT_STREQ(e.what(), "Delegate Test.Unlisted not register");
  }
  auto made = DelegateFactory::CreateDelegate(L(), host::lua::TypeOf<IRL::init_cb_t>(), none);
  EXPECT_EQ(made, IRL::init_cb_t::Noop().List());
}

TEST_F(DelegateFactoryTest, RemoveTakesOneMemberAndTheBridgeServesTheOther) {
  using D = HTTP::http_cb_t;
  Run("n = 0; f = function() n = n + 1 end; a = HTTP.http_cb_t(f); b = HTTP.http_cb_t(f)");
  lua_getglobal(L(), "f");
  host::lua::Function f = host::lua::Function::FromStack(L(), -1);
  lua_pop(L(), 1);
  D a = Global<D>("a");
  // Both entries go through one bridge, so this list names the same target twice.
  D twice = a + Global<D>("b");
  // Removing by function takes out one entry, not both, and must leave the shared bridge working
  // for the one that remains.
  D once = DelegateFactory::RemoveDelegate(twice, f);
  ASSERT_EQ(once.List()->entries.size(), 1u);
  once(nullptr);
  EXPECT_EQ(Text("n"), "1") << "the other subscription still runs after a removal";
  // A delegate can be named in place of the function. With the last entry gone, the result tests
  // as false.
  EXPECT_FALSE(DelegateFactory::RemoveDelegate(once, a));
  // Made from a C++ callable, so no Lua function stands behind it. Taking it out of the two
  // entries leaves the scripted one.
  D other = D::FromCallable([](const host::WebRequestPtr&) {});
  EXPECT_EQ(DelegateFactory::RemoveDelegate(once + other, other).List()->entries.size(), 1u);
}

TEST_F(DelegateFactoryTest, DelegateOfADisposedStateRefusesToRun) {
  Run("ran = false; d = NoticeInfo.luacallback(function() ran = true end)");
  auto d = Global<NoticeInfo::luacallback>("d");
  // The delegate outlives its state here. Calling it has to end in an exception and must not reach
  // into the closed state.
  m_state.Dispose();
  EXPECT_THROW(d(), host::lua::ScriptError);
}

TEST_F(DelegateFactoryTest, SceneObjectsArriveAsHandlesAndDestroyedOnesAsNil) {
  Run(R"(
    seen = {}
    d = DragItem.DelegateOnClick(function(go) seen[#seen + 1] = tostring(go ~= nil) end)
    down = DragItem.DelegatePointerDown(function(go, v) v.x = 99; seenX = v.x end))");
  auto go = host::GameObject::Create("Item");
  auto d = Global<DragItem::DelegateOnClick>("d");
  d(go);
  // go still holds its pointer, so the next call passes a non-null pointer to a destroyed object.
  // Lua has to see nil for it, just as for the null pointer after it.
  host::Object::DestroyImmediate(go);
  d(go);
  d(nullptr);
  EXPECT_EQ(Text("table.concat(seen, ',')"), "true,false,false");
  host::Vector3 v{1, 2, 3};
  Global<DragItem::DelegatePointerDown>("down")(nullptr, v);
  EXPECT_EQ(Text("seenX"), "99");
  EXPECT_EQ(v.x, 1) << "the function changed its own copy";
}

TEST_F(DelegateFactoryTest, AScriptDelegateIsTheWidgetsOwnMemberType) {
  // Checked at compile time: the member has exactly the type that Global returns below, so a
  // script's delegate is stored without an adapter.
  static_assert(std::is_same_v<decltype(DragItem::dragback), DragItem::DragBack>);
  Run(R"(
    backs = 0
    back = DragItem.DragBack(function(go) backs = backs + 1; seen = tostring(go ~= nil) end))");
  auto go = host::GameObject::Create("Slot");
  auto item = go->AddComponent<DragItem>();
  item->dragback = Global<DragItem::DragBack>("back");
  item->OnBeginDrag(nullptr);  // a drag begins: the widget reports it through its member
  EXPECT_EQ(Text("backs"), "1");
  EXPECT_EQ(Text("seen"), "true");
  host::Object::DestroyImmediate(go);
}

}  // namespace
