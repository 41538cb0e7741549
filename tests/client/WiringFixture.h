// A running framework object with the script host and the network component, the client's
// wiring installed, and real bundles packed on demand.
#pragma once

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "app/NetworkScriptTypes.h"
#include "app/RLBundleSource.h"
#include "client/Registration.h"
#include "content/ABM.h"
#include "content/ContentProxies.h"
#include "content/RL.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "host/content/BundlePacker.h"
#include "host/content/ContentRoots.h"
#include "host/lua/Any.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/scene/SceneManager.h"
#include "host/system/Application.h"
#include "host/system/LogCapture.h"
#include "net/GameNetworkChannelHelper.h"
#include "net/NetworkComponent.h"
#include "net/PacketBody.h"
#include "net/PacketHeader.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"
#include "script/LuaEntry.h"
#include "script/LuaLoader.h"
#include "support/ScriptedTcpServer.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <algorithm>
#include <map>

#include "client/Wiring.h"

namespace wiringtest {

using namespace HostQuarnFramework::Runtime;
using KVL::GameMain;

// An inline function has one static for the whole program, so the scripts' record calls and the
// tests see the same list. It outlives a single test, which is why SetUp clears it.
inline std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}

// Arguments are joined with single spaces. Strings and numbers appear as text, other values as
// their type name: record("receive", p) with a packet gives "receive userdata". A boolean would
// give "boolean", so scripts wrap it in tostring to show its value.
inline int Record(lua_State* L) {
  std::string line;
  for (int i = 1; i <= lua_gettop(L); ++i) {
    if (i > 1) line += " ";
    line += lua_isstring(L, i) ? lua_tostring(L, i) : luaL_typename(L, i);
  }
  Lines().push_back(line);
  return 0;
}

// The whole line must match, not a part of it. Neither the order of the lines nor a repeated line
// is noticed.
inline bool Has(const std::string& line) {
  return std::find(Lines().begin(), Lines().end(), line) != Lines().end();
}

// The bridge module of the content: ids by order of first sight, calls resolved through require.
inline constexpr const char* kBridge = R"lua(
  local M, ids, names = {}, {}, {}
  function M.toid(s)
    if not ids[s] then names[#names + 1] = s; ids[s] = #names end
    return ids[s]
  end
  function M.call(a, b, ...) return require(names[a])[names[b]](...) end
  return M
)lua";

class WiringFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    kvlclient::RegisterClientTypes();
    kvlclient::InstallServices();
    Lines().clear();
    host::Application::Set("pointerWidth", "8");
    host::ContentRoots::SetCurrent(host::ContentRoots(packaged.Path(), persistent.Path()));
    host::SceneManager::InstallOperationPump(*engine);
    engine->MakeCurrent();
    engine->CreateScene("GameMain", 0);
    framework = host::GameObject::Create("QuarnFramework");
    framework->AddComponent<BaseComponent>();
    framework->AddComponent<EventComponent>();
    network = framework->AddComponent<NetworkComponent>();
    lua = framework->AddComponent<LuaComponent>();
    engine->Frame(0);
  }

  // The fixture's shared pointers are dropped before the engine goes, so they cannot keep
  // components alive beyond it. Process-wide settings made by SetUp or a test, such as the kept
  // require, the bundle source and the content roots, are put back so the next test does not
  // inherit them.
  void TearDown() override {
    KVL::Network::GameNetworkChannelHelper::Instance()->Close();
    lua.reset();
    network.reset();
    framework.reset();
    HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess = {};
    LuaBridge::Reset();
    LuaLoader::SetBundleSource(nullptr);
    RL::start(2);
    engine.reset();
    LuaComponent::DisposeRetired();
    QuarnFramework::QuarnFrameworkEntry::Shutdown();
    host::ContentRoots::SetCurrent({});
    host::Application::Reset();
  }

  // A plain-file state with record(...), and the root object's kept require.
  void InitState(const std::string& chunk) {
    // This must be set before InitLua. `record` is registered before the chunk runs, so the chunk
    // may call it at once. The ASSERT leaves just this helper; a test goes on after a chunk that
    // fails.
    lua->useLuaAB = false;
    lua->InitLua();
    lua_register(lua->GetStata(), "record", &Record);
    ASSERT_TRUE(lua->DoString(chunk));
    HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess = lua->GetFunction("require");
  }

  // The global of that name as the object it holds.
  template <class T>
  T* Global(const char* name) {
    // `held` keeps the value while the test uses the returned raw pointer. The next call
    // overwrites `held`, so a pointer from an earlier call should not be used after it. The pop
    // leaves the Lua stack as it was found.
    lua_State* L = lua->GetStata();
    lua_getglobal(L, name);
    held = host::lua::Any::FromStack(L, -1);
    lua_pop(L, 1);
    return held.AsObject<T>();
  }

  void PackBundle(const std::string& name, const std::map<std::string, std::string>& files) {
    // The source directory is temporary and goes away on return; by then Pack has written the
    // bundle into the packaged root under "android".
    kvltest::TempDir src;
    for (const auto& [rel, bytes] : files) src.Write(rel, bytes);
    std::filesystem::create_directories(packaged.Path() / "android");
    std::string error;
    ASSERT_TRUE(host::BundlePacker::Pack(src.Path(), packaged / "android" / name, error)) << error;
  }

  // The script bundle of the 64-bit width and a "main" bundle whose manifest lists it.
  void PackScripts(const std::map<std::string, std::string>& scripts) {
    // Script names become asset names under the 64-bit prefix, matching the pointer width of 8 set
    // in SetUp.
    std::map<std::string, std::string> files;
    for (const auto& [name, code] : scripts)
      files[LuaLoader::AssetName(LuaLoader::kPrefix64, name)] = code;
    PackBundle(LuaLoader::kBundle64, files);
    PackBundle("main", {{"AssetBundleManifest.json",
                         std::string(R"({"bundles":[{"name":"main"},{"name":")") +
                             LuaLoader::kBundle64 + R"(","dependencies":[]}]})"}});
  }

  // The step is 0.1 whatever time has really passed, so tests that wait for sockets repeat this
  // inside WaitFor.
  void Frame() { engine->Frame(0.1); }

  // Members are destroyed in reverse order, so the directories, declared first, are removed after
  // the engine and the components that may still use their files.
  kvltest::TempDir packaged, persistent;
  host::LogCapture log{true};
  std::unique_ptr<host::Engine> engine =
      std::make_unique<host::Engine>(std::make_shared<host::ManualClock>());
  std::shared_ptr<host::GameObject> framework;
  std::shared_ptr<NetworkComponent> network;
  std::shared_ptr<LuaComponent> lua;
  host::lua::Any held;
};

}  // namespace wiringtest
