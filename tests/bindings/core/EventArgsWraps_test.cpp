// The event-argument chain and the network packet as scripts reach them.
#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

// Checks which members of event-argument objects a script can read, write and call. Packets are
// created by the script itself through New, while ArgsOfTest is created in C++ and handed over
// under its base type, so script calls must arrive at its overrides by virtual dispatch. Its
// counter lets the C++ side see that a call arrived. Rows pair a Lua chunk with its comma-joined
// results or its error text.
class ArgsOfTest : public QuarnFramework::Event::QuarnEventArgs {
 public:
  int Id() const override { return 42; }
  void Clear() override { ++cleared; }
  int cleared = 0;
};

class EventArgsWrapsTest : public kvltest::BoundLua<> {};

// Numbers are truncated toward zero on assignment: 7.9 becomes 7 and -2.9 becomes -2, where
// rounding down would give -3. Id follows NetworkChannelId, which is why the first row reads 7
// twice although Id itself cannot be assigned.
TEST_F(EventArgsWrapsTest, PacketVariablesAndConstructor) {
  Results({
      {"local p = QuarnFramework.Network.Packet.New() p.NetworkChannelId = 7.9 "
       "return p.NetworkChannelId, p.Id",
       "7,7"},
      {"local p = QuarnFramework.Network.Packet.New() p.NetworkChannelId = -2.9 "
       "return p.NetworkChannelId",
       "-2"},
      {"local p = QuarnFramework.Network.Packet.New() p:Clear() return p.PacketHeader, "
       "p.PacketBody",
       "nil,nil"},
  });
  Errors({
      {"QuarnFramework.Network.Packet.New(1)",
       "invalid arguments to ctor method: QuarnFramework.Network.Packet.New"},
      {"QuarnFramework.Network.Packet.New().Id = 3",
       "property 'Id' of QuarnFramework.Network.Packet is read-only"},
  });
}

TEST_F(EventArgsWrapsTest, FrameworkArgumentsReachIdAndClearThroughTheirBase) {
  auto args = std::make_shared<ArgsOfTest>();
  host::lua::Arg<std::shared_ptr<QuarnFramework::Event::QuarnEventArgs>>::Push(L(), args);
  lua_setglobal(L(), "e");
  Results({{"e:Clear() return e.Id", "42"}});
  // A count of 1 on the C++ object shows that the script worked on this very object and not on a
  // copy.
  EXPECT_EQ(args->cleared, 1);
  Errors({{"QuarnFramework.BaseEventArgs.New()", "attempt to call field 'New' (a nil value)"}});
}

}  // namespace
