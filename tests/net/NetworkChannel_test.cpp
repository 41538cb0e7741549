#include "ChannelTestSupport.h"
#include "core/QuarnFrameworkException.h"
#include "host/socket/TcpSocket.h"

#include <algorithm>
#include <future>
#include <thread>

using namespace nettest;
using kvltest::Bytes;
using kvltest::Concat;
using kvltest::Frame;
using kvltest::RawHeader;
using kvltest::ScriptedTcpServer;
using kvltest::WaitFor;

namespace {
Bytes Pattern(size_t n, uint8_t seed) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 13);
  return b;
}
}  // namespace

// Every case on both decoding paths: through the helper's functions, and the game format that
// the channel decodes itself.
class NetworkChannel : public ChannelFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    helper->gameWireFormat = GetParam();
  }
  // The trace's newest lines, as many as `want` holds, once they are `want` or the wait ends.
  std::vector<std::string> NewestTraceLines(const std::vector<std::string>& want) {
    std::vector<std::string> got;
    WaitFor([&] {
      auto all = MessageTrace();
      got.assign(all.end() - static_cast<std::ptrdiff_t>(std::min(want.size(), all.size())),
                 all.end());
      return got == want;
    });
    return got;
  }
  // The channel's per-message trace lines, oldest first, without their times.
  static std::vector<std::string> MessageTrace() {
    std::vector<std::string> out;
    for (const auto& l : NetLog::Store().logs()) {
      auto text = l.substr(l.find('#') + 1);
      text.pop_back();  // the closing '$'
      if (text.rfind("Game#Parse", 0) == 0 || text.rfind("Game#ProcessPacket", 0) == 0)
        out.push_back(text);
    }
    return out;
  }
};
INSTANTIATE_TEST_SUITE_P(Decoding, NetworkChannel, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InPlace" : "ByHelper"; });

TEST_P(NetworkChannel, ConnectRunsInitializeOnceAndRaisesConnected) {
  EXPECT_EQ(helper->initialized.load(), 1);
  EXPECT_FALSE(channel->Connected());
  auto peer = ConnectTo(server);
  EXPECT_TRUE(channel->Connected());
  EXPECT_TRUE(channel->Active());
  EXPECT_EQ(channel->NetworkType(), QuarnFramework::Network::NetworkType::IPv4);
  EXPECT_EQ(channel->RemotePort(), server.Port());
  EXPECT_EQ(channel->RemoteIPAddress().ToString(), "127.0.0.1");
}

TEST_P(NetworkChannel, MessagesSplitAtEveryOffsetArriveWhole) {
  auto peer = ConnectTo(server);
  Bytes two = Concat({Frame(1, Pattern(9, 1)), Frame(2, Pattern(3, 2))});
  size_t expected = 0;
  for (size_t cut = 1; cut < two.size(); ++cut) {
    ASSERT_TRUE(peer->WriteSplit(two, {cut}));
    expected += 2;
    ASSERT_TRUE(PumpUntilDelivered(expected)) << "cut at " << cut;
    EXPECT_EQ(handler->packets[expected - 2].body, Pattern(9, 1));
    EXPECT_EQ(handler->packets[expected - 1].body, Pattern(3, 2));
  }
  EXPECT_EQ(CountOf("error"), 0u);
}

TEST_P(NetworkChannel, SeveralMessagesInOneWriteKeepTheirOrder) {
  auto peer = ConnectTo(server);
  std::vector<Bytes> frames;
  for (int i = 0; i < 50; ++i) frames.push_back(Frame(static_cast<uint16_t>(i), Pattern(i + 1, i)));
  frames.push_back(Frame(50, Pattern(200000, 3)));
  ASSERT_TRUE(peer->Write(Concat(frames)));
  ASSERT_TRUE(PumpUntilDelivered(51));
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(handler->packets[i].msgId, i);
    EXPECT_EQ(handler->packets[i].body, Pattern(i + 1, i));
  }
  EXPECT_EQ(handler->packets[50].body, Pattern(200000, 3));
}

