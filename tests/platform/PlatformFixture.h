// A real script state, a settings store, a recording SDK activity, a version file pointing at
// the dev server, and frame pumping for HTTP replies: what the platform tests share.
#pragma once

#include <gtest/gtest.h>
#include <lua.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/GameEntry.h"
#include "host/device/RecordingActivity.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/store/SettingsStore.h"
#include "host/system/LogCapture.h"
#include "host/web/WebClient.h"
#include "net/HTTP.h"
#include "platform/PlatformRoot.h"
#include "platform/RechargeManCompProxy.h"
#include "platform/SDKProxy.h"
#include "script/LuaComponent.h"
#include "support/DevServer.h"
#include "support/TempDir.h"
#include "update/UpdateEnv.h"
#include "update/VersionInfo.h"

namespace platformtest {

// Script functions the services call, each recording "name|arg|arg" into the global calls.
inline constexpr const char* kRecorderScript = R"(
calls = {}
local function rec(name)
  return function(...)
    local t = {name}
    for i = 1, select('#', ...) do t[#t + 1] = tostring((select(i, ...))) end
    calls[#calls + 1] = table.concat(t, "|")
  end
end
UILoginWnd = {loginfail = rec("loginfail"), qxsdklogincallname = rec("qxsdklogincallname"),
              LogoutCallAttestationBack = rec("attest"), postback = rec("postback")}
UIChatWnd = {OnHrefClick = rec("chat")}
Links = {OnHrefClick = rec("links")}
package.loaded["Module.RechargeProxy"] = {setcurrentprice = rec("setcurrentprice")}
package.loaded["UI.RechargeMainWnd"] = {ClosePcbtnDispose = rec("closepcbtn")}
package.loaded["UI.ErrorCodeWnd"] = {ShowTextTips = rec("tips")}
)";

// Tests derived from this call a service and then look at what it left behind: ScriptCalls for
// script functions, the activity for SDK calls, and the settings store. Much of the state set here
// belongs to singletons that outlive a test, so what SetUp installs TearDown has to undo.
class PlatformFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host::WebClient::Instance().SetNoProxy("*");
    engine = std::make_unique<host::Engine>();
    engine->MakeCurrent();
    luaObject = host::GameObject::Create("Lua");
    lua = luaObject->AddComponent<HostQuarnFramework::Runtime::LuaComponent>();
    lua->InitLua();
    // A failed assertion returns from SetUp at once, so the steps below are skipped.
    ASSERT_TRUE(lua->DoString(kRecorderScript));
    host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(dir / "settings.json"));
    activity = std::make_shared<host::RecordingActivity>();
    SDKProxy::Instance().Reset();
    SDKProxy::activity = activity;
    // Hands out the address of the member, not a copy, so a test can change the version later and
    // the services see it. TearDown must reset this hook before the fixture is destroyed.
    UpdateEnv::Get().version = [this] { return &version; };
  }

  void TearDown() override {
    // Outstanding requests are dropped first, before the state that their replies could touch is
    // taken apart.
    HTTP::Clear();
    KVL::Proxy::RechargeManCompProxy::Instance().Clear();
    KVL::Proxy::RechargeManCompProxy::Instance().hashtable = KVL::Platform::Json::object();
    KVL::Proxy::RechargeManCompProxy::Instance().payhashbata = KVL::Platform::Json::object();
    SDKProxy::Instance().Reset();
    KVL::Platform::PlatformRoot::Current() = {};
    UpdateEnv::Reset();
    host::SettingsStore::SetDefault(nullptr);
    // The script component goes before the object that carries it, and the engine goes last.
    lua.reset();
    luaObject.reset();
    engine.reset();
  }

  void UseServer(const std::string& base) {
    // Only the fields of the version are changed, so this works at any time after SetUp.
    version.logintoken_url = base + "/account?";
    version.paycreateorder_url = base + "/payorder";
  }

  // Runs frames until pred holds or ten seconds pass.
  void PumpUntil(const std::function<bool()>& pred) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The predicate is tested before each pass, so a condition that already holds costs no wait.
    // Running out of time is not reported; the test has to check the outcome itself.
    while (!pred() && std::chrono::steady_clock::now() < until) {
      host::WebClient::Instance().Wait(5);
      HTTP::Update();
    }
  }
  void PumpAll() {
    // The list is read again on each pass, so requests started by a reply are waited for as well.
    PumpUntil([] { return HTTP::list().empty(); });
  }

  // Returns every call recorded since SetUp, oldest first. Reading does not empty the script's
  // list, so a second call returns the earlier entries again.
  std::vector<std::string> ScriptCalls() {
    std::vector<std::string> out;
    lua_State* L = lua->GetStata();
    lua_getglobal(L, "calls");
    // Lua lists start at 1, and the first nil marks the end.
    for (int i = 1;; ++i) {
      lua_rawgeti(L, -1, i);
      if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        break;
      }
      // The text belongs to Lua and is only sure to last while it is on the stack, so it is copied
      // before the pop.
      out.emplace_back(lua_tostring(L, -1));
      lua_pop(L, 1);
    }
    // Removes the list itself, leaving the stack as it was found.
    lua_pop(L, 1);
    return out;
  }

  // Declared first and so destroyed last, after the members that may still use files in it.
  kvltest::TempDir dir;
  std::unique_ptr<host::Engine> engine;
  std::shared_ptr<host::GameObject> luaObject;
  std::shared_ptr<HostQuarnFramework::Runtime::LuaComponent> lua;
  std::shared_ptr<host::RecordingActivity> activity;
  VersionInfo version;
};

// The dev server with an empty content folder.
class DevServerFixture : public PlatformFixture {
 protected:
  void SetUp() override {
    // The base must be set up before the server's addresses are written into the version, and the
    // server must exist before it can be asked for its base address.
    PlatformFixture::SetUp();
    server = std::make_unique<kvltest::DevServer>(content.Path());
    UseServer(server->Base());
  }
  void TearDown() override {
    // The base drops outstanding requests while the server is still running; only then is the
    // server stopped.
    PlatformFixture::TearDown();
    server.reset();
  }
  kvltest::TempDir content;
  std::unique_ptr<kvltest::DevServer> server;
};

}  // namespace platformtest
