// Messages per second through one network channel, beside a raw loopback socket that reads the
// same stream with one buffered parser.
#include "net/NetworkChannel.h"
#include "net/PacketBody.h"
#include "net/PacketHeader.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace framing_bench_local {
namespace {

namespace QN = QuarnFramework::Network;
using Channel = QN::NetworkManager::NetworkChannel;

// Messages per iteration. The stream's length and the step of each target both use it; if they
// differed, the readers would wait for messages that never come.
constexpr int kBatch = 20000;

// Lays out count messages back to back, each a 24-byte header and a body of one repeated byte.
// With 100-byte bodies and 20000 messages that is 2,480,000 bytes.
std::vector<uint8_t> BuildStream(size_t bodySize, int count) {
  std::vector<uint8_t> out;
  out.reserve((bodySize + 24) * count);
  for (int i = 0; i < count; ++i) {
    // The size field counts the header too: a 100-byte body gives 124. The floor's parser steps by
    // this value.
    uint32_t size = static_cast<uint32_t>(bodySize + 24);
    uint8_t h[24] = {};
    std::memcpy(h, &size, 4);
    uint32_t magic = KVL::Network::PacketHeader::kMagic;
    std::memcpy(h + 4, &magic, 4);
    // Only the low byte of the index is kept, so message 300 carries 44.
    h[10] = static_cast<uint8_t>(i);
    out.insert(out.end(), h, h + 24);
    out.insert(out.end(), bodySize, static_cast<uint8_t>(i));
  }
  return out;
}

// A loopback peer that writes the whole stream each time it is asked to.
class Writer {
 public:
  Writer() {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one; getsockname below reads back which.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(m_listener, 4);
    socklen_t len = sizeof a;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
  }
  ~Writer() {
    // The thread sends on m_peer, so it must finish before the socket is closed; destroying a
    // joinable std::thread would also end the process.
    if (m_thread.joinable()) m_thread.join();
    if (m_peer >= 0) ::close(m_peer);
    ::close(m_listener);
  }
  uint16_t Port() const { return m_port; }
  // Blocks until a client is there. The same thread can connect first, because the listening
  // socket's backlog completes the connection before it is accepted.
  void Accept() { m_peer = ::accept(m_listener, nullptr, nullptr); }
  // Writes on a thread of its own so the reader can run at the same time.
  void WriteAsync(const std::vector<uint8_t>& bytes) {
    // Waits for the previous batch, so two writers never mix their bytes in the stream and no
    // running thread is assigned over.
    if (m_thread.joinable()) m_thread.join();
    // The bytes are captured by reference: the caller must keep them alive and unchanged until the
    // join. Both benchmarks declare the stream before the writer, so the writer is destroyed, and
    // joined, first.
    m_thread = std::thread([this, &bytes] {
      size_t done = 0;
      while (done < bytes.size()) {
        // send may take only part of the rest, so the loop resumes at done. MSG_NOSIGNAL turns a
        // closed peer into an error return instead of a signal that would end the process.
        ssize_t n = ::send(m_peer, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
      }
    });
  }

 private:
  int m_listener = -1, m_peer = -1;
  uint16_t m_port = 0;
  std::thread m_thread;
};

class Helper : public QN::INetworkChannelHelper {
 public:
  int NetworkChannelId() const override { return 1; }
  // Must match the header length BuildStream writes.
  int PacketHeaderLength() const override { return 24; }
  void Initialize(const std::shared_ptr<QN::INetworkChannel>&) override {}
  void Shutdown() override {}
  bool SendHeartBeat() override { return true; }
  std::vector<uint8_t> Serialize(const std::any&) override { return {}; }
  // As the game's own helpers: the channel decodes in place of the two functions below.
  bool GameWireFormat() const override { return true; }
  std::shared_ptr<QN::IPacketHeader> DeserializePacketHeader(std::span<const uint8_t> s,
                                                             std::any&) override {
    return KVL::Network::PacketHeader::Decode(s);
  }
  std::shared_ptr<QN::IPacketBody> DeserializePacket(std::span<const uint8_t> s,
                                                     std::any&) override {
    return std::make_shared<KVL::Network::PacketBody>(std::vector<uint8_t>(s.begin(), s.end()));
  }
};

class Counter : public QN::IPacketHandler {
 public:
  int Id() const override { return 1; }
  void Handle(QN::INetworkChannel*, const std::shared_ptr<QN::Packet>&) override { ++count; }
  // A C++ handler reads the header in place, as the floor reads its bytes; no objects are made.
  void Receive(QN::INetworkChannel*, const QN::ReceivedPacket& p) override {
    // Forces the id to be read although nothing uses it.
    benchmark::DoNotOptimize(p.GameHeader()->MsgID());
    ++count;
  }
  int64_t count = 0;
};

void Ours(benchmark::State& state, size_t bodySize) {
  auto stream = BuildStream(bodySize, kBatch);
  Writer writer;
  auto channel = Channel::Create("Bench", std::make_shared<Helper>());
  auto counter = std::make_shared<Counter>();
  channel->RegisterHandler(counter);
  // Atomic, so the hook may set it from another thread than the one waiting below.
  std::atomic<bool> connected{false};
  Channel::Hooks hooks;
  hooks.NetworkChannelConnected = [&](Channel&, const std::any&) { connected = true; };
  // Set before Connect; a connection reported earlier would be missed and the wait below would
  // never end.
  channel->SetHooks(hooks);
  channel->SetHeartBeatInterval(0);
  channel->Connect(host::IpAddress::V4(127, 0, 0, 1), writer.Port());
  writer.Accept();
  while (!connected) std::this_thread::yield();
  // Cumulative, as the counter is never reset: the third iteration waits for 60000.
  int64_t target = 0;
  for (auto _ : state) {
    target += kBatch;
    writer.WriteAsync(stream);
    // The main thread's frame loop: deliver whatever has been framed so far.
    while (counter->count < target) {
      channel->Update(0, 0);
      // A stopped channel delivers nothing more, so without this check the loop would spin
      // forever.
      if (!channel->Active()) {
        state.SkipWithError("channel stopped");
        return;
      }
    }
  }
  state.SetItemsProcessed(target);
  // Counts headers as well as bodies, 124 bytes for a 100-byte body, as the floor does.
  state.SetBytesProcessed(target * static_cast<int64_t>(bodySize + 24));
  channel->Close();
}

void Floor(benchmark::State& state, size_t bodySize) {
  auto stream = BuildStream(bodySize, kBatch);
  Writer writer;
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(writer.Port());
  ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  writer.Accept();
  std::vector<uint8_t> buffer(65536);
  size_t held = 0;  // bytes of an unfinished message at the start of the buffer
  int64_t messages = 0, target = 0;
  for (auto _ : state) {
    target += kBatch;
    writer.WriteAsync(stream);
    while (messages < target) {
      // Keeps room for a full read behind the held bytes: with 4000 held in a 65536-byte buffer it
      // grows to 69536, and the held bytes survive the resize.
      if (buffer.size() - held < 65536) buffer.resize(held + 65536);
      ssize_t n = ::recv(fd, buffer.data() + held, 65536, 0);
      // Zero means the peer closed and a negative value an error; neither can bring the missing
      // messages.
      if (n <= 0) {
        state.SkipWithError("peer closed");
        return;
      }
      size_t end = held + static_cast<size_t>(n), at = 0;
      // The size can be read only once a whole header is there. A first read of 65536 bytes with
      // 124-byte messages yields 528 messages and leaves 64 bytes, which wait for the next read.
      while (end - at >= 24) {
        uint32_t size;
        std::memcpy(&size, buffer.data() + at, 4);
        if (end - at < size) break;
        benchmark::DoNotOptimize(buffer[at + 10]);
        at += size;
        ++messages;
      }
      held = end - at;
      // When no message was complete, at is 0 and source and destination are the same bytes, which
      // memmove allows and memcpy does not.
      std::memmove(buffer.data(), buffer.data() + at, held);
    }
  }
  state.SetItemsProcessed(target);
  state.SetBytesProcessed(target * static_cast<int64_t>(bodySize + 24));
  ::close(fd);
}

void Ours_Framing100(benchmark::State& s) {
  Ours(s, 100);
}
void Floor_Framing100(benchmark::State& s) {
  Floor(s, 100);
}
void Ours_Framing4K(benchmark::State& s) {
  Ours(s, 4096);
}
void Floor_Framing4K(benchmark::State& s) {
  Floor(s, 4096);
}

// Wall time, because the writing happens on another thread and the reader may sit waiting; the
// main thread's CPU time would overstate the rate.
BENCHMARK(Floor_Framing100)->UseRealTime();
BENCHMARK(Ours_Framing100)->UseRealTime();
BENCHMARK(Floor_Framing4K)->UseRealTime();
BENCHMARK(Ours_Framing4K)->UseRealTime();

}  // namespace
}  // namespace framing_bench_local
