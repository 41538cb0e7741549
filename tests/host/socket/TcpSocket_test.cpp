/*
 * Runs the asynchronous TCP socket against a scripted server on the same machine. Results arrive
 * through handlers, so the tests store them behind atomics or mutexes and poll with WaitFor. A
 * receive goes on while its handler returns true, and ends with either zero bytes, when the peer
 * closes, or an error, which is marked aborted when the local side closed the socket. State
 * captured by reference has to outlive the last handler call, which is one reason the tests wait
 * for the end.
 */
#include "host/socket/TcpSocket.h"

#include "support/ScriptedTcpServer.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using host::IpAddress;
using host::SocketError;
using host::TcpSocket;
using kvltest::Bytes;
using kvltest::ScriptedTcpServer;
using kvltest::WaitFor;

namespace {

// The error is written before done is set, so a thread that has seen done may read it. The handler
// holds a reference to this, so it must stay alive until then.
struct ConnectResult {
  std::atomic<bool> done{false};
  SocketError error;
};

// Returns while the connect may still be under way; callers wait on result.done before they use
// the connection.
std::shared_ptr<TcpSocket> ConnectTo(const ScriptedTcpServer& server, ConnectResult& result,
                                     std::chrono::milliseconds timeout = 5000ms) {
  auto address = *IpAddress::Parse(server.Address());
  auto socket = TcpSocket::Create(address.family);
  socket->AsyncConnect(address, server.Port(), timeout, [&result](const SocketError& e) {
    result.error = e;
    result.done = true;
  });
  return socket;
}

// Collects received bytes until the peer closes or an error arrives.
struct Receiver {
  std::mutex mutex;
  Bytes bytes;
  std::atomic<bool> ended{false};
  SocketError error;

  // The handler captures this object, so the receiver must outlive the receive. Once ended is
  // seen, bytes and error may be read without the lock, because the handler stores nothing after
  // it returns false.
  TcpSocket::ReceiveHandler Handler() {
    return [this](const uint8_t* data, size_t n, const SocketError& e) {
      std::lock_guard lock(mutex);
      if (e || n == 0) {
        error = e;
        ended = true;
        return false;
      }
      bytes.insert(bytes.end(), data, data + n);
      return true;
    };
  }
  size_t Size() {
    std::lock_guard lock(mutex);
    return bytes.size();
  }
};

}  // namespace

TEST(TcpSocket, ConnectsReceivesAndSeesThePeerClose) {
  for (bool ipv6 : {false, true}) {
    ScriptedTcpServer server(ipv6);
    ConnectResult connected;
    auto socket = ConnectTo(server, connected);
    auto peer = server.Accept();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(WaitFor([&] { return connected.done.load(); }));
    ASSERT_FALSE(connected.error) << connected.error.message;
    EXPECT_TRUE(socket->IsConnected());
    ASSERT_TRUE(socket->RemoteEndPoint());
    EXPECT_EQ(socket->RemoteEndPoint()->port, server.Port());
    EXPECT_EQ(socket->RemoteEndPoint()->address.IsV4(), !ipv6);
    ASSERT_TRUE(socket->LocalEndPoint());

    Receiver receiver;
    socket->StartReceive(receiver.Handler());
    // The pattern repeats every 256 bytes, so lost, doubled or reordered pieces show up in the
    // comparison unless they are shifted by a multiple of that. For example, byte 37 is 259 cut to
    // 8 bits, which is 3.
    Bytes payload(200000);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(peer->WriteSplit(payload, {1, 2, 3, 1000, 70000}));
    // Closes only the sending direction, after all data, so the socket must deliver every byte
    // before it reports the end.
    peer->ShutdownWrite();
    ASSERT_TRUE(WaitFor([&] { return receiver.ended.load(); }));
    EXPECT_FALSE(receiver.error);
    EXPECT_EQ(receiver.bytes, payload);
    EXPECT_FALSE(socket->IsConnected());
  }
}

// Four threads send 50 blocks each, every block filled with one value. If the stream holds whole
// blocks, each read of 50000 bytes contains a single value.
TEST(TcpSocket, ConcurrentSendsNeverInterleave) {
  ScriptedTcpServer server;
  ConnectResult connected;
  auto socket = ConnectTo(server, connected);
  auto peer = server.Accept();
  ASSERT_TRUE(WaitFor([&] { return connected.done.load(); }));

  constexpr int kThreads = 4, kPerThread = 50;
  constexpr size_t kSize = 50000;  // large enough for partial writes
  std::atomic<int> completed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // Thread 2 with i = 7 sends 107; the tags run from 0 to 199. More than 256 blocks would
        // make the tags wrap and repeat.
        Bytes b(kSize, static_cast<uint8_t>(t * kPerThread + i));
        EXPECT_TRUE(socket->AsyncSend(std::move(b), [&](size_t n, const SocketError& e) {
          EXPECT_FALSE(e);
          EXPECT_EQ(n, kSize);
          ++completed;
        }));
      }
    });
  }
  // The peer reads while the senders are still running, so the socket buffers drain and the partly
  // written blocks can continue.
  std::vector<int> seen(kThreads * kPerThread, 0);
  for (int m = 0; m < kThreads * kPerThread; ++m) {
    auto block = peer->Read(kSize);
    ASSERT_TRUE(block) << "message " << m;
    uint8_t tag = (*block)[0];
    for (uint8_t b : *block) ASSERT_EQ(b, tag) << "bytes of two sends interleaved";
    ++seen[tag];
  }
  for (auto& t : threads) t.join();
  // Each block arrived exactly once; the order between threads is left open.
  for (int c : seen) EXPECT_EQ(c, 1);
  // The peer can have all the bytes before the last handlers have run, so their count needs its
  // own wait.
  EXPECT_TRUE(WaitFor([&] { return completed.load() == kThreads * kPerThread; }));
}

