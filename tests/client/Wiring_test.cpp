// The network channels and the content services calling a real script state.
#include "client/Wiring.h"

#include "WiringFixture.h"
#include "content/PreManCompProxy.h"
#include "content/SceneCompProxy.h"
#include "content/SoundManCompProxy.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/ModuleComponents.h"
#include "core/runtime/SoundComponent.h"
#include "host/object/Transform.h"
#include "net/LobbyNetworkChannelHelper.h"
#include "net/NetworkComponentEventArgs.h"
#include "net/NetworkHost.h"
#include "net/WebRequestCompProxy.h"

#include <thread>

namespace wiring_test_local {
namespace {

using namespace wiringtest;
using ServiceWiring = WiringFixture;

// A lua_CFunction cannot capture anything, so Reinit finds the script host through this pointer.
// The test sets it before the script can call reinit.
LuaComponent* g_host = nullptr;

// A script asking for a fresh state while one of its own functions runs.
int Reinit(lua_State*) {
  g_host->InitLua();
  return 0;
}

// The full way of a packet is covered: bytes on a real socket, the channel, the script's
// OnReceive, and back from a Lua global to the C++ object. Frames are run inside the waits because
// the scripts are called from the frame loop.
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
  game->Connect(16777343, server.Port());  // 127.0.0.1 as the scripts hand it over
  auto peer = server.Accept();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(kvltest::WaitFor([&] {
    Frame();
    return Has("connected");
  }));
  ASSERT_TRUE(peer->Write(kvltest::Frame(7, {1, 2, 3})));
  ASSERT_TRUE(kvltest::WaitFor([&] {
    Frame();
    return Has("receive userdata");
  }));

