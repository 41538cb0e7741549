// The dev server's game peer through the client's own lobby channel: the framing both sides
// speak, the login reply, the pushed notice and the peer's close.
#include "FrameworkTestSupport.h"
#include "net/LobbyNetworkChannelHelper.h"
#include "net/PacketBody.h"
#include "net/PacketHeader.h"
#include "support/DevServer.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nettest;
using KVL::Network::LobbyNetworkChannelHelper;

namespace {

struct Received {
  uint16_t id;
  uint32_t error;
  std::string body;
};

// The framework and the lobby helper are process-wide and outlive each test, while the content
// folder and the server are new for each one. The server member is declared after dir, so it is
// destroyed first and its folder still exists while it shuts down.
class DevGamePeer : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("version.xml", "<Info/>");
    server = std::make_unique<kvltest::DevServer>(dir.Path());
    lobby = LobbyNetworkChannelHelper::Instance();
    lobby->Close();
    // This frame delivers whatever an earlier test left queued, and the clear after it wipes those
    // calls. In the opposite order a stale OnNetError could satisfy a later wait.
    fw.Frame();
    fw.ClearCalls();
  }
  void TearDown() override { lobby->Close(); }

  size_t Count(const std::string& function) {
    auto calls = fw.Calls();
    return std::count_if(calls.begin(), calls.end(), [&](const ScriptCall& c) {
      return c.module == "LobbyNetwork" && c.function == function;
    });
  }
  // The count runs from the last ClearCalls, not from this call, so a notice that came in during
  // an earlier wait still satisfies a later one. A false result means that the wait ran out.
  bool FrameUntil(const std::string& function, size_t n = 1) {
    return kvltest::WaitFor([&] {
      fw.Frame();
      return Count(function) >= n;
    });
  }
  // Rebuilds the messages from the recorded OnReceive calls, whose first argument is the packet. A
  // packet without a body gives an empty string instead of a null dereference.
  std::vector<Received> Messages() {
    std::vector<Received> out;
    for (const auto& c : fw.Calls()) {
      if (c.module != "LobbyNetwork" || c.function != "OnReceive") continue;
      auto packet = std::get<std::shared_ptr<QuarnFramework::Network::Packet>>(c.args.at(0));
      auto h = std::static_pointer_cast<KVL::Network::PacketHeader>(packet->PacketHeader());
      auto b = std::static_pointer_cast<KVL::Network::PacketBody>(packet->PacketBody());
      auto bytes = b ? b->Buffer() : std::span<const uint8_t>{};
      out.push_back({h->MsgID(), h->MsgError(), std::string(bytes.begin(), bytes.end())});
    }
    return out;
  }
  void Send(int id, const std::string& body) {
    std::vector<uint8_t> bytes(body.begin(), body.end());
    lobby->Send(id, std::span<const uint8_t>(bytes));
  }

  TestFramework& fw = TestFramework::Get();
  kvltest::TempDir dir;
  std::unique_ptr<kvltest::DevServer> server;
  std::shared_ptr<LobbyNetworkChannelHelper> lobby;
};

TEST_F(DevGamePeer, ScriptedConversationsOverTheLobbyChannel) {
  struct Case {
    int sendId;
    std::string sendBody;
    std::vector<Received> expected;
  } cases[] = {
      {1,
       "demo",
       {{1, 0, R"({"ret":0,"uid":"u_demo"})"},
        {2, 0, R"({"notice":"welcome to the dev server"})"}}},
      // Only name characters of the account come back inside the reply's JSON.
      {1,
       "a\"b}c",
       {{1, 0, R"({"ret":0,"uid":"u_abc"})"}, {2, 0, R"({"notice":"welcome to the dev server"})"}}},
      // Anything but a login first is refused, and the peer still closes.
      {7, "x", {{7, 1, R"({"ret":1})"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sendBody);
    fw.ClearCalls();
    lobby->Connect("127.0.0.1", server->GamePort());
    ASSERT_TRUE(FrameUntil("OnConnected"));
    Send(c.sendId, c.sendBody);
    // Waiting for the exact number of replies and then for the close lets the size check below
    // catch a surplus message as well as a missing one.
    ASSERT_TRUE(FrameUntil("OnReceive", c.expected.size()));
    // The peer's close reaches the scripts as the channel's error notice.
    ASSERT_TRUE(FrameUntil("OnNetError"));
    EXPECT_FALSE(lobby->IsConnected());
    auto got = Messages();
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].id, c.expected[i].id);
      EXPECT_EQ(got[i].error, c.expected[i].error);
      EXPECT_EQ(got[i].body, c.expected[i].body);
    }
    lobby->Close();
    fw.Frame();
  }
}

// Takes a well-formed empty frame and spoils one byte. Byte 3 is the top byte of the little-endian
// length, so a 1 there adds 0x01000000, which is 16 MiB; byte 4 is the first byte of the magic.
TEST_F(DevGamePeer, OversizeOrForeignHeadersAreClosedWithoutAReply) {
  struct Case {
    const char* what;
    size_t at;
    uint8_t value;
  } cases[] = {
      {"a 16 MiB body announced", 3, 1},  // nothing is allocated for it
      {"a foreign magic", 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fw.ClearCalls();
    lobby->Connect("127.0.0.1", server->GamePort());
    ASSERT_TRUE(FrameUntil("OnConnected"));
    std::vector<uint8_t> header = LobbyNetworkChannelHelper::Frame(1, {});
    header[c.at] = c.value;
    // Goes straight to the channel, because the helper's own Send would build a fresh, correct
    // header around the bytes.
    lobby->Channel()->Send(std::span<const uint8_t>(header));
    ASSERT_TRUE(FrameUntil("OnNetError"));
    EXPECT_EQ(Count("OnReceive"), 0u);
    lobby->Close();
    fw.Frame();
  }
}

}  // namespace
