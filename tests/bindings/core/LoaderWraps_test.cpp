// The abstract loader and the load scope as scripts reach them, over a recording loader.
#include <string>
#include <vector>

#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

// Replaces the real loader with one that writes each call down as a line of text, so a test can
// see which C++ overload a Lua call reached and with which converted arguments. The script gets
// the loader and a scope under their abstract types. Callbacks passed by the script are stored,
// not run, and the test fires them later from C++. Request objects carry no assets; they only have
// to travel from load_asset through Lua and back.
class Request : public IRL::AssetRequest {
 public:
  host::ObjectPtr asset() override { return nullptr; }
  std::vector<host::ObjectPtr> allAssets() override { return {}; }
};

// Records each call as one line.
class RecordingLoader : public IRL {
 public:
  std::vector<std::string> calls;
  init_cb_t init;
  load_cb_t load;
  void start(init_cb_t cb) override {
    // The callback is tested before the next line moves it away; afterwards cb could no longer
    // tell whether one was given.
    calls.push_back(cb ? "start(cb)" : "start()");
    init = std::move(cb);
  }
  void stop() override { calls.push_back("stop"); }
  ARPtr load_asset(const std::string& name, const AssetType& T) override {
    // T is joined on as text, which makes the type chosen for an omitted or nil argument visible
    // in the record.
    calls.push_back("load_asset " + name + " " + T);
    return std::make_shared<Request>();
  }
  void load_asset_async(const std::string& name, const AssetType& T, load_cb_t cb,
                        int32_t ud) override {
    calls.push_back("async " + name + " " + T + " " + std::to_string(ud));
    // Kept for the test to call once the script chunk has finished.
    load = std::move(cb);
  }
  void unload_asset(const std::string& name) override { calls.push_back("unload name " + name); }
  void unload_asset(const ARPtr&) override { calls.push_back("unload request"); }
  void unload_asset(const host::ObjectPtr&) override { calls.push_back("unload object"); }
  bool load_scene(const std::string& name, host::LoadSceneMode mode) override {
    calls.push_back("scene " + name + " " + std::to_string(static_cast<int>(mode)));
    return true;
  }
  void update() override { calls.push_back("update"); }
};

class Scope : public IRE {
 public:
  int loads = 0;
  // Adds 1 for a real request and 0 for a null one, so the total proves that a request came
  // through intact.
  void load(const IRL::ARPtr& ar) override { loads += ar != nullptr; }
};

class LoaderWrapsTest : public kvltest::BoundLua<> {
 protected:
  // Both objects are pushed as their abstract bases, so the script sees just the members bound for
  // those, while this fixture keeps the concrete pointers for inspection.
  LoaderWrapsTest() {
    host::lua::Arg<std::shared_ptr<IRL>>::Push(L(), m_loader);
    lua_setglobal(L(), "loader");
    host::lua::Arg<std::shared_ptr<IRE>>::Push(L(), m_scope);
    lua_setglobal(L(), "scope");
  }
  std::shared_ptr<RecordingLoader> m_loader = std::make_shared<RecordingLoader>();
  std::shared_ptr<Scope> m_scope = std::make_shared<Scope>();
};

TEST_F(LoaderWrapsTest, CallsReachTheLoaderWithTheirForms) {
  Run(R"(
    loader:start(function() started = true end)
    local ar = loader:load_asset("hero", typeof(NoticeInfo))
    loader:load_asset("plain")
    loader:load_asset_async("icon", nil, function(obj, name, ud) got = name .. ud end, 7.9)
    loader:unload_asset("hero")
    loader:unload_asset(ar)
    loader:unload_asset(nil)
    scope:load(ar)
    loader:update()
    loader:stop())");
  std::vector<std::string> want = {"start(cb)",
                                   "load_asset hero NoticeInfo",
                                   "load_asset plain Object",
                                   "async icon Object 7",
                                   "unload name hero",
                                   "unload request",
                                   "unload name ",
                                   "update",
                                   "stop"};
  EXPECT_EQ(m_loader->calls, want);
  EXPECT_EQ(m_scope->loads, 1);
  // Both callbacks are called after the chunk has returned, so the Lua functions must stay
  // referenced until then. The second joins its name and user value into "icon7".
  m_loader->init();
  m_loader->load(nullptr, "icon", 7);
  EXPECT_EQ(Eval("return started, got"), "true,icon7");
}

// A colon call counts the loader, so update(1) has 2 arguments, while the dot call stop() has
// none. Methods with several forms name themselves in the error instead of giving the count.
TEST_F(LoaderWrapsTest, WrongFormsGiveTheFixedTexts) {
  Errors({
      {"loader:load_asset('a', nil, 1)", "invalid arguments to method: IRL.load_asset"},
      {"loader:unload_asset({})", "invalid arguments to method: IRL.unload_asset"},
      {"loader:update(1)", "no overload for method takes '2' arguments"},
      {"loader.stop()", "no overload for method takes '0' arguments"},
  });
}

}  // namespace
