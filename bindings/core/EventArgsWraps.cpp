// Script surfaces of the framework's event-argument chain and of the network packet.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using QuarnFramework::BaseEventArgs;
using QuarnFramework::Network::Packet;

// Exposes the framework's event-argument classes and the network packet to scripts. Small free
// functions give each member a shape the class builder can bind, and the Register functions pair
// them up: a getter with a setter for the packet's channel id, header and body, and a getter alone
// for the event and packet ids. All state stays in the wrapped object, as the helpers hold none.
int PacketId(const Packet& p) {
  return p.Id();
}
int ChannelId(const Packet& p) {
  return p.NetworkChannelId;
}
void SetChannelId(Packet& p, int id) {
  p.NetworkChannelId = id;
}
std::shared_ptr<QuarnFramework::Network::IPacketHeader> Header(const Packet& p) {
  return p.PacketHeader();
}
std::shared_ptr<QuarnFramework::Network::IPacketBody> Body(const Packet& p) {
  return p.PacketBody();
}
// The pointer is taken by value and moved on, so handing it over needs no further copy. A null
// header is passed to the packet as it is, and SetBody works the same way.
void SetHeader(Packet& p, std::shared_ptr<QuarnFramework::Network::IPacketHeader> h) {
  p.SetPacketHeader(std::move(h));
}
void SetBody(Packet& p, std::shared_ptr<QuarnFramework::Network::IPacketBody> b) {
  p.SetPacketBody(std::move(b));
}
int EventId(const BaseEventArgs& e) {
  return e.Id();
}
void ClearArgs(BaseEventArgs& e) {
  e.Clear();
}
// Packet has its own Clear and Id helpers, typed on Packet, beside the ones BaseEventArgs binds
// under the same script names.
void ClearPacket(Packet& p) {
  p.Clear();
}

}  // namespace

// No members are bound. The entry gives the class its own table, in the chain between EventArgs
// and BaseEventArgs.
void QuarnFramework_QuarnFrameworkEventArgsWrap::Register(host::lua::Registrar& r) {
  r.Class<QuarnFramework::QuarnFrameworkEventArgs>("QuarnFrameworkEventArgs").End();
}

void QuarnFramework_BaseEventArgsWrap::Register(host::lua::Registrar& r) {
  r.Class<BaseEventArgs>("BaseEventArgs").Fn<&ClearArgs>("Clear").Property<&EventId>("Id").End();
}

void QuarnFramework_Event_QuarnEventArgsWrap::Register(host::lua::Registrar& r) {
  r.Class<QuarnFramework::Event::QuarnEventArgs>("QuarnEventArgs").End();
}

void QuarnFramework_Network_PacketWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  // Packet is the one class here with a constructor entry, which takes no arguments. A packet made
  // that way gets its channel id, header and body through the writable properties, while Id has no
  // setter.
  r.Class<Packet>("Packet")
      .Fn<&ClearPacket>("Clear")
      .Ctor(New<>)
      .Property<&ChannelId, &SetChannelId>("NetworkChannelId")
      .Property<&PacketId>("Id")
      .Property<&Header, &SetHeader>("PacketHeader")
      .Property<&Body, &SetBody>("PacketBody")
      .End();
}