TEST_P(NetworkChannel, HeaderOnlyMessagesAreDeliveredWithoutABody) {
  auto peer = ConnectTo(server);
  ASSERT_TRUE(peer->Write(Concat({RawHeader(24, 1), RawHeader(10, 2), Frame(3, {0xAA})})));
  ASSERT_TRUE(PumpUntilDelivered(3));
  EXPECT_EQ(handler->packets[0].length, 0);
  EXPECT_FALSE(handler->packets[0].hasBody);
  EXPECT_EQ(handler->packets[1].length, -14);
  EXPECT_FALSE(handler->packets[1].hasBody);
  EXPECT_EQ(handler->packets[2].body, Bytes{0xAA});
}

TEST_P(NetworkChannel, OversizeHeaderClosesWithAReceiveError) {
  channel->SetMaxPacketLength(1000);
  auto peer = ConnectTo(server);
  ASSERT_TRUE(peer->Write(Concat({Frame(1, {1}), RawHeader(0x7FFFFFFF, 2)})));
  ASSERT_TRUE(WaitFor([&] { return CountOf("error") == 1; }));
  auto n = Notices().back();
  EXPECT_EQ(n.code, NetworkErrorCode::ReceiveError);
  EXPECT_NE(n.message.find("exceeds the limit"), std::string::npos);
  EXPECT_FALSE(channel->Connected());
  EXPECT_TRUE(peer->WaitPeerClosed());
}

TEST_P(NetworkChannel, PacketsBeforeThePeersCloseAreDeliveredThenTheCloseIsReported) {
  auto peer = ConnectTo(server);
  ASSERT_TRUE(peer->Write(Concat({Frame(1, {1}), Frame(2, {2, 2})})));
  peer->Close();
  ASSERT_TRUE(WaitFor([&] { return channel->QueuedPacketCount() == 2; }));
  ASSERT_TRUE(WaitFor([&] {
    channel->Update(0, 0);
    return CountOf("error") == 1;
  }));
  ASSERT_EQ(handler->packets.size(), 2u);
  EXPECT_EQ(handler->packets[0].msgId, 1);
  EXPECT_EQ(handler->packets[1].body, (Bytes{2, 2}));
  EXPECT_EQ(Notices().back().message, "Connection closed by the peer");
  EXPECT_FALSE(channel->Connected());
}

TEST_P(NetworkChannel, PeerClosingMidBodyIsReportedAndLeavesNoSocket) {
  auto peer = ConnectTo(server);
  Bytes frame = Frame(1, Pattern(100, 1));
  ASSERT_TRUE(peer->Write(Bytes(frame.begin(), frame.begin() + 60)));
  peer->Close();
  ASSERT_TRUE(WaitFor([&] { return CountOf("error") == 1; }));
  EXPECT_EQ(Notices().back().code, NetworkErrorCode::ReceiveError);
  EXPECT_EQ(Notices().back().message, "Connection closed by the peer");
  EXPECT_FALSE(channel->Connected());
  channel->Update(0, 0);
  EXPECT_TRUE(handler->packets.empty());

  channel->Send(Bytes{1, 2, 3});
  ASSERT_EQ(CountOf("error"), 2u);
  EXPECT_EQ(Notices().back().code, NetworkErrorCode::SocketError);
  EXPECT_EQ(Notices().back().message, "You must connect first");
}

TEST_P(NetworkChannel, HeartBeatCountsUnscaledTimeAndMisses) {
  channel->SetHeartBeatInterval(60);
  channel->SetResetHeartBeatElapseSecondsWhenReceivePacket(false);
  auto peer = ConnectTo(server);
  // Scaled time stands still (time scale 0); only the unscaled time counts.
  channel->Update(0, 59.5f);
  EXPECT_EQ(helper->heartBeats.load(), 0);
  channel->Update(0, 0.5f);  // 60 s
  EXPECT_EQ(helper->heartBeats.load(), 1);
  EXPECT_EQ(CountOf("miss"), 0u);
  channel->Update(0, 40);  // 100 s: a body arrives and clears the missed count
  ASSERT_TRUE(peer->Write(Frame(1, {1})));
  ASSERT_TRUE(PumpUntilDelivered(1));
  channel->Update(0, 20);  // 120 s
  EXPECT_EQ(helper->heartBeats.load(), 2);
  EXPECT_EQ(CountOf("miss"), 0u);
  channel->Update(0, 60);  // 180 s
  EXPECT_EQ(helper->heartBeats.load(), 3);
  ASSERT_EQ(CountOf("miss"), 1u);
  EXPECT_EQ(Notices().back().count, 1);
  channel->Update(0, 60);  // 240 s
  EXPECT_EQ(Notices().back().count, 2);

  // A header-only message does not count as an answer.
  ASSERT_TRUE(peer->Write(RawHeader(24, 2)));
  ASSERT_TRUE(PumpUntilDelivered(2));
  channel->Update(0, 60);
  EXPECT_EQ(Notices().back().count, 3);

  // A heartbeat the helper did not send is not a miss.
  helper->heartBeatResult = false;
  size_t misses = CountOf("miss");
  channel->Update(0, 60);
  EXPECT_EQ(CountOf("miss"), misses);
}

