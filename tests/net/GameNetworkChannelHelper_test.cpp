/*
 * Checks the game and lobby channel helpers against a local TCP listener, with TestFramework
 * recording what reaches the scripts. Connects and errors arrive as queued events and messages as
 * queued packets, and both become script calls only when a frame runs. Tests therefore either run
 * frames until a call shows up, or wait for the queues to fill and run a single frame to pin down
 * an order. The helpers, their channels and the framework are shared by the whole binary, so the
 * fixture closes both channels around each test, and a test that tears the framework down has to
 * build it again.
 */
#include "net/GameNetworkChannelHelper.h"

#include "FrameworkTestSupport.h"
#include "host/object/Time.h"
#include "net/LobbyNetworkChannelHelper.h"
#include "net/NetworkChannel.h"
#include "net/PacketBody.h"
#include "net/PacketHeader.h"
#include "support/ScriptedTcpServer.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nettest;
using KVL::Network::GameNetworkChannelHelper;
using KVL::Network::LobbyNetworkChannelHelper;
using kvltest::Bytes;
using kvltest::ScriptedTcpServer;
using kvltest::WaitFor;

namespace {

// Holds both helpers so that a test can also show that the other module was not called. Canned
// heartbeat answers are cleared in SetUp because ClearCalls leaves them in place.
class Helpers : public ::testing::Test {
 protected:
  void SetUp() override {
    fw.heartBeatAnswer.clear();
    // The root object reads the lobby helper first, then the game helper.
    lobby = LobbyNetworkChannelHelper::Instance();
    game = GameNetworkChannelHelper::Instance();
    game->Close();
    lobby->Close();
    fw.Frame();
    fw.ClearCalls();
  }
  void TearDown() override {
    game->Close();
    lobby->Close();
  }

  size_t CountCalls(const std::string& module, const std::string& function) {
    auto calls = fw.Calls();
    return std::count_if(calls.begin(), calls.end(), [&](const ScriptCall& c) {
      return c.module == module && c.function == function;
    });
  }
  // Matches a whole line, not a part of it. ClearCalls empties the logs too, so only lines since
  // then are found.
  bool Logged(const std::string& line) {
    auto logs = fw.Logs();
    return std::find(logs.begin(), logs.end(), line) != logs.end();
  }
  // Frames until the module's call shows up.
  bool FrameUntil(const std::string& module, const std::string& function, size_t n = 1) {
    // Frames run here with a time step of 0, so however long the wait takes, it adds nothing
    // towards a heartbeat interval.
    return WaitFor([&] {
      fw.Frame();
      return CountCalls(module, function) >= n;
    });
  }

  TestFramework& fw = TestFramework::Get();
  std::shared_ptr<GameNetworkChannelHelper> game;
  std::shared_ptr<LobbyNetworkChannelHelper> lobby;
};

}  // namespace

TEST_F(Helpers, BothChannelsExistOnceWithTheirSettings) {
  EXPECT_EQ(fw.network->NetworkChannelCount(), 2);
  auto all = fw.network->GetAllNetworkChannels();
  EXPECT_EQ(all[0]->Name(), "Lobby");
  EXPECT_EQ(all[1]->Name(), "Game");
  EXPECT_EQ(game->Channel()->HeartBeatInterval(), 60.0f);
  EXPECT_FALSE(game->Channel()->ResetHeartBeatElapseSecondsWhenReceivePacket());
  EXPECT_EQ(lobby->Channel()->HeartBeatInterval(), 0.0f);
  EXPECT_NE(GameNetworkChannelHelper::ChannelId, LobbyNetworkChannelHelper::ChannelId);
  EXPECT_EQ(game->NetworkChannelId(), GameNetworkChannelHelper::ChannelId);
  EXPECT_EQ(game->PacketHeaderLength(), 24);
  EXPECT_EQ(GameNetworkChannelHelper::Instance(), game);
  EXPECT_EQ(game->Serialize({}), std::vector<uint8_t>(256, 0));
}

// The first field is the total length, header included: 0x18 is the bare 24 bytes, and 0x1B is 24
// plus a 3-byte body. The message id sits little-endian at bytes 10 and 11 and keeps only its low
// 16 bits, so 0x11234 goes out as 0x1234 and the third row equals the first.
TEST_F(Helpers, FramesSendsExactly) {
  struct Row {
    int msgId;
    Bytes body;
    bool hasBody;
    Bytes wire;
  } rows[] = {
      {0x1234, {}, false, {0x18, 0, 0, 0, 0xC4, 0xD3, 0xE2, 0xF1, 0, 0, 0x34, 0x12,
                           0,    0, 0, 0, 0,    0,    0,    0,    0, 0, 0,    0}},
      {0x1234, {0xAA, 0xBB, 0xCC}, true, {0x1B, 0,    0,    0, 0xC4, 0xD3, 0xE2, 0xF1, 0,
                                          0,    0x34, 0x12, 0, 0,    0,    0,    0,    0,
                                          0,    0,    0,    0, 0,    0,    0xAA, 0xBB, 0xCC}},
      {0x11234, {}, false, {0x18, 0, 0, 0, 0xC4, 0xD3, 0xE2, 0xF1, 0, 0, 0x34, 0x12,
                            0,    0, 0, 0, 0,    0,    0,    0,    0, 0, 0,    0}},
  };
  ScriptedTcpServer server;
  game->Connect(16777343, server.Port());
  auto peer = server.Accept();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(WaitFor([&] { return game->IsConnected(); }));
  for (const auto& r : rows) {
    if (r.hasBody)
      game->Send(r.msgId, std::span<const uint8_t>(r.body));
    else
      game->Send(r.msgId, std::nullopt);
    // All rows share one connection, so a stray extra byte from one row would shift the next row's
    // read and fail there.
    auto got = peer->Read(r.wire.size());
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, r.wire);
  }
  EXPECT_TRUE(Logged("GameNetworkChannelHelper connect ip=127.0.0.1 port=" +
                     std::to_string(server.Port())));
  game->Close();
}

