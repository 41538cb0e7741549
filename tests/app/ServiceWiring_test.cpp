// The lower layers' seams wired to a real script state, a real loopback server and real bundles.
#include "app/ServiceWiring.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "app/GameMain.h"
#include "app/NetworkScriptTypes.h"
#include "app/RLBundleSource.h"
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
#include "script/LuaLoader.h"
#include "support/ScriptedTcpServer.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using KVL::GameMain;

// Lines written by the scripts' record(...) calls. It is a global because Record is a plain C
// function that cannot capture the fixture, and SetUp clears it so that a test sees only its own
// lines.
std::vector<std::string> g_lines;

// Joins the arguments with single spaces and appends one line to g_lines. Strings and numbers go
// in by their text, other values by their type name: record("failure", "missing",
// "Assets/Shield.prefab") gives "failure missing Assets/Shield.prefab". The 0 tells Lua that
// nothing is returned.
int Record(lua_State* L) {
  std::string line;
  for (int i = 1; i <= lua_gettop(L); ++i) {
    if (i > 1) line += " ";
    line += lua_isstring(L, i) ? lua_tostring(L, i) : luaL_typename(L, i);
  }
  g_lines.push_back(line);
  return 0;
}

// Compares whole lines, so a part of a line does not match. Order and repeats are ignored.
bool Has(const std::string& line) {
  return std::find(g_lines.begin(), g_lines.end(), line) != g_lines.end();
}

// The bridge module of the content: ids by order of first sight, calls resolved through require.
constexpr const char* kBridge = R"lua(
  local M, ids, names = {}, {}, {}
  function M.toid(s)
    if not ids[s] then names[#names + 1] = s; ids[s] = #names end
    return ids[s]
  end
  function M.call(a, b, ...) return require(names[a])[names[b]](...) end
  return M
)lua";

// Builds the framework object and its components in a live engine, with temporary folders as
// content roots. The script state is not ready after SetUp: a test calls InitState for plain-file
// scripts, or PackScripts and InitLua for bundled ones.
class ServiceWiring : public ::testing::Test {
 protected:
  void SetUp() override {
    KVL::RegisterAppTypes();
    g_lines.clear();
    // Eight bytes per pointer go with the 64-bit bundle and asset prefix that PackScripts fills.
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

  // Takes apart what the test left in process-wide places. The channel closes while the network
  // component still exists, and the fixture's own references go before the engine, so that they do
  // not keep components alive past it.
  void TearDown() override {
    KVL::Network::GameNetworkChannelHelper::Instance()->Close();
    lua.reset();
    network.reset();
    framework.reset();
    // The kept function belongs to this test's script state, so it must not stay behind for the
    // next test.
    GameMain::LoadLuaSuccess = {};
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
    // The flag is set before InitLua, and record is registered after it, because each InitLua
    // leaves a state without record. A failed ASSERT here returns only from this helper, not from
    // the calling test.
    lua->useLuaAB = false;
    lua->InitLua();
    lua_register(lua->GetStata(), "record", &Record);
    ASSERT_TRUE(lua->DoString(chunk));
    GameMain::LoadLuaSuccess = lua->GetFunction("require");
  }

  // The global of that name as the object it holds.
  template <class T>
  T* Global(const char* name) {
    // The value is copied into held before the pop takes it off the stack, and the pop leaves the
    // stack as it was found. The returned pointer is borrowed from held, so use it before the next
    // call of Global replaces that value.
    lua_State* L = lua->GetStata();
    lua_getglobal(L, name);
    held = host::lua::Any::FromStack(L, -1);
    lua_pop(L, 1);
    return held.AsObject<T>();
  }

  // Writes the files to a scratch folder and packs that folder into one bundle below the packaged
  // root. The map's keys are paths relative to the bundle.
  void PackBundle(const std::string& name, const std::map<std::string, std::string>& files) {
    kvltest::TempDir src;
    for (const auto& [rel, bytes] : files) src.Write(rel, bytes);
    // Does nothing when the folder is already there, so several bundles can be packed in one test.
    std::filesystem::create_directories(packaged.Path() / "android");
    std::string error;
    ASSERT_TRUE(host::BundlePacker::Pack(src.Path(), packaged / "android" / name, error)) << error;
  }

  // The script bundle of the 64-bit width and a "main" bundle whose manifest lists it.
  void PackScripts(const std::map<std::string, std::string>& scripts) {
    // Keys become the names the loader looks for, so tests pass plain module names such as "Main".
    std::map<std::string, std::string> files;
    for (const auto& [name, code] : scripts)
      files[LuaLoader::AssetName(LuaLoader::kPrefix64, name)] = code;
    PackBundle(LuaLoader::kBundle64, files);
    // The pieces join to {"bundles":[{"name":"main"},{"name":"...","dependencies":[]}]}, with the
    // value of kBundle64 as the second name.
    PackBundle("main", {{"AssetBundleManifest.json",
                         std::string(R"({"bundles":[{"name":"main"},{"name":")") +
                             LuaLoader::kBundle64 + R"(","dependencies":[]}]})"}});
  }