TEST_P(NetworkChannel, ZeroIntervalNeverAsksForAHeartBeat) {
  channel->SetHeartBeatInterval(0);
  auto peer = ConnectTo(server);
  for (int i = 0; i < 10; ++i) channel->Update(1, 1000);
  EXPECT_EQ(helper->heartBeats.load(), 0);
}

TEST_P(NetworkChannel, ReconnectLeavesTheOldSocketsBytesBehind) {
  auto oldPeer = ConnectTo(server);
  // Queued but not yet delivered when the new connect comes: dropped.
  ASSERT_TRUE(oldPeer->Write(Frame(1, {1})));
  ASSERT_TRUE(WaitFor([&] { return channel->QueuedPacketCount() == 1; }));

  ScriptedTcpServer second;
  auto newPeer = ConnectTo(second);
  EXPECT_TRUE(HasLog("断开现有链接"));
  EXPECT_TRUE(oldPeer->WaitPeerClosed());
  oldPeer->Write(Frame(2, {2}));  // lands on a closed socket; must never show up

  ASSERT_TRUE(newPeer->Write(Frame(3, {3})));
  ASSERT_TRUE(PumpUntilDelivered(1));
  ASSERT_EQ(handler->packets.size(), 1u);
  EXPECT_EQ(handler->packets[0].msgId, 3);
}

TEST_P(NetworkChannel, ReconnectWhileABodyIsHalfReceived) {
  auto oldPeer = ConnectTo(server);
  Bytes big = Frame(1, Pattern(100000, 1));
  ASSERT_TRUE(oldPeer->Write(Bytes(big.begin(), big.begin() + 50000)));
  ScriptedTcpServer second;
  auto newPeer = ConnectTo(second);
  oldPeer->Write(Bytes(big.begin() + 50000, big.end()));
  ASSERT_TRUE(newPeer->Write(Frame(2, Pattern(10, 2))));
  ASSERT_TRUE(PumpUntilDelivered(1));
  EXPECT_EQ(handler->packets[0].msgId, 2);
  EXPECT_EQ(handler->packets[0].body, Pattern(10, 2));
}

TEST_P(NetworkChannel, CloseFromTheSocketThreadWhileTheMainThreadSends) {
  for (int round = 0; round < 20; ++round) {
    auto peer = ConnectTo(server);
    std::atomic<bool> stop{false};
    std::thread closer([&] {
      peer->Read(24);  // the first send has arrived
      peer->Reset();
      stop = true;
    });
    Bytes frame = Frame(1, Pattern(100, 1));
    // A send that a completion's close beat to the socket fails to its caller; that is all.
    auto send = [&] {
      try {
        channel->Send(frame);
      } catch (const QuarnFramework::QuarnFrameworkException& e) {
        EXPECT_STREQ(e.what(), "The socket was closed before the send started");
      }
    };
    while (!stop) send();
    closer.join();
    ASSERT_TRUE(WaitFor([&] {
      send();
      return !channel->Connected();
    }));
  }
}

