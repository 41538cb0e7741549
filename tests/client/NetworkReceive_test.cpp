// Packets that a script keeps from its OnReceive, read back after later reads have come in.
#include "WiringFixture.h"
#include "net/NetworkHost.h"

namespace {

using namespace wiringtest;
using ReceiveWiring = WiringFixture;

// The script stores the packet objects themselves and looks into them after two more packets have
// arrived, so a packet must own its bytes and not point into the channel's receive storage.
TEST_F(ReceiveWiring, AScriptKeepsReceivedPacketsAndReadsThemAfterLaterReads) {
  InitState(R"lua(
    kept = {}
    GameNetwork = {
      OnConnected = function() record("connected") end,
      OnReceive = function(p) kept[#kept + 1] = p; record("got", #kept) end,
      SendHeartBeat = function() return true end,
    }
    function check()
      local a, b, c = kept[1], kept[2], kept[3]
      record("first", a.PacketHeader.MsgID, a.PacketHeader.PacketLength,
             tostring(a.PacketBody.Buffer == "\1\2\3"))
      local s = b.PacketBody.Buffer
      record("second", b.PacketHeader.MsgID, #s, s:byte(1), s:byte(#s))
      record("third", c.PacketHeader.MsgID, c.PacketHeader.PacketLength, tostring(c.PacketBody))
    end)lua");
  auto game = KVL::Network::GameNetworkChannelHelper::Instance();
  // The helper is a process-wide instance, so its channel is created here just when the current
  // network component lacks one.
  if (!network->HasNetworkChannel("Game")) network->CreateNetworkChannel("Game", game);
  ASSERT_TRUE(game->Channel());

  kvltest::ScriptedTcpServer server;
  game->Connect(16777343, server.Port());
  auto peer = server.Accept();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(kvltest::WaitFor([&] {
    Frame();
    return wiringtest::Has("connected");
  }));
  std::vector<uint8_t> big(70000);
  // The cast keeps the low eight bits, so the first byte is 1 and the last is 69999 * 7 + 1 =
  // 489994, which leaves 10. The script compares these two ends and the length.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 + 1);
  // Each write is delivered before the next comes in, so the channel's storage is reused.
  const std::vector<std::vector<uint8_t>> writes = {kvltest::Frame(7, {1, 2, 3}),
                                                    kvltest::Frame(8, big), kvltest::Frame(9, {})};
  for (size_t i = 0; i < writes.size(); ++i) {
    ASSERT_TRUE(peer->Write(writes[i]));
    ASSERT_TRUE(kvltest::WaitFor([&] {
      Frame();
      return wiringtest::Has("got " + std::to_string(i + 1));
    }));
  }
  ASSERT_TRUE(lua->DoString("check()"));
  EXPECT_TRUE(wiringtest::Has("first 7 3 true"));
  EXPECT_TRUE(
      wiringtest::Has("second 8 70000 1 " + std::to_string(static_cast<uint8_t>(69999 * 7 + 1))));
  // A frame without payload has length 0, and its PacketBody reaches the script as nil, not as an
  // empty buffer.
  EXPECT_TRUE(wiringtest::Has("third 9 0 nil"));
}

}  // namespace
