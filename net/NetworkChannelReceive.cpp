// The receive path of a channel, on the socket thread: trace, frame, decode (itself for the
// game's format, else through the helper), queue for the main thread. Each completion's trace
// lines and packets are handed over at once.
#include "host/socket/TcpSocket.h"
#include "net/NetLog.h"
#include "net/NetworkChannel.h"
#include "net/NetworkChannelConnection.h"
#include "net/PacketBody.h"
#include "net/PacketHeader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace QuarnFramework::Network {

using Channel = NetworkManager::NetworkChannel;
using Kind = NetTraceLine::Kind;

namespace {
const char* HookText(bool set) {
  return set ? "set" : "null";
}

using KVL::Network::PacketHeader;

template <class T>
T Le(const uint8_t* p) {
  T v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, p, sizeof v);
  } else {
    for (size_t i = 0; i < sizeof v; ++i) v = static_cast<T>(v | T(p[i]) << (8 * i));
  }
  return v;
}

// The game header's seven fields, as PacketHeader::Decode reads them (at least 24 bytes). They
// are read from the wire and stored field by field: a wide load of narrow stores still in flight
// would stall, and this runs once per message.
std::array<uint32_t, 7> WireFields(const uint8_t* p) {
  return {Le<uint32_t>(p),      Le<uint32_t>(p + 4),  Le<uint16_t>(p + 8), Le<uint16_t>(p + 10),
          Le<uint32_t>(p + 12), Le<uint32_t>(p + 16), Le<uint32_t>(p + 20)};
}
}  // namespace

// Runs the header and body steps for the framer; a false return stops receiving.
class Channel::ReceiveSink : public PacketFramer::Sink {
 public:
  ReceiveSink(Channel& ch, const std::shared_ptr<Connection>& c)
      : pending(c->pending), m_ch(ch), m_c(c) {
    pending.Clear();
    auto [error, custom] = ch.HookPresence();
    m_errorHook = error;
    m_customHook = custom;
    m_game = ch.m_NetworkChannelHelper->GameWireFormat();
    if (m_game) m_id = ch.m_NetworkChannelHelper->NetworkChannelId();
  }

  bool OnHeader(std::span<const uint8_t> bytes, int64_t& bodyLength) override {
    m_open = false;
    if (!m_game) Line(Kind::Parse).length = 0;
    try {
      if (m_game) return GameHeader(bytes, bodyLength);
      std::any custom;
      auto header = m_ch.m_NetworkChannelHelper->DeserializePacketHeader(bytes, custom);
      auto& l = Line(Kind::ProcessPacketHeader);
      l.decoded = header != nullptr;
      if (header && header->TraceFields(l.header))
        l.headerFields = true;
      else if (header)
        l.text = header->ToString();
      l.length = static_cast<int64_t>(bytes.size());
      l.customErrorHook = m_customHook;
      l.customErrorData = custom.has_value();
      if (custom.has_value()) m_ch.RaiseCustomError(custom);
      if (!header) {
        m_ch.DeactivateIf(m_c);
        m_ch.RaiseError(NetworkErrorCode::DeserializePacketHeaderError, "Packet header is null");
        return false;
      }
      auto& packet = m_c->packet;
      packet->SetPacketHeader(header);
      packet->SetPacketBody(nullptr);
      packet->NetworkChannelId = m_ch.m_NetworkChannelHelper->NetworkChannelId();
      bodyLength = header->PacketLength();
      if (bodyLength <= 0) Queue(std::move(packet));
      return true;
    } catch (const std::exception& e) {
      if (m_game && !m_open) Line(Kind::Parse).length = 0;  // the game header's line never came
      m_ch.DeactivateIf(m_c);
      Text(std::string("#ProcessPacketHeader Exception#") + e.what() + "#ChannelError#" +
           HookText(m_errorHook));
      m_ch.RaiseError(NetworkErrorCode::DeserializePacketHeaderError, e.what());
      return false;
    }
  }

