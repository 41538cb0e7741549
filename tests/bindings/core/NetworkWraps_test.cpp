// The channel helpers and the decoded message parts as scripts reach them.
#include "tests/support/BoundLua.h"

namespace {

// Builds message headers, bodies and handlers in Lua and calls the two channel helpers without
// opening a connection. Header fields are plain numbers, while a body is a byte string that may
// also be absent. The helpers turn packets into bytes and bytes into headers, which can be tested
// on literal strings alone. Wrong calls are expected to stop at the argument check.
class NetworkWrapsTest : public kvltest::BoundLua<> {};

// MsgID drops the fraction of 7.9, and MsgSize holds 4294967295, the largest unsigned 32-bit
// value, without turning negative. The body keeps an embedded zero byte, so 'a\0b' has length 3
// and must not be handled as a C string.
TEST_F(NetworkWrapsTest, MessagePartsAndTheirConstructors) {
  Results({
      {"local h = KVL.Network.PacketHeader.New() return h.MsgSize, h.MsgMagic, h.MsgType, "
       "h.MsgID, h.MsgError, h.MsgParams1, h.MsgParams2, h.PacketLength",
       "0,0,0,0,0,0,0,0"},
      {"local h = KVL.Network.PacketHeader.New() h.MsgID = 7.9 h.MsgSize = 4294967295 "
       "return h.MsgID, h.MsgSize",
       "7,4294967295"},
      {"local b = KVL.Network.PacketBody.New('a\\0b') return #b.Buffer, b.Buffer == 'a\\0b'",
       "3,true"},
      {"return KVL.Network.PacketHandler.New(5.5).Id", "5"},
      {"local b = KVL.Network.PacketBody.New('') return b.Buffer == '', #b.Buffer", "true,0"},
  });
  // An empty body and a missing one differ: New('') yields a Buffer of length 0, but after
  // New(nil) or Clear() reading Buffer raises an error. Code that clears a body must not read it
  // afterwards.
  Errors({
      {"KVL.Network.PacketHeader.New(1)",
       "invalid arguments to ctor method: KVL.Network.PacketHeader.New"},
      {"KVL.Network.PacketBody.New()",
       "invalid arguments to ctor method: KVL.Network.PacketBody.New"},
      {"KVL.Network.PacketHandler.New()",
       "invalid arguments to ctor method: KVL.Network.PacketHandler.New"},
      {"local b = KVL.Network.PacketBody.New('x') b:Clear() return b.Buffer",
       "the packet body holds no bytes"},
      {"return KVL.Network.PacketBody.New(nil).Buffer", "the packet body holds no bytes"},
      {"KVL.Network.PacketBody.New('x').Buffer = 'y'",
       "property 'Buffer' of KVL.Network.PacketBody is read-only"},
  });
}

// The header string has 12 written bytes plus 12 zeros, matching HEADER_LENGTH of 24. Its first
// four bytes, 24 0 0 0, are read low byte first as MsgSize 24, and the pair 9 0 gives MsgID 9. The
// call returns the header and an error value, nil here. Serialize accepts nil and still yields 256
// bytes. Each helper has its own channel id, which the static ChannelId and the instance agree on.
TEST_F(NetworkWrapsTest, HelpersAnswerWithoutAConnection) {
  Results({
      {"return KVL.Network.GameNetworkChannelHelper.HEADER_LENGTH, "
       "KVL.Network.LobbyNetworkChannelHelper.HEADER_LENGTH",
       "24,24"},
      {"local G = KVL.Network.GameNetworkChannelHelper "
       "return G.Instance == G.Instance, G.Instance.PacketHeaderLength, "
       "G.ChannelId == G.Instance.NetworkChannelId",
       "true,24,true"},
      {"local L = KVL.Network.LobbyNetworkChannelHelper "
       "return L.ChannelId ~= KVL.Network.GameNetworkChannelHelper.ChannelId",
       "true"},
      {"return #KVL.Network.GameNetworkChannelHelper.Instance:Serialize(nil)", "256"},
      {"local h, err = KVL.Network.GameNetworkChannelHelper.Instance:DeserializePacketHeader("
       "'\\24\\0\\0\\0\\196\\211\\226\\241\\1\\0\\9\\0' .. string.rep('\\0', 12), nil) "
       "return tostring(h ~= nil), err, h.MsgID, h.MsgSize",
       "true,nil,9,24"},
  });
}

// Each call is one argument short. The helper itself counts, so one written argument is reported
// as 2, and Connect fails on the count even when the host is a proper string.
TEST_F(NetworkWrapsTest, WrongCountsNameTheCount) {
  Errors({
      {"KVL.Network.GameNetworkChannelHelper.Instance:Send(1)",
       "no overload for method takes '2' arguments"},
      {"KVL.Network.GameNetworkChannelHelper.Instance:Connect(1)",
       "no overload for method takes '2' arguments"},
      {"KVL.Network.LobbyNetworkChannelHelper.Instance:Connect('h')",
       "no overload for method takes '2' arguments"},
      {"KVL.Network.GameNetworkChannelHelper.Instance:DeserializePacketHeader('x')",
       "no overload for method takes '2' arguments"},
  });
}

}  // namespace