TEST_P(NetworkChannel, ConnectErrorIsReportedAsANotice) {
  uint16_t port;
  {
    ScriptedTcpServer gone;
    port = gone.Port();
  }
  channel->Connect(host::IpAddress::V4(127, 0, 0, 1), port);
  ASSERT_TRUE(WaitFor([&] { return CountOf("error") == 1; }));
  EXPECT_EQ(Notices()[0].code, NetworkErrorCode::ConnectError);
  EXPECT_FALSE(channel->Active());
}

TEST_P(NetworkChannel, DecodeFailureStallsTheChannelAndCloseDiscardsItsPackets) {
  if (GetParam()) GTEST_SKIP() << "a header the channel decodes itself is never null";
  auto peer = ConnectTo(server);
  ASSERT_TRUE(peer->Write(Frame(1, {1})));
  ASSERT_TRUE(WaitFor([&] { return channel->QueuedPacketCount() == 1; }));
  helper->nullHeader = true;
  ASSERT_TRUE(peer->Write(Frame(2, {2})));
  ASSERT_TRUE(WaitFor([&] { return CountOf("error") == 1; }));
  EXPECT_EQ(Notices().back().code, NetworkErrorCode::DeserializePacketHeaderError);
  EXPECT_EQ(Notices().back().message, "Packet header is null");
  EXPECT_TRUE(channel->Connected());  // stalled: open but inactive
  EXPECT_FALSE(channel->Active());
  channel->Update(0, 0);
  EXPECT_TRUE(handler->packets.empty());
  channel->Close();
  EXPECT_EQ(channel->QueuedPacketCount(), 0u);
}

TEST_P(NetworkChannel, SendsGoOutWholeAndInOrder) {
  auto peer = ConnectTo(server);
  Bytes a = Frame(1, Pattern(30000, 1)), b = Frame(2, Pattern(5, 2));
  channel->Send(a);
  channel->Send(std::span<const uint8_t>(b), 0, b.size());
  auto got = peer->Read(a.size() + b.size());
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, Concat({a, b}));
  EXPECT_TRUE(WaitFor([&] { return sentBytes.load() == static_cast<int>(a.size() + b.size()); }));
  EXPECT_THROW(channel->Send(std::span<const uint8_t>(b), 2, b.size()), std::out_of_range);
}

TEST_P(NetworkChannel, MisuseThrowsWithItsText) {
  EXPECT_THROW(channel->RegisterHandler(nullptr), QuarnFramework::QuarnFrameworkException);
  try {
    channel->RegisterHandler(std::make_shared<RecordingHandler>());
    FAIL();
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    EXPECT_STREQ(e.what(), "Event '7' not allow multi hander.");
  }
  try {
    channel->RemotePort();
    FAIL();
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    EXPECT_STREQ(e.what(), "You must connect first.");
  }
  try {
    channel->LocalPort();
    FAIL();
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    EXPECT_STREQ(e.what(), "You must connect first");
  }
  channel->SendPacket(std::any{});
  EXPECT_EQ(Notices().back().message, "Packet is  null");
}

TEST_P(NetworkChannel, DeliveryTakesOnlyWhatWasQueuedWhenTheFrameBegan) {
  auto peer = ConnectTo(server);
  ASSERT_TRUE(peer->Write(Concat({Frame(1, {1}), Frame(2, {2})})));
  ASSERT_TRUE(WaitFor([&] { return channel->QueuedPacketCount() == 2; }));
  // The handler closes the channel on the first packet: the second is never delivered.
  handler->onHandle = [&] { channel->Close(); };
  channel->Update(0, 0);
  EXPECT_EQ(handler->packets.size(), 1u);
}