  bool OnBody(std::span<const uint8_t> bytes) override {
    if (!m_game) Line(Kind::Parse).length = 1;
    bool traced = false;
    try {
      ++bodies;
      if (m_game) return GameBody(bytes, traced);
      std::any custom;
      auto body = m_ch.m_NetworkChannelHelper->DeserializePacket(bytes, custom);
      auto& l = Line(Kind::ProcessPacket);
      l.decoded = body != nullptr;
      l.length = static_cast<int64_t>(bytes.size());
      l.customErrorHook = m_customHook;
      l.customErrorData = custom.has_value();
      if (custom.has_value()) m_ch.RaiseCustomError(custom);
      auto& packet = m_c->packet;
      if (body) {
        packet->SetPacketBody(std::move(body));
        Queue(std::move(packet));
      } else {
        packet = std::make_shared<Packet>();
      }
      return true;
    } catch (const std::exception& e) {
      if (m_game && !traced) {  // the body's lines never came
        Line(Kind::Parse).length = 1;
        m_open = false;
      }
      m_ch.DeactivateIf(m_c);
      Text(std::string("#ProcessPacket Exception#") + e.what() + "#ChannelError#" +
           HookText(m_errorHook));
      m_ch.RaiseError(NetworkErrorCode::DeserializePacketError, e.what());
      return false;
    }
  }

  // The same steps for the game's own format, decoded here into the batch. A message's four
  // trace lines are one entry, split only when they reach the trace.
  bool GameHeader(std::span<const uint8_t> bytes, int64_t& bodyLength) {
    if (bytes.size() < static_cast<size_t>(PacketHeader::kLength))
      throw std::out_of_range("Unable to read beyond the end of the stream.");
    const auto fields = WireFields(bytes.data());
    NetLogStore::TrimBatch(m_c->trace);
    m_c->trace.emplace_back(m_ch.m_traceName, fields, static_cast<uint32_t>(bytes.size()),
                            m_customHook);
    m_c->header = fields;
    m_open = true;
    bodyLength = static_cast<int>(fields[0] - uint32_t{PacketHeader::kLength});
    if (bodyLength <= 0) Add(fields, false, false, 0, 0);
    return true;
  }

