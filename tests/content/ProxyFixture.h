// A real script state for the content services, reached through a kept `require`.
#pragma once

#include "content/IStaticClear.h"
#include "content/ProxyScript.h"
#include "support/CallsFixture.h"

namespace kvltest {

// Fixture for tests that need script modules to answer. The base fixture is set up first because
// building the state uses its `lua` object, and it is torn down last.
class ProxyFixture : public CallsFixture {
 protected:
  void SetUp() override {
    CallsFixture::SetUp();
    NewState();
    // The source reads the member at each call, so after NewState it hands out the function of the
    // new state.
    KVL::Proxy::ProxyScript::SetRequireSource([this] { return require; });
  }
  void TearDown() override {
    // Cached script functions are dropped while their state still exists, and only then is the
    // source of `require` removed.
    KVL::Proxy::IStaticClear::ClearData();
    KVL::Proxy::ProxyScript::SetRequireSource(nullptr);
    CallsFixture::TearDown();
  }
  // A fresh state whose modules record their calls into the global `calls`.
  void NewState() {
    lua->InitLua();
    require = lua->GetFunction("require");
    // Preloaded modules let `require` succeed without script files. Each recorded call is a table
    // with the function name first and its arguments after it. SceneMan is a global, not a module.
    ASSERT_TRUE(lua->DoString(R"(
      calls = {}
      local function rec(name) return function(...) calls[#calls + 1] = {name, ...} end end
      package.preload["Man.ResMan"] = function() return {
        LoadResSuccess = rec("LoadResSuccess"), LoadResFailure = rec("LoadResFailure") } end
      package.preload["Man.PreMan"] = function() return {
        LoadPreSuccess = rec("LoadPreSuccess"), LoadPreFailure = rec("LoadPreFailure") } end
      package.preload["Man.SoundMan"] = function() return { PlayMusicGroup = rec("PlayMusicGroup") } end
      package.preload["Man.LanMan"] = function() return {
        SetLocalzation = rec("SetLocalzation"), RefreshUILan = rec("RefreshUILan") } end
      SceneMan = { LoadSceneBack = rec("LoadSceneBack") }
    )"));
  }

  HostQuarnFramework::Runtime::LuaFunctionRef require;
};

}  // namespace kvltest