namespace {

// A hook still running on the socket thread when its owner replaces the hooks: the owner may
// free what the hook uses as soon as SetHooks returns, so it must not return before the hook.
TEST_P(NetworkChannel, SetHooksWaitsForAHookRunningOnTheSocketThread) {
  std::promise<void> entered, release;
  auto releasing = release.get_future().share();
  std::atomic<bool> hookDone{false};
  Channel::Hooks hooks;
  hooks.NetworkChannelConnected = [&, releasing](Channel&, const std::any&) {
    entered.set_value();
    releasing.wait();
    hookDone = true;
  };
  channel->SetHooks(std::move(hooks));
  channel->Connect(*host::IpAddress::Parse(server.Address()), server.Port());
  auto peer = server.Accept();
  ASSERT_TRUE(peer);
  entered.get_future().wait();

  std::atomic<bool> doneWhenReturned{false};
  auto replacing = std::async(std::launch::async, [&] {
    channel->SetHooks({});
    doneWhenReturned = hookDone.load();
  });
  // Not a timing assertion: a correct SetHooks can never be ready here.
  EXPECT_EQ(replacing.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  release.set_value();
  replacing.get();
  EXPECT_TRUE(doneWhenReturned);
}

// A hook replacing its own channel's hooks does not wait for itself.
TEST_P(NetworkChannel, AHookMayReplaceItsOwnChannelsHooks) {
  std::atomic<bool> replaced{false};
  Channel::Hooks hooks;
  auto self = channel;
  hooks.NetworkChannelConnected = [&replaced, self](Channel&, const std::any&) {
    self->SetHooks({});
    replaced = true;
  };
  channel->SetHooks(std::move(hooks));
  channel->Connect(*host::IpAddress::Parse(server.Address()), server.Port());
  auto peer = server.Accept();
  ASSERT_TRUE(peer);
  EXPECT_TRUE(WaitFor([&] { return replaced.load(); }));
}

}  // namespace

namespace {

// A peer sending far more than the queue may hold while the main thread runs no frame: the
// channel stops reading at the bound, the rest waits in the socket buffers and at the peer,
// and once frames run again every message arrives, in order.
TEST_P(NetworkChannel, AFullQueueStopsReadingUntilTheMainThreadDrainsIt) {
  const size_t bound = 1u << 20;
  channel->SetMaxQueuedBytes(bound);
  auto peer = ConnectTo(server);
  const int count = 256;
  const size_t body = 128u << 10;  // 32 MiB in all: past any loopback socket buffer
  std::atomic<bool> written{false};
  std::thread writer([&] {
    for (int i = 0; i < count; ++i)
      if (!peer->Write(Frame(static_cast<uint16_t>(i), Pattern(body, i)))) return;
    written = true;
  });
  ASSERT_TRUE(WaitFor([&] { return channel->QueuedBytes() >= bound; }));
  // One read completion at most past the bound, whenever it is looked at.
  EXPECT_LE(channel->QueuedBytes(), bound + host::TcpSocket::kReadChunk);
  EXPECT_LT(channel->QueuedPacketCount(), static_cast<size_t>(count));
  EXPECT_FALSE(written.load());

  ASSERT_TRUE(PumpUntilDelivered(count));
  writer.join();
  EXPECT_TRUE(written.load());
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(handler->packets[i].msgId, i);
    EXPECT_EQ(handler->packets[i].body, Pattern(body, i)) << i;
  }
  EXPECT_EQ(CountOf("error"), 0u);
}

}  // namespace

TEST_P(NetworkChannel, EachMessageLeavesTheSameFourTraceLinesAndTheSameFields) {
  auto peer = ConnectTo(server);
  Bytes header = RawHeader(24, 6);
  header[8] = 3;    // type
  header[12] = 9;   // error
  header[16] = 77;  // first param
  ASSERT_TRUE(peer->Write(Concat({Frame(5, {1, 2, 3}), header, Frame(7, {})})));
  ASSERT_TRUE(PumpUntilDelivered(2));
  const std::string tail = "#NetworkChannelCustomError#null#customErrorData#null";
  const std::vector<std::string> want = {
      "Game#Parse#False",
      "Game#ProcessPacketHeader#PacketHeader(MsgSize=27,MsgID=5,MsgType=0,MsgError=0)#Length#24" +
          tail,
      "Game#Parse#True",
      "Game#ProcessPacket#PacketBody(3 bytes)#Length#3" + tail,
      "Game#Parse#False",
      "Game#ProcessPacketHeader#PacketHeader(MsgSize=24,MsgID=6,MsgType=3,MsgError=9)#Length#24" +
          tail,
      "Game#Parse#False",
      "Game#ProcessPacketHeader#PacketHeader(MsgSize=24,MsgID=7,MsgType=0,MsgError=0)#Length#24" +
          tail,
  };
  // The trace is process-wide and capped: the newest lines are this test's.
  EXPECT_EQ(NewestTraceLines(want), want);
  ASSERT_TRUE(PumpUntilDelivered(3));
  auto& p = handler->packets;
  EXPECT_EQ(p[0].body, (Bytes{1, 2, 3}));
  EXPECT_FALSE(p[1].hasBody);
  EXPECT_EQ(p[1].msgId, 6);
  EXPECT_EQ(p[2].length, 0);
}