  // Whole game-format messages at the front of `data`, taken in one pass while the framer holds
  // nothing: the same entries and trace as the framer's steps would leave, without a call per
  // step. Stops before a message that is cut off or above the cap; the framer takes that one from
  // its first byte. Returns the bytes taken: all of the pass, or none when it fails to go in, so
  // that the framer then redoes every message of it.
  size_t TakeWhole(std::span<const uint8_t> data, const PacketFramer& framer) {
    const size_t headerLength = framer.Needed();
    if (!m_game || framer.Failed() || framer.AwaitingBody() || framer.Held() > 0 ||
        headerLength < static_cast<size_t>(PacketHeader::kLength))
      return 0;
    auto& entries = pending.entries;
    auto& all = pending.bytes;
    const size_t first = entries.size(), copied = all.size();
    const int bodiesBefore = bodies;
    const bool inBlock = pending.block != nullptr;
    const size_t cap = framer.MaxPacketLength();
    size_t at = 0;
    try {
      while (data.size() - at >= headerLength) {
        const uint8_t* p = data.data() + at;
        const auto fields = WireFields(p);
        const int bodyLength = static_cast<int>(fields[0] - uint32_t{PacketHeader::kLength});
        const size_t body = bodyLength > 0 ? static_cast<size_t>(bodyLength) : 0;
        if (body > cap || data.size() - at - headerLength < body) break;
        // The body is a slice of the read's block when there is one, else a copy.
        const size_t offset = inBlock ? static_cast<size_t>(p + headerLength - m_read) : all.size();
        if (!inBlock) all.insert(all.end(), p + headerLength, p + headerLength + body);
        Add(fields, body > 0, inBlock, offset, body);
        bodies += body > 0;
        at += headerLength + body;
      }
      TraceWhole(first, static_cast<uint32_t>(headerLength));
    } catch (const std::exception&) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
      all.resize(copied);
      bodies = bodiesBefore;
      return 0;
    }
    return at;
  }
  // The trace entries of the messages a pass took, from entries[first] on. The batch keeps only
  // its first line and its newest kKeptLines lines, so a message followed by that many lines of
  // the pass gets no entry at all: it would only be dropped. Either all go in or none do.
  void TraceWhole(size_t first, uint32_t headerLength) {
    auto& trace = m_c->trace;
    const auto& entries = pending.entries;
    size_t from = entries.size();
    if (trace.empty()) {
      from = first;  // the batch's first line is kept: every line goes in
    } else {
      for (size_t lines = 0; from > first && lines < NetLogStore::kKeptLines;)
        lines += entries[--from].hasBody ? 4 : 2;
    }
    trace.reserve(trace.size() + (entries.size() - from));
    for (size_t i = from; i < entries.size(); ++i) {
      const auto& e = entries[i];
      NetLogStore::TrimBatch(trace);
      auto& l = trace.emplace_back(m_ch.m_traceName, e.fields, headerLength, m_customHook);
      if (e.hasBody) {
        l.parts |= NetTraceLine::kBodyPart;
        l.length = static_cast<int64_t>(e.bodyLength);
      }
    }
  }
  bool GameBody(std::span<const uint8_t> bytes, bool& traced) {
    auto& all = pending.bytes;
    const size_t offset = all.size();
    all.insert(all.end(), bytes.begin(), bytes.end());
    try {
      Add(m_c->header, true, false, offset, bytes.size());
    } catch (...) {
      all.resize(offset);
      throw;
    }
    BodyLine(bytes.size());
    traced = true;
    return true;
  }
  // The body's half of a message's trace entry: on its header's entry when that came in this
  // completion, else an entry of its own.
  void BodyLine(size_t length) {
    NetTraceLine* l = m_open ? &m_c->trace.back() : &Line(Kind::Message);
    m_open = false;
    l->parts |= NetTraceLine::kBodyPart;
    l->length = static_cast<int64_t>(length);
    l->customErrorHook = m_customHook;
  }
  // A game-format message's entry.
  void Add(const std::array<uint32_t, 7>& fields, bool hasBody, bool inBlock, size_t offset,
           size_t length) {
    pending.entries.emplace_back(fields, m_id, offset, static_cast<uint32_t>(length), hasBody,
                                 inBlock, false);
  }
  void Queue(std::shared_ptr<Packet> packet) {
    auto& packets = pending.packets;
    packets.push_back(std::move(packet));
    try {
      pending.entries.emplace_back(std::array<uint32_t, 7>{}, 0, packets.size() - 1, 0, false,
                                   false, true);
    } catch (...) {
      packets.pop_back();
      throw;
    }
    m_c->packet = std::make_shared<Packet>();
  }

  NetTraceLine& Line(Kind kind) {
    NetLogStore::TrimBatch(m_c->trace);
    auto& l = m_c->trace.emplace_back();
    l.kind = kind;
    l.name = m_ch.m_traceName;
    return l;
  }
  void Text(std::string text) {
    NetLogStore::TrimBatch(m_c->trace);
    m_c->trace.push_back(NetTraceLine::Of(m_ch.m_traceName, std::move(text)));
  }

  // Whole packets of this completion, queued together when it ends, and how many had a body.
  // The connection's own batch, so its room is kept from one completion to the next.
  ReceiveBatch& pending;
  int bodies = 0;
  bool m_errorHook = false, m_customHook = false;
  bool m_game = false;
  // The last trace entry is a game header's, whose body is still to come.
  bool m_open = false;
  int m_id = 0;                     // the helper's channel id, for the game format's packets
  const uint8_t* m_read = nullptr;  // the first byte of `pending.block`

 private:
  Channel& m_ch;
  const std::shared_ptr<Connection>& m_c;
};

void Channel::BeginReceive(const std::shared_ptr<Connection>& c) {
  Trace("#BeginRecvive :" + std::to_string(c->framer.Needed()) + ":" +
        std::to_string(c->framer.Held()));
  std::weak_ptr<Channel> weak = weak_from_this();
  c->socket->StartReceive(
      [weak, c](const uint8_t* data, size_t size, const host::SocketError& e) {
        auto self = weak.lock();
        if (!self) return false;
        bool more = self->OnReceived(c, data, size, e);
        NetLog::Store().Append(c->trace);
        return more;
      },
      [c] { return c->reads.Room(); });
}