  // The global holds the same kind of object the network code made, so header and body can be
  // checked through their concrete types instead of through Lua.
  auto* packet = Global<QuarnFramework::Network::Packet>("received");
  ASSERT_NE(nullptr, packet);
  auto header = std::dynamic_pointer_cast<KVL::Network::PacketHeader>(packet->PacketHeader());
  ASSERT_TRUE(header);
  EXPECT_EQ(header->MsgID(), 7);
  auto body = std::dynamic_pointer_cast<KVL::Network::PacketBody>(packet->PacketBody());
  ASSERT_TRUE(body);
  EXPECT_EQ(std::vector<uint8_t>(body->Buffer().begin(), body->Buffer().end()),
            (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(game->SendHeartBeat());
}

// Placing the modules in package.loaded lets require find them without files. The bridge turns the
// module and function names into ids and calls through them. On failure the order changes: the
// callback takes the name first and the message third, while the script gets the message, then the
// name.
TEST_F(ServiceWiring, ResManScriptGetsTheLoadedAssetThroughTheBridge) {
  InitState(std::string("package.loaded.bridge = (function() ") + kBridge + " end)()\n" +
            R"lua(
    package.loaded["Man.ResMan"] = {
      LoadResSuccess = function(asset, name) loaded = asset; record("success", name) end,
      LoadResFailure = function(why, name) record("failure", why, name) end,
    })lua");
  LuaBridge::start();
  auto asset = host::GameObject::Create("Sword");
  auto& resMan = KVL::Proxy::ResManCompProxy::Instance();
  resMan.LoadAssetSuccessCallback("Assets/Sword.prefab", asset, 0, {});
  resMan.LoadAssetFailureCallback("Assets/Shield.prefab", 0, "missing", {});

  EXPECT_TRUE(Has("success Assets/Sword.prefab"));
  EXPECT_TRUE(Has("failure missing Assets/Shield.prefab"));
  EXPECT_EQ(Global<host::Object>("loaded"), asset.get());
}

// LoadResSuccess raises an error on purpose. The caller is C++ code that has no use for a script
// error, so it must end as a log line carrying the text "boom".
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

// The loader was not started, so the load fails and LoadSceneBack gets false. The scene name it
// sees is the path without directory and extension: "Assets/Scenes/War.unity" becomes "War". The
// script records first and raises afterwards, so the test can tell that the call arrived and that
// its error became a warning.
TEST_F(ServiceWiring, SceneCallbacksGoThroughTheScriptHostsCallByName) {
  InitState(R"lua(
    SceneMan = { LoadSceneBack = function(ok, name)
      record("back", tostring(ok), name)
      error("after the record")
    end })lua");
  RL::start(2);  // not started: no scene can be found
  EXPECT_NO_THROW(KVL::Proxy::SceneCompProxy::Instance().LoadScene("Assets/Scenes/War.unity"));
  EXPECT_TRUE(Has("back false War"));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Error!! "));
}

// Closing a Lua state while one of its functions is on the C stack would pull the ground from
// under the running call. The replaced state is therefore set aside, and the second record shows
// that it still works after reinit.
TEST_F(ServiceWiring, AStateReplacedDuringASceneCallbackIsClosedOnlyAfterIt) {
  InitState(R"lua(
    SceneMan = { LoadSceneBack = function(ok, name)
      reinit()
      record("still running in the old state", name)
    end })lua");
  g_host = lua.get();
  lua_register(lua->GetStata(), "reinit", &Reinit);
  lua_State* old = lua->GetStata();
  RL::start(2);
  KVL::Proxy::SceneCompProxy::Instance().LoadScene("Assets/Scenes/War.unity");
  EXPECT_TRUE(Has("still running in the old state War"));
  // Both states exist together for a while, so their addresses must differ. `old` is just compared
  // here, as it is closed by now.
  EXPECT_NE(old, lua->GetStata());
  // Zero shows that the state set aside was closed once the callback had returned, without waiting
  // for TearDown.
  EXPECT_EQ(0u, LuaComponent::RetiredCount());
}

// The event arguments belong to the sender and are reused, while the script may keep its value for
// as long as it likes. Clearing the original right after the call would empty the script's value
// too if both were one object.
TEST_F(ServiceWiring, WebRequestResultsReachTheScriptsAsTheirOwnCopy) {
  InitState(R"lua(
    WebRequestMan = { RequestBack = function(ok, args)
      record("back", tostring(ok), type(args))
      kept = args
    end })lua");
  WebRequestSuccessEventArgs done;
  done.SerialId = 12;
  done.WebRequestUri = "http://127.0.0.1:1/list";
  KVL::Network::WebRequestCompProxy::Instance().RequestSuccess(nullptr, done);
  done.Clear();  // back in the pool: the script's copy keeps its values
  EXPECT_TRUE(Has("back true userdata"));
  auto* kept = Global<WebRequestSuccessEventArgs>("kept");
  ASSERT_NE(nullptr, kept);
  EXPECT_EQ(kept->SerialId, 12);
  EXPECT_EQ(kept->WebRequestUri, "http://127.0.0.1:1/list");

  WebRequestFailureEventArgs failed;
  failed.ErrorMessage = "refused";
  KVL::Network::WebRequestCompProxy::Instance().RequestFailure(nullptr, failed);
  EXPECT_TRUE(Has("back false userdata"));
  // This call replaces the value behind `kept`, so the earlier pointer is not used from here on.
  EXPECT_EQ(Global<WebRequestFailureEventArgs>("kept")->ErrorMessage, "refused");
}

// GameMain::Entity decides where the copies are placed, so it is set before the callback. It is a
// static pointer and is reset afterwards so that the component does not outlive the test.
TEST_F(ServiceWiring, PreloadedCopiesGoUnderTheEntityComponentsObject) {
  InitState(R"lua(
    package.loaded["Man.PreMan"] = {
      LoadPreSuccess = function(copy, name) record("preloaded", name) end,
    })lua");
  auto entities = host::GameObject::Create("Entities");
  GameMain::Entity = entities->AddComponent<EntityComponent>();
  auto original = host::GameObject::Create("Tower");
  auto& preMan = KVL::Proxy::PreManCompProxy::Instance();
  preMan.LoadAssetSuccessCallback("Assets/Tower.prefab", original, 0, {});
  GameMain::Entity.reset();

  EXPECT_TRUE(Has("preloaded Assets/Tower.prefab"));
  auto copy = preMan.Cached("Assets/Tower.prefab");
  ASSERT_TRUE(copy);
  ASSERT_TRUE(copy->GetTransform()->GetParent());
  EXPECT_EQ(copy->GetTransform()->GetParent()->GetGameObject(), entities);
  // The proxy is shared by the whole process; without this the cached copy would still be there
  // for later tests.
  preMan.Clear();
}

// One clip exists in the bundle and one does not. Both PlaySound calls return an id at once and
// the outcome comes later, so the test waits until neither id is loading any more.
TEST_F(ServiceWiring, SoundsAreLoadedAsAudioClipsFromTheActiveLoader) {
  PackBundle("sounds", {{"Assets/Sounds/Click.wav", "RIFF....WAVE"}});
  PackBundle("main", {{"AssetBundleManifest.json",
                       R"({"bundles":[{"name":"main"},{"name":"sounds","dependencies":[]}]})"}});
  RL::start(2);
  auto* abm = dynamic_cast<ABM*>(RL::Instance());
  abm->start([] {});
  // A started loader reports its start in the next update, not inside start.
  abm->update();
  auto sound = framework->AddComponent<SoundComponent>();
  KVL::InstallSoundAssetLoader(*sound);
  ASSERT_TRUE(sound->AddSoundGroup("UI", 1));
  std::vector<std::string> failed;
  QuarnFramework::Event::QuarnEventHandler onFailure(
      [&](const QuarnFramework::Sender&, const QuarnFramework::Event::QuarnEventArgs& e) {
        if (auto* f = dynamic_cast<const PlaySoundFailureEventArgs*>(&e))
          failed.push_back(f->Info.SoundAssetName);
      });
  EventComponent::SubscribeThroughModule(PlaySoundFailureEventArgs::EventId(), onFailure);

  int found = sound->PlaySound("Assets/Sounds/Click.wav", "UI");
  int missing = sound->PlaySound("Assets/Sounds/Nope.wav", "UI");
  EXPECT_TRUE(sound->Module()->IsLoadingSound(found));
  ASSERT_TRUE(kvltest::WaitFor([&] {
    Frame();
    abm->update();
    return !sound->Module()->IsLoadingSound(found) && !sound->Module()->IsLoadingSound(missing);
  }));
  Frame();  // the failure notice is a queued event
  // The clip that was found keeps one reference. The missing one shows up just as a failure event.
  EXPECT_EQ(abm->AssetRefCount("Assets/Sounds/Click.wav"), 1);
  EXPECT_EQ(failed, std::vector<std::string>{"Assets/Sounds/Nope.wav"});
}

// The components are looked up from the running framework, so they must have been added before
// InitComponents. The static pointers are reset at the end because they would otherwise hold the
// components past TearDown.
TEST_F(ServiceWiring, TheRootObjectFindsTheNetworkAndWebRequestComponents) {
  auto web = framework->AddComponent<WebRequestComponent>();
  GameMain::InitComponents(false);
  EXPECT_EQ(GameMain::Network, network);
  EXPECT_EQ(GameMain::WebRequest, web);
  ASSERT_TRUE(GameMain::GameNetwork);
  ASSERT_TRUE(GameMain::LobbyNetwork);
  EXPECT_TRUE(HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess.IsValid());
  GameMain::Network.reset();
  GameMain::WebRequest.reset();
}

// Socket threads read FireEvent without asking the main thread, so writing it again during a
// restart could collide with such a read. A counting handler is put in place: if the second
// InitComponents replaced it, `fired` would stay 0.
TEST_F(ServiceWiring, ARestartLeavesTheNetworkHostAsSocketThreadsReadIt) {
  GameMain::InitComponents(false);
  auto& host = KVL::Network::NetworkHost::Get();
  auto wired = host.FireEvent;
  ASSERT_TRUE(wired);
  int fired = 0;
  host.FireEvent = [&](QuarnFramework::Sender,
                       std::shared_ptr<QuarnFramework::Event::QuarnEventArgs>) { ++fired; };
  GameMain::InitComponents(false);  // what every in-game restart runs
  host.FireEvent(nullptr, nullptr);
  // The host is process-wide and the counting handler refers to a local variable, so the real
  // handler goes back before the test ends.
  host.FireEvent = wired;
  EXPECT_EQ(fired, 1);
  GameMain::Network.reset();
}

// The event component is taken out of the list first. An event fired from another thread must
// still reach it, which shows that the handler does not search the list at that moment.
TEST_F(ServiceWiring, SocketThreadEventsReachTheMainThreadWithoutTheComponentList) {
  GameMain::InitComponents(false);
  auto events = HostQuarnFramework::Runtime::GameEntry::GetComponent<EventComponent>();
  ASSERT_TRUE(events);
  // The list is the main thread's alone; a restart empties it while the component still lives.
  HostQuarnFramework::Runtime::GameEntry::UnregisterComponent(events.get());
  int before = events->Count();
  std::thread socketThread([] {
    KVL::Network::NetworkHost::Get().FireEvent(
        nullptr, std::make_shared<HostQuarnFramework::Runtime::NetworkConnectedEventArgs>());
  });
  socketThread.join();
  // The join makes the thread's work visible here, and no frame has run since `before` was read,
  // so the event is still queued and counts as one more.
  EXPECT_EQ(events->Count(), before + 1);
  GameMain::Network.reset();
}

// The two scripts fail in different ways: in one the function raises an error, in the other it
// does not exist. In both cases the id must be stored under the sound's name, or a later stop by
// name would not find the music.
TEST_F(ServiceWiring, MusicWhoseGroupCallFailsIsStillRecordedForStopByName) {
  for (const char* script : {
           R"lua(package.loaded["Man.SoundMan"] = {
             PlayMusicGroup = function(id) error("no such group") end })lua",
           R"lua(package.loaded["Man.SoundMan"] = {})lua",
       }) {
    InitState(script);
    // The proxy outlives a pass of the loop, so ids from the first script are removed before the
    // second is tried; the check expects exactly one id.
    KVL::Proxy::SoundManCompProxy::Instance().Clear();
    auto sound = framework->GetComponent<SoundComponent>();
    if (!sound) sound = framework->AddComponent<SoundComponent>();
    sound->AddSoundGroup("Music", 1);
    auto& proxy = KVL::Proxy::SoundManCompProxy::Instance();
    int id = proxy.PlayMusic("Assets/Sounds/Theme.wav", "Music", "1", 0);
    const auto* ids = proxy.IdsOf("Assets/Sounds/Theme.wav");
    ASSERT_NE(ids, nullptr) << script;
    EXPECT_EQ(*ids, std::vector<int>{id});
  }
}

}  // namespace
}  // namespace wiring_test_local