TEST_P(NetworkChannel, APacketsHeaderAndBodyOutliveThePacket) {
  auto peer = ConnectTo(server);
  ASSERT_TRUE(peer->Write(Frame(4, Pattern(300, 4))));
  ASSERT_TRUE(PumpUntilDelivered(1));
  std::shared_ptr<IPacketHeader> header = handler->last->PacketHeader();
  std::shared_ptr<IPacketBody> body = handler->last->PacketBody();
  handler->last.reset();
  channel->Close();
  channel->Update(0, 0);
  auto h = std::static_pointer_cast<KVL::Network::PacketHeader>(header);
  auto b = std::static_pointer_cast<KVL::Network::PacketBody>(body);
  EXPECT_EQ(h->MsgID(), 4);
  EXPECT_EQ(h->PacketLength(), 300);
  EXPECT_EQ(Bytes(b->Buffer().begin(), b->Buffer().end()), Pattern(300, 4));
  // A copy owns its bytes; clearing the original leaves it whole.
  KVL::Network::PacketBody copy(*b);
  b->Clear();
  EXPECT_FALSE(b->HasBuffer());
  EXPECT_EQ(Bytes(copy.Buffer().begin(), copy.Buffer().end()), Pattern(300, 4));
}

// Whatever the decoding path, a handler may read a message in place and keep the objects of
// only some; those own their bytes while later reads reuse the channel's storage.
TEST_P(NetworkChannel, AHandlerReadsInPlaceAndKeepsOnlyWhatItShares) {
  handler->inPlace = true;
  std::vector<std::pair<size_t, std::shared_ptr<Packet>>> kept;  // delivery index, packet
  size_t seen = 0;
  handler->onReceive = [&](const QuarnFramework::Network::ReceivedPacket& p) {
    EXPECT_EQ(p.Id(), 7);
    EXPECT_EQ(p.GameHeader() != nullptr, GetParam());
    if (seen++ % 2 == 0) {
      const auto& a = p.Share();
      EXPECT_EQ(a.get(), p.Share().get());  // made once
      ASSERT_TRUE(a);
      EXPECT_EQ(a->Id(), 7);
      kept.emplace_back(seen - 1, a);
    }
  };
  struct Row {
    uint16_t id;
    size_t size;  // 0: header only
  };
  const std::vector<Row> rows = {{1, 100}, {2, 0}, {3, 5000}, {4, 1}, {5, 70000}, {6, 0}};
  auto peer = ConnectTo(server);
  Bytes all;
  for (int round = 0; round < 3; ++round)
    for (const auto& r : rows) {
      auto f = Frame(r.id, Pattern(r.size, static_cast<uint8_t>(r.id + round)));
      all.insert(all.end(), f.begin(), f.end());
    }
  ASSERT_TRUE(peer->Write(all));
  ASSERT_TRUE(PumpUntilDelivered(3 * rows.size()));
  ASSERT_EQ(handler->packets.size(), 3 * rows.size());
  for (size_t i = 0; i < handler->packets.size(); ++i) {
    const auto& r = rows[i % rows.size()];
    const auto want = Pattern(r.size, static_cast<uint8_t>(r.id + i / rows.size()));
    const auto& d = handler->packets[i];
    EXPECT_EQ(d.msgId, r.id) << i;
    EXPECT_EQ(d.length, static_cast<int>(r.size)) << i;
    EXPECT_EQ(d.hasBody, r.size > 0) << i;
    EXPECT_EQ(d.body, want) << i;
  }
  ASSERT_EQ(kept.size(), (3 * rows.size() + 1) / 2);
  channel->Close();
  for (const auto& [i, packet] : kept) {
    const auto& r = rows[i % rows.size()];
    auto h = std::static_pointer_cast<KVL::Network::PacketHeader>(packet->PacketHeader());
    EXPECT_EQ(h->MsgID(), r.id) << i;
    auto b = std::static_pointer_cast<KVL::Network::PacketBody>(packet->PacketBody());
    ASSERT_EQ(b != nullptr, r.size > 0) << i;
    if (b) {
      EXPECT_EQ(Bytes(b->Buffer().begin(), b->Buffer().end()),
                Pattern(r.size, static_cast<uint8_t>(r.id + i / rows.size())))
          << i;
    }
  }
}