bool Channel::OnReceived(const std::shared_ptr<Connection>& c, const uint8_t* data, size_t size,
                         const host::SocketError& e) {
  if (!IsCurrent(c)) return false;  // replaced or closed: this socket's bytes are nobody's
  ReceiveSink sink(*this, c);
  if (e.aborted) {
    sink.Text("#EndReceive DisposeException#" + e.message);
    return false;
  }
  if (e) {
    DeactivateIf(c);
    sink.Text("#EndReceive Exception#" + e.message + "#" + HookText(sink.m_errorHook));
    RaiseError(NetworkErrorCode::ReceiveError, e.message);
    return false;
  }
  sink.Text("#EndReceive#" + std::to_string(size));
  if (size == 0) {
    sink.Text("#EndReceive#0#Close");
    // The peer closed: the channel closes, and the scripts hear of it instead of finding out
    // only at their next send. Whole packets that came before the close are delivered first: a
    // peer's last reply is often followed at once by its close.
    {
      std::lock_guard lock(m_queueLock);
      if ((!m_queue.empty() || m_draining) && m_queueGeneration.load() == c->generation) {
        m_closeAfterDrain = c;
        m_closePending = true;
        return false;
      }
    }
    if (CloseIf(c)) RaiseError(NetworkErrorCode::ReceiveError, "Connection closed by the peer");
    return false;
  }
  std::span<const uint8_t> bytes(data, size);
  try {
    // The read's block, for the trace and for the bodies of its whole messages: the memory the
    // socket read into, or else one copy.
    auto block = c->reads.Keep(data, size);
    if (!block) {
      block = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
      bytes = *block;
    }
    if (sink.m_game) {
      sink.pending.block = block;
      sink.m_read = block->data();
    }
    NetLog::Bin(std::move(block), bytes);
  } catch (const std::exception& ex) {
    DeactivateIf(c);
    RaiseError(NetworkErrorCode::ReceiveError, ex.what());
    return false;
  }

  // Whole messages in one pass; the framer takes the steps that straddle two reads and any
  // message the pass leaves, one step at a time, so the pass can go on after it.
  auto result = PacketFramer::Result::Ok;
  for (auto rest = bytes; !rest.empty() && result == PacketFramer::Result::Ok;) {
    rest = rest.subspan(sink.TakeWhole(rest, c->framer));
    if (rest.empty()) break;
    const size_t step = c->framer.Needed() - c->framer.Held();
    const size_t n = sink.m_game ? std::min(rest.size(), step) : rest.size();
    result = c->framer.Feed(rest.first(n), sink);
    rest = rest.subspan(n);
  }
  if (sink.bodies > 0 && IsCurrent(c)) {
    // Once for the whole completion: its packets reach the main thread together, so a heartbeat
    // count read between two of them could not be told apart anyway.
    std::lock_guard lock(m_HeartBeatState.Lock());
    m_HeartBeatState.Reset(m_ResetHeartBeatElapseSecondsWhenReceivePacket.load());
  }
  const bool pause = Enqueue(c, sink.pending, size);
  sink.Text("#EndReceive#" + std::to_string(size) + "#TotalRead#" +
            std::to_string(c->framer.Held()) + "#NeedRead#" + std::to_string(c->framer.Needed()));
  if (result == PacketFramer::Result::Oversize) {
    std::string message = "Packet length " + std::to_string(c->framer.RejectedLength()) +
                          " exceeds the limit of " + std::to_string(c->framer.MaxPacketLength()) +
                          " bytes";
    sink.Text("#EndReceive Exception#" + message);
    if (CloseIf(c)) RaiseError(NetworkErrorCode::ReceiveError, message);
    return false;
  }
  if (result != PacketFramer::Result::Ok) return false;  // stalled: open but inactive
  if (!IsCurrent(c)) return false;
  if (pause) {
    sink.Text("#ReceivePaused#" + std::to_string(QueuedBytes()));
    return false;  // the main thread's next Update reads on
  }
  sink.Text("#BeginRecvive :" + std::to_string(c->framer.Needed()) + ":" +
            std::to_string(c->framer.Held()));
  return true;
}

}  // namespace QuarnFramework::Network