  // Moves engine time on by a tenth of a second, however long the call really takes.
  void Frame() { engine->Frame(0.1); }

  kvltest::TempDir packaged, persistent;
  host::LogCapture log{true};
  std::unique_ptr<host::Engine> engine =
      std::make_unique<host::Engine>(std::make_shared<host::ManualClock>());
  std::shared_ptr<host::GameObject> framework;
  std::shared_ptr<NetworkComponent> network;
  std::shared_ptr<LuaComponent> lua;
  // Keeps the last value fetched by Global, and with it the object behind the returned pointer.
  host::lua::Any held;
};

// Follows one connection from both ends: the test plays the server through peer, while the scripts
// report what reaches them through record.
TEST_F(ServiceWiring, GameScriptsHearTheConnectAndReceiveTheServersPacket) {
  InitState(R"lua(
    GameNetwork = {
      OnConnected = function() record("connected") end,
      OnReceive = function(p) received = p; record("receive", type(p)) end,
      SendHeartBeat = function() return true end,
    })lua");
  auto game = KVL::Network::GameNetworkChannelHelper::Instance();
  // The helper is made once per process; a framework shut down by an earlier test took its
  // channel along.
  if (!network->HasNetworkChannel("Game")) network->CreateNetworkChannel("Game", game);
  ASSERT_TRUE(game->Channel());

  kvltest::ScriptedTcpServer server;
  // The address is a number with its first byte lowest: 127 + 1 * 16777216 = 16777343.
  game->Connect(16777343, server.Port());  // 127.0.0.1 as the scripts hand it over
  auto peer = server.Accept();
  ASSERT_TRUE(peer);
  // A frame is run on each try, since the connect has to pass through the engine's frames before a
  // script hears of it.
  ASSERT_TRUE(kvltest::WaitFor([&] {
    Frame();
    return Has("connected");
  }));
  ASSERT_TRUE(peer->Write(kvltest::Frame(7, {1, 2, 3})));
  ASSERT_TRUE(kvltest::WaitFor([&] {
    Frame();
    return Has("receive userdata");
  }));

  auto* packet = Global<QuarnFramework::Network::Packet>("received");
  ASSERT_NE(nullptr, packet);
  // The cast gives null for a header of another type, so the assert must come before MsgID is
  // read. The body below is handled alike.
  auto header = std::dynamic_pointer_cast<KVL::Network::PacketHeader>(packet->PacketHeader());
  ASSERT_TRUE(header);
  EXPECT_EQ(header->MsgID(), 7);
  auto body = std::dynamic_pointer_cast<KVL::Network::PacketBody>(packet->PacketBody());
  ASSERT_TRUE(body);
  EXPECT_EQ(body->Buffer(), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(game->SendHeartBeat());
}

// Both modules are placed in package.loaded, where require finds them without any file.
TEST_F(ServiceWiring, ResManScriptGetsTheLoadedAssetThroughTheBridge) {
  InitState(std::string("package.loaded.bridge = (function() ") + kBridge + " end)()\n" +
            R"lua(
    package.loaded["Man.ResMan"] = {
      LoadResSuccess = function(asset, name) loaded = asset; record("success", name) end,
      LoadResFailure = function(why, name) record("failure", why, name) end,
    })lua");
  // Comes after InitState, which has put the bridge module in place and handed over require.
  LuaBridge::start();
  auto asset = host::GameObject::Create("Sword");
  auto& resMan = KVL::Proxy::ResManCompProxy::Instance();
  // The scripts get the arguments in another order than the C++ callbacks: the asset or the reason
  // first, then the name.
  resMan.LoadAssetSuccessCallback("Assets/Sword.prefab", asset, 0, {});
  resMan.LoadAssetFailureCallback("Assets/Shield.prefab", 0, "missing", {});

  EXPECT_TRUE(Has("success Assets/Sword.prefab"));
  EXPECT_TRUE(Has("failure missing Assets/Shield.prefab"));
  // Compares addresses: the script must hold the very object passed in, not a copy.
  EXPECT_EQ(Global<host::Object>("loaded"), asset.get());
}

// The script function raises an error inside the bridge call. The C++ caller must come through
// without an exception, and the script's message must reach the log.
TEST_F(ServiceWiring, ScriptFailuresOnTheBridgeAreLoggedNotThrown) {
  InitState(
      std::string("package.loaded.bridge = (function() ") + kBridge + " end)()\n" +
      R"lua(package.loaded["Man.ResMan"] = { LoadResSuccess = function() error("boom") end })lua");
  LuaBridge::start();
  auto asset = host::GameObject::Create("Sword");
  EXPECT_NO_THROW(KVL::Proxy::ResManCompProxy::Instance().LoadAssetSuccessCallback(
      "Assets/Sword.prefab", asset, 0, {}));
  EXPECT_TRUE(log.Contains("boom"));
}

// The bundles are packed before the loader starts, and the loader has its start and one update
// before the scripts ask for anything. InitStart then runs Main out of the bundle.
TEST_F(ServiceWiring, ScriptBundleComesThroughTheStartedBundleLoader) {
  PackScripts({{"bridge", kBridge}, {"Main", "function Main() record('main ran') end"}});
  RL::start(2);
  KVL::InstallScriptBundleSource();
  auto* abm = dynamic_cast<ABM*>(RL::Instance());
  ASSERT_NE(nullptr, abm);
  abm->start([] {});
  abm->update();

  lua->useLuaAB = true;
  lua->InitLua();
  lua_register(lua->GetStata(), "record", &Record);
  lua->InitStart();
  EXPECT_TRUE(Has("main ran"));
  EXPECT_EQ(abm->BundleRefCount(LuaLoader::kBundle64), 1);

  // A second script start gives the first request back.
  lua->InitLua();
  // The second InitLua made a fresh state, so record has to be registered again before Main calls
  // it.
  lua_register(lua->GetStata(), "record", &Record);
  lua->InitStart();
  // One request is given back and one is made, so the count stays at 1. Without the giving back it
  // would be 2.
  EXPECT_EQ(abm->BundleRefCount(LuaLoader::kBundle64), 1);
}

// The bundle is on disk, but the loader has not read the list of bundles. The source must answer
// with null and log the reason.
TEST_F(ServiceWiring, ABundleTheLoaderDoesNotKnowIsAnErrorAndNoScripts) {
  PackScripts({{"Main", "function Main() end"}});
  RL::start(2);  // never started: no catalogue
  KVL::RLBundleSource source;
  EXPECT_EQ(nullptr, source.load_bundle(LuaLoader::kBundle64));
  EXPECT_TRUE(log.Contains("the resource loader has no bundle"));
}

}  // namespace