// A body that comes in a later read than its header leaves the same lines as one read would.
TEST_P(NetworkChannel, ABodyInALaterReadLeavesTheSameTraceLines) {
  auto peer = ConnectTo(server);
  const std::string tail = "#NetworkChannelCustomError#null#customErrorData#null";
  const std::string headerLine =
      "Game#ProcessPacketHeader#PacketHeader(MsgSize=27,MsgID=5,MsgType=0,MsgError=0)#Length#24" +
      tail;
  ASSERT_TRUE(peer->Write(RawHeader(27, 5)));
  ASSERT_TRUE(WaitFor([&] {
    auto all = MessageTrace();
    return !all.empty() && all.back() == headerLine;
  }));
  ASSERT_TRUE(peer->Write({1, 2, 3}));
  ASSERT_TRUE(PumpUntilDelivered(1));
  const std::vector<std::string> want = {"Game#Parse#False", headerLine, "Game#Parse#True",
                                         "Game#ProcessPacket#PacketBody(3 bytes)#Length#3" + tail};
  EXPECT_EQ(NewestTraceLines(want), want);
  EXPECT_EQ(handler->packets.at(0).body, (Bytes{1, 2, 3}));
}

// The cap holds wherever the message sits in a read: the message at the cap goes through, the
// first one above it closes the channel, and the trace shows both as one message at a time does.
TEST_P(NetworkChannel, TheCapHoldsForEveryMessageOfARead) {
  struct Row {
    std::vector<size_t> bodies;  // the last one is above the cap of 100
  };
  const std::string tail = "#NetworkChannelCustomError#null#customErrorData#null";
  channel->SetMaxPacketLength(100);
  for (const Row& r : {Row{{101}}, Row{{100, 101}}, Row{{50, 1, 100, 150}}}) {
    std::vector<Bytes> frames;
    for (size_t i = 0; i < r.bodies.size(); ++i)
      frames.push_back(Frame(static_cast<uint16_t>(i + 1), Pattern(r.bodies[i], 1)));
    const size_t errors = CountOf("error");
    auto peer = ConnectTo(server);
    ASSERT_TRUE(peer->Write(Concat(frames)));
    ASSERT_TRUE(WaitFor([&] { return CountOf("error") == errors + 1; }));
    const size_t over = r.bodies.back();
    EXPECT_EQ(Notices().back().message,
              "Packet length " + std::to_string(over) + " exceeds the limit of 100 bytes");
    std::vector<std::string> want;
    if (r.bodies.size() > 1) {
      const size_t last = r.bodies[r.bodies.size() - 2];
      want = {"Game#Parse#True", "Game#ProcessPacket#PacketBody(" + std::to_string(last) +
                                     " bytes)#Length#" + std::to_string(last) + tail};
    }
    want.push_back("Game#Parse#False");
    want.push_back("Game#ProcessPacketHeader#PacketHeader(MsgSize=" + std::to_string(over + 24) +
                   ",MsgID=" + std::to_string(r.bodies.size()) +
                   ",MsgType=0,MsgError=0)#Length#24" + tail);
    // The read's trace lines reach the trace when its completion ends, after the error.
    EXPECT_EQ(NewestTraceLines(want), want);
    EXPECT_FALSE(channel->Connected());
  }
}