TEST(TcpSocket, RefusedConnectReportsAnError) {
  uint16_t port;
  {
    ScriptedTcpServer probe;
    // Borrows a port number the system just handed out; the listener is gone when this block ends.
    port = probe.Port();
  }  // nothing listens there now
  auto socket = TcpSocket::Create(IpAddress::Family::IPv4);
  ConnectResult result;
  socket->AsyncConnect(IpAddress::V4(127, 0, 0, 1), port, 5000ms, [&](const SocketError& e) {
    result.error = e;
    result.done = true;
  });
  ASSERT_TRUE(WaitFor([&] { return result.done.load(); }));
  EXPECT_TRUE(result.error);
  // A refusal comes from the other side, so it must not look like a local close.
  EXPECT_FALSE(result.error.aborted);
  EXPECT_FALSE(result.error.message.empty());
}

TEST(TcpSocket, ConnectGivesUpAfterItsTimeOut) {
  // A listener whose accept queue is full leaves further handshakes unanswered.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  // The port stays 0, which lets the system choose a free one; getsockname reads it back below.
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  socklen_t len = sizeof a;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  uint16_t port = ntohs(a.sin_port);

  std::vector<std::shared_ptr<TcpSocket>> fillers;
  std::shared_ptr<TcpSocket> hung;
  ConnectResult result;
  // Nothing accepts these connections, so the successful ones fill the queue until one attempt
  // hangs and runs into its 300 ms limit. How many fit depends on the system, hence up to 8 tries.
  for (int i = 0; i < 8 && !hung; ++i) {
    auto s = TcpSocket::Create(IpAddress::Family::IPv4);
    // Shared with the handler, so the result lives as long as either side needs it.
    auto r = std::make_shared<ConnectResult>();
    s->AsyncConnect(IpAddress::V4(127, 0, 0, 1), port, 300ms, [r](const SocketError& e) {
      r->error = e;
      r->done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return r->done.load(); }));
    if (r->error) {
      EXPECT_FALSE(r->error.aborted);
      EXPECT_EQ(r->error.code, ETIMEDOUT) << r->error.message;
      hung = s;
    }
    // Keeps the sockets open so that the connections already made go on taking up the queue.
    fillers.push_back(s);
  }
  ::close(listener);
  if (!hung) GTEST_SKIP() << "this network stack accepts every handshake";
}

TEST(TcpSocket, CloseAbortsOutstandingOperationsAndRefusesNewSends) {
  ScriptedTcpServer server;
  ConnectResult connected;
  auto socket = ConnectTo(server, connected);
  auto peer = server.Accept();
  ASSERT_TRUE(WaitFor([&] { return connected.done.load(); }));
  Receiver receiver;
  socket->StartReceive(receiver.Handler());
  socket->Close();
  ASSERT_TRUE(WaitFor([&] { return receiver.ended.load(); }));
  // Aborted sets a local close apart from the peer closing, which would end the receive with no
  // error.
  EXPECT_TRUE(receiver.error.aborted);
  // A refused send is reported by the return value.
  EXPECT_FALSE(socket->AsyncSend(Bytes{1, 2, 3}, nullptr));
  EXPECT_FALSE(socket->IsOpen());
  EXPECT_TRUE(peer->WaitPeerClosed());
  socket->Close();  // a second close is harmless
}

