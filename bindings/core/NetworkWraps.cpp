// Script surfaces of the channel helpers, the decoded message parts, the packet handler and the
// framework's network component.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/WrapSupport.h"
#include "bindings/core/Wraps.h"
#include "host/lua/ClassBuilder.h"

namespace network_wraps_local {
namespace {

using namespace KVL::Network;
using host::lua::Any;
using host::lua::Bytes;
namespace qn = QuarnFramework::Network;

// Keeps nil and empty apart: nil gives no body at all, while an empty byte string gives a body of
// length 0. The span only borrows the bytes, so it must not outlive b.
std::optional<std::span<const uint8_t>> BodyOf(const Bytes& b) {
  if (!b) return std::nullopt;
  return std::span<const uint8_t>(b->data(), b->size());
}
// Here nil and an empty byte string both become an empty span, because the decoders take a plain
// span with no way to say that it is absent.
std::span<const uint8_t> SourceOf(const Bytes& b) {
  if (!b) return {};
  return {b->data(), b->size()};
}

// What both helpers share; H is the helper class.
template <class H>
struct Helper {
  static std::shared_ptr<qn::IPacketBody> DeserializePacket(H& self, const Bytes& source,
                                                            Any& err) {
    // The helper reports its extra result through this native value. It is converted to a script
    // value only after the call, since the helper fills it while decoding.
    std::any custom;
    auto r = self.DeserializePacket(SourceOf(source), custom);
    err = Wraps::ScriptValueOf(custom);
    return r;
  }
  static std::shared_ptr<qn::IPacketHeader> DeserializePacketHeader(H& self, const Bytes& source,
                                                                    Any& err) {
    // Same path as for the body: decode first, then convert whatever the helper left in custom.
    std::any custom;
    auto r = self.DeserializePacketHeader(SourceOf(source), custom);
    err = Wraps::ScriptValueOf(custom);
    return r;
  }
  static void OnNetConnectedEvent(H& self, Any sender,
                                  const QuarnFramework::Event::QuarnEventArgs& e) {
    // The native handler takes the sender as a shared pointer, so the script value is moved into a
    // newly allocated one. The event arguments are passed by reference and not copied.
    self.OnNetConnectedEvent(std::make_shared<Any>(std::move(sender)), e);
  }
  static void OnNetErrorEvent(H& self, Any sender, const QuarnFramework::Event::QuarnEventArgs& e) {
    self.OnNetErrorEvent(std::make_shared<Any>(std::move(sender)), e);
  }
  static void OnNetCloseEvent(H& self, Any sender, const QuarnFramework::Event::QuarnEventArgs& e) {
    self.OnNetCloseEvent(std::make_shared<Any>(std::move(sender)), e);
  }
  // Goes through BodyOf and not SourceOf, so a message sent with nil stays distinct from one with
  // a body of 0 bytes.
  static void Send(H& self, int msgID, const Bytes& buffer) { self.Send(msgID, BodyOf(buffer)); }
  // The packet is not read: the helpers answer every packet alike.
  static Bytes Serialize(H& self, const std::shared_ptr<qn::Packet>& packet) {
    // The std::any holds a shared pointer to Packet, and a cast back would have to name exactly
    // that type.
    return Bytes::Of(self.Serialize(std::any(packet)));
  }
  static void CreateNetworkChannel(H& self) {
    (void)self;
    // Called only for its effect: the returned instance is dropped and the object the script
    // called on plays no part.
    H::Instance();
  }
  // Read through a function so that the class-wide value can be registered as a property without a
  // setter.
  static int ChannelId() { return H::ChannelId; }
  static int NetworkChannelId(const H& self) { return self.NetworkChannelId(); }
  static int PacketHeaderLength(const H& self) { return self.PacketHeaderLength(); }
  static void Initialize(H& self, const std::shared_ptr<qn::INetworkChannel>& channel) {
    self.Initialize(channel);
  }