TEST_F(Helpers, GameAddressIntegerIsLittleEndianOctets) {
  EXPECT_EQ(GameNetworkChannelHelper::AddressOf(16777343).ToString(), "127.0.0.1");
  // As an unsigned value this is 0xFE01A8C0. Read from the low byte up, that is C0, A8, 01, FE, or
  // 192.168.1.254. A last octet of 128 or more makes the signed integer negative, which has to
  // keep working.
  EXPECT_EQ(GameNetworkChannelHelper::AddressOf(-33445696).ToString(), "192.168.1.254");
}

TEST_F(Helpers, ConnectNoticeReachesTheScriptsBeforeThatFramesMessages) {
  ScriptedTcpServer server;
  game->Connect(16777343, server.Port());
  auto peer = server.Accept();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(peer->Write(kvltest::Frame(5, {1, 2})));
  // Wait until the connect notice is queued and the packet is on the channel's queue, then
  // run one frame: the event queue is drained first.
  auto* channel =
      dynamic_cast<QuarnFramework::Network::NetworkManager::NetworkChannel*>(game->Channel().get());
  ASSERT_TRUE(WaitFor([&] { return fw.QueuedEvents() >= 1 && channel->QueuedPacketCount() == 1; }));
  // No frame has run since Connect, so this one handles both queues and the two recorded calls
  // show their order.
  fw.Frame();
  auto calls = fw.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].function, "OnConnected");
  EXPECT_EQ(calls[0].module, "GameNetwork");
  EXPECT_EQ(calls[1].function, "OnReceive");
  auto packet = std::get<std::shared_ptr<QuarnFramework::Network::Packet>>(calls[1].args[0]);
  // The packet's own id names the channel; the message id 5 given to Frame is carried in the
  // packet header instead.
  EXPECT_EQ(packet->Id(), GameNetworkChannelHelper::ChannelId);
  auto body = std::static_pointer_cast<KVL::Network::PacketBody>(packet->PacketBody());
  EXPECT_EQ(Bytes(body->Buffer().begin(), body->Buffer().end()), (Bytes{1, 2}));
  game->Close();
}

TEST_F(Helpers, ConnectedAfterACloseCallsNothing) {
  ScriptedTcpServer server;
  game->Connect(16777343, server.Port());
  auto peer = server.Accept();
  // The notice is already queued when Close runs, so the close has to win over an event that can
  // no longer be prevented. Running a frame before Close would deliver it and defeat the test.
  ASSERT_TRUE(WaitFor([&] { return fw.QueuedEvents() >= 1; }));
  game->Close();
  fw.Frame();
  EXPECT_EQ(CountCalls("GameNetwork", "OnConnected"), 0u);
}

TEST_F(Helpers, ErrorsReachTheirOwnModuleOnly) {
  uint16_t port;
  {
    // The listener lives only long enough to hand out a port number. Once it is gone nothing
    // should be listening there, and the connect fails.
    ScriptedTcpServer gone;
    port = gone.Port();
  }
  game->Connect(16777343, port);
  ASSERT_TRUE(FrameUntil("GameNetwork", "OnNetError"));
  // FrameUntil stops at the first frame that shows the error, and the check expects that notice to
  // be the last call recorded.
  auto calls = fw.Calls();
  EXPECT_EQ(std::get<int>(calls.back().args[0]),
            static_cast<int>(QuarnFramework::Network::NetworkErrorCode::ConnectError));
  EXPECT_TRUE(Logged("Error!!! OnNetError = ConnectError"));
  EXPECT_EQ(CountCalls("LobbyNetwork", "OnNetError"), 0u);
}

TEST_F(Helpers, PeerCloseIsAnErrorNoticeForTheScripts) {
  ScriptedTcpServer server;
  lobby->Connect("127.0.0.1", server.Port());
  auto peer = server.Accept();
  ASSERT_TRUE(FrameUntil("LobbyNetwork", "OnConnected"));
  EXPECT_EQ(CountCalls("GameNetwork", "OnConnected"), 0u);
  peer->Close();
  ASSERT_TRUE(FrameUntil("LobbyNetwork", "OnNetError"));
  EXPECT_FALSE(lobby->IsConnected());
}