TEST(TcpSocket, CloseWhileAHandlerRunsEndsTheReceiveAndReleasesTheHandler) {
  ScriptedTcpServer server;
  ConnectResult connected;
  auto socket = ConnectTo(server, connected);
  auto peer = server.Accept();
  ASSERT_TRUE(WaitFor([&] { return connected.done.load(); }));

  // The handler keeps something alive, as a channel's handler keeps its connection alive.
  auto owner = std::make_shared<int>(0);
  // The handler becomes the sole owner, so this expires exactly when the socket has destroyed the
  // handler.
  std::weak_ptr<int> watch = owner;
  std::atomic<bool> inHandler{false}, closed{false}, ended{false};
  SocketError endError;
  socket->StartReceive([owner = std::move(owner), &inHandler, &closed, &ended, &endError](
                           const uint8_t*, size_t n, const SocketError& e) {
    if (e || n == 0) {
      endError = e;
      ended = true;
      return false;
    }
    inHandler = true;
    // Holds the handler inside its call until Close has returned. A Close that waited for running
    // handlers would therefore stall here until this wait gives up.
    WaitFor([&] { return closed.load(); });
    return true;  // asks for more after the socket was closed
  });
  ASSERT_TRUE(peer->Write(Bytes{1}));
  ASSERT_TRUE(WaitFor([&] { return inHandler.load(); }));
  socket->Close();
  closed = true;
  // Although the handler returned true, it gets one more call, with the aborted error, and no
  // further data.
  ASSERT_TRUE(WaitFor([&] { return ended.load(); }));
  EXPECT_TRUE(endError.aborted);
  // The handler is released some time after its last call, so this has to be waited for too.
  EXPECT_TRUE(WaitFor([&] { return watch.expired(); }));
}

// Either outcome is allowed, since the connect races with the close, but the handler must be
// called in both.
TEST(TcpSocket, CloseDuringConnectReportsAborted) {
  ScriptedTcpServer server;
  ConnectResult result;
  auto socket = ConnectTo(server, result);
  socket->Close();
  ASSERT_TRUE(WaitFor([&] { return result.done.load(); }));
  // The connect may have finished first; if it did not, it must say it was cut short.
  if (result.error) {
    EXPECT_TRUE(result.error.aborted);
  }
}

// The system may round or adjust a requested size, so only a positive value is expected back.
TEST(TcpSocket, BufferSizesCanBeReadAndSet) {
  auto socket = TcpSocket::Create(IpAddress::Family::IPv4);
  socket->SetReceiveBufferSize(65536);
  socket->SetSendBufferSize(65536);
  EXPECT_GT(socket->ReceiveBufferSize(), 0);
  EXPECT_GT(socket->SendBufferSize(), 0);
}

// Reads go where the caller says, each into the memory it gave for that read; without room, or
// when asking for room fails, they go into the socket's own buffer and the stream goes on.
TEST(TcpSocket, ReadsLandInTheMemoryTheCallerGives) {
  struct Row {
    size_t room;   // 0: no room given
    bool failing;  // every second ask for room throws
  };
  for (const Row& r :
       {Row{1, false}, Row{7, false}, Row{4096, false}, Row{0, false}, Row{4096, true}}) {
    SCOPED_TRACE(testing::Message() << "room " << r.room << (r.failing ? ", failing" : ""));
    ScriptedTcpServer server;
    ConnectResult connected;
    auto socket = ConnectTo(server, connected);
    auto peer = server.Accept();
    ASSERT_TRUE(WaitFor([&] { return connected.done.load(); }));

    std::mutex mutex;
    std::vector<Bytes> rooms;  // one per read, whether given or not
    bool given = false;        // the last room was handed to the socket
    size_t reads = 0, misplaced = 0;
    Receiver receiver;
    auto collect = receiver.Handler();
    socket->StartReceive(
        [&](const uint8_t* data, size_t n, const SocketError& e) {
          {
            std::lock_guard lock(mutex);
            // Each read asks for room once beforehand, so the last entry belongs to the read now
            // being reported.
            const auto& room = rooms.back();
            const bool inside = data >= room.data() && data + n <= room.data() + room.size();
            // Data must lie inside the given room if there was one, and outside it otherwise.
            if (n > 0 && inside != given) ++misplaced;
            reads += n > 0;
          }
          return collect(data, n, e);
        },
        [&]() -> std::span<uint8_t> {
          std::lock_guard lock(mutex);
          // Growing the outer vector moves the inner ones, which keep their memory, so a span
          // handed out earlier still points to the right bytes.
          rooms.emplace_back(r.room);
          given = r.room > 0;
          // The second, fourth and further even asks throw. The flag is cleared first because that
          // read must then land in the socket's own buffer.
          if (r.failing && rooms.size() % 2 == 0) {
            given = false;
            throw std::runtime_error("no room");
          }
          return rooms.back();
        });
    Bytes payload(20000);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 11);
    ASSERT_TRUE(peer->WriteSplit(payload, {1, 2, 3, 1000, 5000}));
    peer->ShutdownWrite();
    ASSERT_TRUE(WaitFor([&] { return receiver.ended.load(); }));
    EXPECT_FALSE(receiver.error);
    EXPECT_EQ(receiver.bytes, payload);
    std::lock_guard lock(mutex);
    EXPECT_EQ(misplaced, 0u);
    // A count of reads + 1 also shows that the socket neither asks twice for one read nor reuses
    // an earlier room.
    EXPECT_EQ(rooms.size(), reads + 1);  // the last ask is for the read that sees the close
    // With room for one byte, each read can bring only one, so 20000 bytes take 20000 reads.
    if (r.room == 1) {
      EXPECT_EQ(reads, payload.size());
    }
  }
}