  // Returns the open builder for the same reason as the loaders' shared surface: one helper has a
  // method of its own to add before the chain is closed.
  static host::lua::ClassBuilder<H> Surface(host::lua::Registrar& r, const char* name) {
    using namespace host::lua;
    auto c = r.Class<H>(name);
    // OutAt<2> marks err as an output, so scripts receive it as a result beside the decoded
    // object.
    c.template Fn<&DeserializePacket, OutAt<2>>("DeserializePacket")
        .template Fn<&DeserializePacketHeader, OutAt<2>>("DeserializePacketHeader")
        .template Fn<&Initialize>("Initialize")
        .template Fn<&OnNetConnectedEvent>("OnNetConnectedEvent")
        .template Fn<&OnNetErrorEvent>("OnNetErrorEvent")
        .template Fn<&OnNetCloseEvent>("OnNetCloseEvent")
        .template Fn<&H::IsConnected>("IsConnected")
        .template Fn<&H::SendHeartBeat>("SendHeartBeat")
        .template Fn<&Send>("Send")
        .template Fn<&Serialize>("Serialize")
        .template Fn<&H::Shutdown>("Shutdown")
        .template Fn<&CreateNetworkChannel>("CreateNetworkChannel")
        .template Fn<&H::Connect>("Connect")
        .template Fn<&H::Close>("Close");
    return c;
  }
  // Closes the chain with End, so it has to be the last step; methods must be added between
  // Surface and this call.
  static void Variables(host::lua::ClassBuilder<H>& c) {
    c.template StaticProperty<&ChannelId>("ChannelId")
        .Const("HEADER_LENGTH", NetworkChannelHelperBase::HEADER_LENGTH)
        .template StaticProperty<&H::Instance>("Instance")
        .template Property<&NetworkChannelId>("NetworkChannelId")
        .template Property<&PacketHeaderLength>("PacketHeaderLength")
        .End();
  }
};

std::shared_ptr<PacketBody> NewBody(const Bytes& buffer) {
  // Nil selects the default constructor and yields a body without given bytes; any other value,
  // even an empty one, goes to the constructor that takes bytes.
  return buffer ? std::make_shared<PacketBody>(*buffer) : std::make_shared<PacketBody>();
}
std::string BodyBuffer(const PacketBody& b) {
  // HasBuffer is passed along with the bytes, because the bytes alone would not tell a missing
  // buffer from an empty one.
  return Wraps::ByteString(b.Buffer(), b.HasBuffer(), "the packet body");
}
void HandlePacket(PacketHandler& self, const Any&, const std::shared_ptr<qn::Packet>& packet) {
  // The script's sender argument is accepted to keep the handler's usual two-argument shape, but
  // the native handler receives null in its place.
  self.Handle(nullptr, packet);
}
host::lua::Array<std::shared_ptr<qn::INetworkChannel>> AllChannels(
    const HostQuarnFramework::Runtime::NetworkComponent& c) {
  // Wraps the native list in the script array type, so scripts get an array and not a native
  // container.
  return host::lua::Array<std::shared_ptr<qn::INetworkChannel>>::Of(c.GetAllNetworkChannels());
}
int HandlerId(const PacketHandler& h) {
  // Scripts know this field as Id, the name used at registration.
  return h.NetworkChannelId;
}
void SetHandlerId(PacketHandler& h, int id) {
  h.NetworkChannelId = id;
}

}  // namespace
}  // namespace network_wraps_local

void KVL_Network_GameNetworkChannelHelperWrap::Register(host::lua::Registrar& r) {
  using namespace network_wraps_local;
  using H = Helper<GameNetworkChannelHelper>;
  auto c = H::Surface(r, "GameNetworkChannelHelper");
  // Has to stand between Surface and Variables, since Variables ends the registration.
  c.Fn<&GameNetworkChannelHelper::backToLobby>();
  H::Variables(c);
}

void KVL_Network_LobbyNetworkChannelHelperWrap::Register(host::lua::Registrar& r) {
  using namespace network_wraps_local;
  using H = Helper<LobbyNetworkChannelHelper>;
  auto c = H::Surface(r, "LobbyNetworkChannelHelper");
  // The lobby helper has no methods beyond the shared ones, so the two steps follow each other
  // directly.
  H::Variables(c);
}

void KVL_Network_PacketHeaderWrap::Register(host::lua::Registrar& r) {
  using namespace network_wraps_local;
  using namespace host::lua;
  using P = PacketHeader;
  // Each header value is a getter and setter pair, so writes from scripts pass through the native
  // setter and not straight into a field.
  r.Class<P>("PacketHeader")
      .Ctor(New<>)
      .Property<&P::MsgSize, &P::SetMsgSize>()
      .Property<&P::MsgMagic, &P::SetMsgMagic>()
      .Property<&P::MsgType, &P::SetMsgType>()
      .Property<&P::MsgID, &P::SetMsgID>()
      .Property<&P::MsgError, &P::SetMsgError>()
      .Property<&P::MsgParams1, &P::SetMsgParams1>()
      .Property<&P::MsgParams2, &P::SetMsgParams2>()
      .Property<&P::PacketLength, &P::SetPacketLength>()
      .End();
}

void KVL_Network_PacketBodyWrap::Register(host::lua::Registrar& r) {
  using namespace network_wraps_local;
  using namespace host::lua;
  // The constructor runs through NewBody, which lets scripts create a body with or without bytes.
  // Buffer has no setter, so its bytes cannot be replaced through that property.
  r.Class<PacketBody>("PacketBody")
      .Fn<&PacketBody::Clear>()
      .Ctor(NewBy<&NewBody>)
      .Property<&BodyBuffer>("Buffer")
      .End();
}

void KVL_Network_PacketHandlerWrap::Register(host::lua::Registrar& r) {
  using namespace network_wraps_local;
  using namespace host::lua;
  // The constructor takes one integer, and Id can still be changed afterwards through its setter.
  r.Class<PacketHandler>("PacketHandler")
      .Fn<&HandlePacket>("Handle")
      .Ctor(New<int>)
      .Property<&HandlerId, &SetHandlerId>("Id")
      .End();
}

void HostQuarnFramework_Runtime_NetworkComponentWrap::Register(host::lua::Registrar& r) {
  using namespace network_wraps_local;
  using C = HostQuarnFramework::Runtime::NetworkComponent;
  // There is no constructor here, so scripts work with a component they are given. Only the
  // channel list needs an adapter, for its array type.
  r.Class<C>("NetworkComponent")
      .Fn<&C::HasNetworkChannel>()
      .Fn<&C::GetNetworkChannel>()
      .Fn<&AllChannels>("GetAllNetworkChannels")
      .Fn<&C::CreateNetworkChannel>()
      .Fn<&C::DestroyNetworkChannel>()
      .Property<&C::NetworkChannelCount>()
      .End();
}
