// The receive path of a channel, on the socket thread: trace, frame, decode through the helper,
// queue for the main thread.
#include "host/socket/TcpSocket.h"
#include "net/NetLog.h"
#include "net/NetworkChannel.h"
#include "net/NetworkChannelConnection.h"

#include <exception>

namespace QuarnFramework::Network {

using Channel = NetworkManager::NetworkChannel;

namespace {
const char* HookText(bool set) {
  return set ? "set" : "null";
}
}  // namespace

// Runs the header and body steps for the framer; a false return stops receiving.
class Channel::ReceiveSink : public PacketFramer::Sink {
 public:
  ReceiveSink(Channel& ch, const std::shared_ptr<Connection>& c) : m_ch(ch), m_c(c) {}

  bool OnHeader(std::span<const uint8_t> bytes, int64_t& bodyLength) override {
    m_ch.Trace("#Parse#False");
    auto hooks = m_ch.CopyHooks();
    try {
      std::any custom;
      auto header = m_ch.m_NetworkChannelHelper->DeserializePacketHeader(bytes, custom);
      m_ch.Trace("#ProcessPacketHeader#" + (header ? header->ToString() : std::string("null")) +
                 "#Length#" + std::to_string(bytes.size()) + "#NetworkChannelCustomError#" +
                 HookText(bool(hooks.NetworkChannelCustomError)) + "#customErrorData#" +
                 (custom.has_value() ? "set" : "null"));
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
      if (bodyLength <= 0) {
        m_ch.Enqueue(m_c->generation, std::move(packet));
        packet = std::make_shared<Packet>();
      }
      return true;
    } catch (const std::exception& e) {
      m_ch.DeactivateIf(m_c);
      m_ch.Trace(std::string("#ProcessPacketHeader Exception#") + e.what() + "#ChannelError#" +
                 HookText(bool(hooks.NetworkChannelError)));
      m_ch.RaiseError(NetworkErrorCode::DeserializePacketHeaderError, e.what());
      return false;
    }
  }

  bool OnBody(std::span<const uint8_t> bytes) override {
    m_ch.Trace("#Parse#True");
    auto hooks = m_ch.CopyHooks();
    try {
      {
        std::lock_guard lock(m_ch.m_HeartBeatState.Lock());
        m_ch.m_HeartBeatState.Reset(m_ch.m_ResetHeartBeatElapseSecondsWhenReceivePacket.load());
      }
      std::any custom;
      auto body = m_ch.m_NetworkChannelHelper->DeserializePacket(bytes, custom);
      m_ch.Trace("#ProcessPacket#" + (body ? body->ToString() : std::string("null")) + "#Length#" +
                 std::to_string(bytes.size()) + "#NetworkChannelCustomError#" +
                 HookText(bool(hooks.NetworkChannelCustomError)) + "#customErrorData#" +
                 (custom.has_value() ? "set" : "null"));
      if (custom.has_value()) m_ch.RaiseCustomError(custom);
      auto& packet = m_c->packet;
      if (body) {
        packet->SetPacketBody(std::move(body));
        m_ch.Enqueue(m_c->generation, std::move(packet));
      }
      packet = std::make_shared<Packet>();
      return true;
    } catch (const std::exception& e) {
      m_ch.DeactivateIf(m_c);
      m_ch.Trace(std::string("#ProcessPacket Exception#") + e.what() + "#ChannelError#" +
                 HookText(bool(hooks.NetworkChannelError)));
      m_ch.RaiseError(NetworkErrorCode::DeserializePacketError, e.what());
      return false;
    }
  }

 private:
  Channel& m_ch;
  const std::shared_ptr<Connection>& m_c;
};

void Channel::BeginReceive(const std::shared_ptr<Connection>& c) {
  Trace("#BeginRecvive :" + std::to_string(c->framer.Needed()) + ":" +
        std::to_string(c->framer.Held()));
  std::weak_ptr<Channel> weak = weak_from_this();
  c->socket->StartReceive([weak, c](const uint8_t* data, size_t size, const host::SocketError& e) {
    auto self = weak.lock();
    return self && self->OnReceived(c, data, size, e);
  });
}

bool Channel::OnReceived(const std::shared_ptr<Connection>& c, const uint8_t* data, size_t size,
                         const host::SocketError& e) {
  if (!IsCurrent(c)) return false;  // replaced or closed: this socket's bytes are nobody's
  if (e.aborted) {
    Trace("#EndReceive DisposeException#" + e.message);
    return false;
  }
  if (e) {
    DeactivateIf(c);
    Trace("#EndReceive Exception#" + e.message + "#" +
          HookText(bool(CopyHooks().NetworkChannelError)));
    RaiseError(NetworkErrorCode::ReceiveError, e.message);
    return false;
  }
  Trace("#EndReceive#" + std::to_string(size));
  if (size == 0) {
    Trace("#EndReceive#0#Close");
    // The peer closed: the channel closes, and the scripts hear of it instead of finding out
    // only at their next send.
    if (CloseIf(c)) RaiseError(NetworkErrorCode::ReceiveError, "Connection closed by the peer");
    return false;
  }
  std::span<const uint8_t> bytes(data, size);
  try {
    NetLog::Bin(bytes, size, 0);
  } catch (const std::exception& ex) {
    DeactivateIf(c);
    RaiseError(NetworkErrorCode::ReceiveError, ex.what());
    return false;
  }

  ReceiveSink sink(*this, c);
  auto result = c->framer.Feed(bytes, sink);
  Trace("#EndReceive#" + std::to_string(size) + "#TotalRead#" + std::to_string(c->framer.Held()) +
        "#NeedRead#" + std::to_string(c->framer.Needed()));
  if (result == PacketFramer::Result::Oversize) {
    std::string message = "Packet length " + std::to_string(c->framer.RejectedLength()) +
                          " exceeds the limit of " + std::to_string(c->framer.MaxPacketLength()) +
                          " bytes";
    Trace("#EndReceive Exception#" + message);
    if (CloseIf(c)) RaiseError(NetworkErrorCode::ReceiveError, message);
    return false;
  }
  if (result != PacketFramer::Result::Ok) return false;  // stalled: open but inactive
  if (!IsCurrent(c)) return false;
  Trace("#BeginRecvive :" + std::to_string(c->framer.Needed()) + ":" +
        std::to_string(c->framer.Held()));
  return true;
}

}  // namespace QuarnFramework::Network