TEST_F(Helpers, LobbyResolvesNamesAndKeepsIpv6) {
  ScriptedTcpServer server;
  lobby->Connect("localhost", server.Port());
  auto peer = server.Accept();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(FrameUntil("LobbyNetwork", "OnConnected"));
  EXPECT_EQ(lobby->Channel()->NetworkType(), QuarnFramework::Network::NetworkType::IPv4);
  ASSERT_TRUE(peer->Write(kvltest::Frame(9, {7})));
  ASSERT_TRUE(FrameUntil("LobbyNetwork", "OnReceive"));

  ScriptedTcpServer v6(true);
  // Connects again without a Close in between, so the helper must replace the live IPv4 connection
  // and switch the channel's network type.
  lobby->Connect("::1", v6.Port());
  auto peer6 = v6.Accept();
  ASSERT_TRUE(peer6);
  // The count is 2 because the first connection's notice is still in the list; with 1 the wait
  // would return before this connect was reported.
  ASSERT_TRUE(FrameUntil("LobbyNetwork", "OnConnected", 2));
  EXPECT_EQ(lobby->Channel()->NetworkType(), QuarnFramework::Network::NetworkType::IPv6);
  lobby->Close();
}

TEST_F(Helpers, LobbyPrefersIpv4AndNeverTruncatesIpv6) {
  using host::IpAddress;
  auto v6 = *IpAddress::Parse("2001:db8::a0b:c0d");
  auto mapped = *IpAddress::Parse("::ffff:10.0.0.9");
  auto v4 = IpAddress::V4(10, 0, 0, 1);
  EXPECT_EQ(LobbyNetworkChannelHelper::Choose({v6}), v6);
  EXPECT_EQ(LobbyNetworkChannelHelper::Choose({v6, v4}), v4);
  EXPECT_EQ(LobbyNetworkChannelHelper::Choose({mapped}).ToString(), "10.0.0.9");
}

// Unlike the game helper, which frames a missing body as a bare header, the lobby helper throws to
// its caller. Its heartbeat reports success without a script answer being set.
TEST_F(Helpers, LobbySendNeedsABodyAndFailsToTheCaller) {
  EXPECT_THROW(lobby->Send(1, std::nullopt), std::invalid_argument);
  EXPECT_TRUE(lobby->SendHeartBeat());
}

// With no answer set the script call yields nullopt, which must read as false. The call is
// recorded either way, hence 2 at the end.
TEST_F(Helpers, GameHeartBeatAsksTheScriptAndMissingCountsAsFalse) {
  EXPECT_FALSE(game->SendHeartBeat());
  fw.heartBeatAnswer["GameNetwork"] = true;
  EXPECT_TRUE(game->SendHeartBeat());
  EXPECT_EQ(CountCalls("GameNetwork", "SendHeartBeat"), 2u);
}

// After backToLobby there is no network component until Build makes a new one, and later tests
// rely on that rebuild through fw.network. The list of reloaded scenes is not emptied by
// ClearCalls, so it holds every reload since the framework was created.
TEST_F(Helpers, BackToLobbyRestartsTheFrameworkAndTheChannelsLiveOn) {
  auto channel = game->Channel();
  game->backToLobby();
  EXPECT_EQ(fw.reloadedScenes, std::vector<int>{0});
  EXPECT_EQ(HostQuarnFramework::Runtime::GameEntry::GetComponent<
                HostQuarnFramework::Runtime::NetworkComponent>(),
            nullptr);
  // The reloaded scene brings new components; the helpers and their channels are the same.
  fw.Build();
  EXPECT_EQ(GameNetworkChannelHelper::Instance()->Channel(), channel);
  EXPECT_EQ(fw.network->NetworkChannelCount(), 2);
  ScriptedTcpServer server;
  game->Connect(16777343, server.Port());
  auto peer = server.Accept();
  ASSERT_TRUE(FrameUntil("GameNetwork", "OnConnected"));
  game->Close();
}

TEST_F(Helpers, GameHeartBeatFallsDueOnUnscaledFrameTime) {
  ScriptedTcpServer server;
  game->Connect(16777343, server.Port());
  auto peer = server.Accept();
  ASSERT_TRUE(FrameUntil("GameNetwork", "OnConnected"));
  host::Time::SetTimeScale(0);  // the game is paused; heartbeats are not
  // The interval is 60 seconds: 59 one-second frames stay below it and the next one reaches it.
  for (int i = 0; i < 59; ++i) fw.Frame(1.0);
  EXPECT_EQ(CountCalls("GameNetwork", "SendHeartBeat"), 0u);
  fw.Frame(1.0);
  EXPECT_EQ(CountCalls("GameNetwork", "SendHeartBeat"), 1u);
  // The time scale is global, so leaving it at 0 would carry over into later tests.
  host::Time::SetTimeScale(1);
  // The lobby channel has no heartbeat at all.
  EXPECT_EQ(CountCalls("LobbyNetwork", "SendHeartBeat"), 0u);
  game->Close();
}
