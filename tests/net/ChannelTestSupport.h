// A channel on a scripted loopback peer with recording hooks, shared by the channel tests.
#pragma once

#include "net/NetLog.h"
#include "net/NetworkChannel.h"
#include "net/NetworkLog.h"
#include "net/PacketBody.h"
#include "net/PacketHeader.h"
#include "support/ScriptedTcpServer.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace nettest {

using QuarnFramework::Network::INetworkChannel;
using QuarnFramework::Network::IPacketBody;
using QuarnFramework::Network::IPacketHeader;
using QuarnFramework::Network::NetworkErrorCode;
using QuarnFramework::Network::Packet;
using Channel = QuarnFramework::Network::NetworkManager::NetworkChannel;

// The game wire header through the real decoders, with switches for failure cases.
class TestHelper : public QuarnFramework::Network::INetworkChannelHelper {
 public:
  int NetworkChannelId() const override { return 7; }
  int PacketHeaderLength() const override { return 24; }
  void Initialize(const std::shared_ptr<INetworkChannel>&) override { ++initialized; }
  void Shutdown() override {}
  bool SendHeartBeat() override {
    ++heartBeats;
    return heartBeatResult;
  }
  std::vector<uint8_t> Serialize(const std::any&) override { return std::vector<uint8_t>(4, 1); }
  // When set, the channel decodes the game format itself and the two functions below go unused.
  bool GameWireFormat() const override { return gameWireFormat; }
  std::shared_ptr<IPacketHeader> DeserializePacketHeader(std::span<const uint8_t> source,
                                                         std::any&) override {
    if (nullHeader) return nullptr;
    return KVL::Network::PacketHeader::Decode(source);
  }
  std::shared_ptr<IPacketBody> DeserializePacket(std::span<const uint8_t> source,
                                                 std::any&) override {
    return std::make_shared<KVL::Network::PacketBody>(
        std::vector<uint8_t>(source.begin(), source.end()));
  }

  std::atomic<int> initialized{0}, heartBeats{0};
  std::atomic<bool> heartBeatResult{true}, nullHeader{false}, gameWireFormat{false};
};

struct Delivered {
  uint16_t msgId;
  int length;
  bool hasBody;
  kvltest::Bytes body;
};

class RecordingHandler : public QuarnFramework::Network::IPacketHandler {
 public:
  int Id() const override { return 7; }
  void Handle(INetworkChannel*, const std::shared_ptr<Packet>& p) override {
    auto h = std::static_pointer_cast<KVL::Network::PacketHeader>(p->PacketHeader());
    auto b = std::static_pointer_cast<KVL::Network::PacketBody>(p->PacketBody());
    packets.push_back(
        {h->MsgID(), h->PacketLength(), b != nullptr,
         b ? kvltest::Bytes(b->Buffer().begin(), b->Buffer().end()) : kvltest::Bytes{}});
    last = p;
    if (onHandle) onHandle();
  }
  // With inPlace set, a message the channel decoded itself is read from its header and bytes,
  // and its objects are made only if onReceive asks for them.
  void Receive(INetworkChannel* sender, const QuarnFramework::Network::ReceivedPacket& p) override {
    if (!inPlace || !p.GameHeader()) {
      IPacketHandler::Receive(sender, p);
    } else {
      const auto* h = p.GameHeader();
      packets.push_back({h->MsgID(), h->PacketLength(), p.HasBody(),
                         kvltest::Bytes(p.GameBody().begin(), p.GameBody().end())});
    }
    if (onReceive) onReceive(p);
  }
  std::vector<Delivered> packets;  // main thread only
  std::shared_ptr<Packet> last;
  std::function<void()> onHandle;
  bool inPlace = false;
  std::function<void(const QuarnFramework::Network::ReceivedPacket&)> onReceive;
};

struct Notice {
  std::string kind;
  NetworkErrorCode code = NetworkErrorCode::SocketError;
  std::string message;
  int count = 0;
};

class ChannelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    helper = std::make_shared<TestHelper>();
    handler = std::make_shared<RecordingHandler>();
    channel = Channel::Create("Game", helper);
    channel->RegisterHandler(handler);
    // The hooks hold the recorded state themselves: a socket completion still running when a
    // test ends (or the next one starts) writes into live memory, never into a freed fixture.
    Channel::Hooks hooks;
    auto rec = m_recorded;
    hooks.NetworkChannelConnected = [rec](Channel&, const std::any&) {
      rec->Record(Notice{"connected", {}, {}, 0});
    };
    hooks.NetworkChannelError = [rec](Channel&, NetworkErrorCode c, const std::string& m) {
      rec->Record(Notice{"error", c, m, 0});
    };
    hooks.NetworkChannelMissHeartBeat = [rec](Channel&, int n) {
      rec->Record(Notice{"miss", {}, {}, n});
    };
    hooks.NetworkChannelSended = [rec](Channel&, int n, const std::any&) { rec->sentBytes += n; };
    channel->SetHooks(std::move(hooks));
    previousSink =
        KVL::Network::NetworkLog::SetSink([rec](KVL::Network::NetworkLogLevel, std::string_view t) {
          std::lock_guard lock(rec->mutex);
          rec->logLines.emplace_back(t);
        });
  }
  void TearDown() override {
    channel->SetHooks({});
    channel->Close();
    KVL::Network::NetworkLog::SetSink(previousSink);
  }

  void Record(Notice n) { m_recorded->Record(std::move(n)); }
  std::vector<Notice> Notices() {
    std::lock_guard lock(mutex);
    return notices;
  }
  size_t CountOf(const std::string& kind) {
    size_t n = 0;
    for (const auto& x : Notices()) n += x.kind == kind;
    return n;
  }
  bool HasLog(const std::string& text) {
    std::lock_guard lock(mutex);
    for (const auto& l : logLines)
      if (l == text) return true;
    return false;
  }

  // Connects the channel to the server and returns the server's side of the connection.
  std::unique_ptr<kvltest::ScriptedTcpServer::Connection> ConnectTo(kvltest::ScriptedTcpServer& s) {
    size_t before = CountOf("connected");
    channel->Connect(*host::IpAddress::Parse(s.Address()), s.Port());
    auto peer = s.Accept();
    EXPECT_TRUE(peer);
    EXPECT_TRUE(kvltest::WaitFor([&] { return CountOf("connected") > before; }));
    return peer;
  }

  // Runs frames (no time passing) until the handler has seen n packets in all.
  bool PumpUntilDelivered(size_t n) {
    return kvltest::WaitFor([&] {
      channel->Update(0, 0);
      return handler->packets.size() >= n;
    });
  }

  struct Recorded {
    void Record(Notice n) {
      std::lock_guard lock(mutex);
      notices.push_back(std::move(n));
    }
    std::mutex mutex;
    std::vector<Notice> notices;
    std::vector<std::string> logLines;
    std::atomic<int> sentBytes{0};
  };
  std::shared_ptr<Recorded> m_recorded = std::make_shared<Recorded>();
  std::mutex& mutex = m_recorded->mutex;
  std::vector<Notice>& notices = m_recorded->notices;
  std::vector<std::string>& logLines = m_recorded->logLines;
  std::atomic<int>& sentBytes = m_recorded->sentBytes;
  kvltest::ScriptedTcpServer server;
  std::shared_ptr<TestHelper> helper;
  std::shared_ptr<RecordingHandler> handler;
  std::shared_ptr<Channel> channel;
  KVL::Network::NetworkLogSink previousSink;
};

}  // namespace nettest