// A read of more messages than the trace keeps: its newest message lines are all there, in
// order, with none missing between them, whatever mix of header-only and whole messages.
TEST_P(NetworkChannel, AReadOfManyMessagesLeavesItsNewestLinesInOrder) {
  struct Row {
    size_t messages;
    size_t headerOnlyEvery;  // 0: every message has a body
  };
  const std::string tail = "#NetworkChannelCustomError#null#customErrorData#null";
  size_t delivered = 0;
  for (const Row& r : {Row{600, 0}, Row{1500, 3}, Row{2600, 2}, Row{700, 1}}) {
    std::vector<Bytes> frames;
    std::vector<std::string> want;
    for (size_t i = 0; i < r.messages; ++i) {
      const bool headerOnly = r.headerOnlyEvery && i % r.headerOnlyEvery == 0;
      const size_t body = headerOnly ? 0 : 1 + i % 40;
      const auto id = static_cast<uint16_t>(i);
      frames.push_back(Frame(id, Pattern(body, 3)));
      want.push_back("Game#Parse#False");
      want.push_back("Game#ProcessPacketHeader#PacketHeader(MsgSize=" + std::to_string(body + 24) +
                     ",MsgID=" + std::to_string(id) + ",MsgType=0,MsgError=0)#Length#24" + tail);
      if (body == 0) continue;
      want.push_back("Game#Parse#True");
      want.push_back("Game#ProcessPacket#PacketBody(" + std::to_string(body) + " bytes)#Length#" +
                     std::to_string(body) + tail);
    }
    auto peer = ConnectTo(server);
    ASSERT_TRUE(peer->Write(Concat(frames)));
    delivered += r.messages;
    ASSERT_TRUE(PumpUntilDelivered(delivered));
    ASSERT_EQ(handler->packets.back().msgId, static_cast<int>(r.messages - 1));
    std::vector<std::string> got;
    WaitFor([&] {
      got = MessageTrace();
      return !got.empty() && got.back() == want.back();
    });
    // Only a few text lines of the reads sit between the newest message lines.
    ASSERT_GE(got.size(), NetLogStore::kKeptLines - 40);
    ASSERT_LE(got.size(), want.size());
    const std::vector<std::string> suffix(want.end() - static_cast<std::ptrdiff_t>(got.size()),
                                          want.end());
    EXPECT_EQ(got, suffix) << r.messages;
  }
}

// Each read is kept once: the trace keeps the memory the socket read into, reads one after
// another share one block, and a handler reading in place reads the trace's own bytes.
TEST_P(NetworkChannel, AReadIsKeptOnceForTheTraceAndTheBodies) {
  handler->inPlace = true;
  std::vector<const uint8_t*> bodies;
  handler->onReceive = [&](const QuarnFramework::Network::ReceivedPacket& p) {
    bodies.push_back(p.GameBody().data());
  };
  // The first block the trace ever keeps is cut to its bytes; this is about the later ones.
  NetLog::Bin(std::make_shared<const std::vector<uint8_t>>(1, uint8_t{0}));
  auto peer = ConnectTo(server);
  const std::vector<size_t> sizes = {100, 1, 5000, 20000, 3, 0, 7};
  std::vector<Bytes> frames;
  for (size_t i = 0; i < sizes.size(); ++i) {
    frames.push_back(Frame(static_cast<uint16_t>(i + 1), Pattern(sizes[i], uint8_t(0xA0 + i))));
    ASSERT_TRUE(peer->Write(frames.back()));
    ASSERT_TRUE(PumpUntilDelivered(i + 1));  // one message per read
  }
  const auto bins = NetLog::Store().binlogs();
  std::vector<const NetLog::BinLog*> found;
  auto from = bins.rbegin();
  for (size_t i = sizes.size(); i-- > 0;) {
    const auto& want = frames[i];
    from = std::find_if(from, bins.rend(), [&](const NetLog::BinLog& b) {
      return Bytes(b.data.begin(), b.data.end()) == want;
    });
    ASSERT_NE(from, bins.rend()) << i;
    found.insert(found.begin(), &*from);
    ++from;
  }
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto& bin = *found[i];
    EXPECT_EQ(bin.block, found[0]->block) << i;
    EXPECT_GE(bin.data.data(), bin.block->data()) << i;
    EXPECT_LE(bin.data.data() + bin.data.size(), bin.block->data() + bin.block->size()) << i;
    if (GetParam() && sizes[i] > 0) {
      EXPECT_EQ(bodies[i], bin.data.data() + 24) << i;
    }
  }
}
