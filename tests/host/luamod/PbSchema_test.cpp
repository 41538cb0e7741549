/*
 * Checks that pb.load adds a whole descriptor set or nothing, and that pb.clear empties the
 * registry so that the same set can be loaded again. The faulty sets are built and serialized in
 * C++, then loaded from one script in which each step builds on the state left by the last.
 */
#include "host/luamod/PbSchema.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "host/luamod/PbFixture.h"

namespace {

using kvltest::PbTest;

TEST_F(PbTest, LoadIsAllOrNothing) {
  google::protobuf::FileDescriptorSet clash;
  clash.add_file()->set_name("luamod3.proto");  // same name, other content
  clash.mutable_file(0)->set_package("other");
  lua.SetString("CLASH", clash.SerializeAsString());
  // fresh.proto is valid by itself, so a load that kept its first file after failing on the second
  // would show up as pb.type('fresh.M') being non-nil.
  google::protobuf::FileDescriptorSet partial;  // the first file builds, the second cannot
  auto* fresh = partial.add_file();
  fresh->set_name("fresh.proto");
  fresh->set_package("fresh");
  fresh->add_message_type()->set_name("M");
  auto* orphan = partial.add_file();
  orphan->set_name("orphan.proto");
  orphan->add_dependency("missing.proto");
  lua.SetString("ORPHAN", partial.SerializeAsString());
  EXPECT_EQ(lua.Run(R"(
    same({true}, {pb.load(DESC)})  -- the same files again are harmless
    local ok, err = pb.load('not a descriptor set')
    same({false, 'pb.load: not a serialized descriptor set'}, {ok, err})
    ok, err = pb.load(CLASH)
    same(false, ok)
    assert(err:find('"luamod3.proto" is already loaded with different content', 1, true), err)
    ok, err = pb.load(ORPHAN)
    same(false, ok)
    assert(err:find('missing.proto', 1, true), err)
    same('message', pb.type('kvltest.Bag'))
    same(nil, pb.type('fresh.M'))
    pb.clear()
    same({}, pb.types())
    raises(function() pb.decode('kvltest.Bag', '') end, "unknown message type 'kvltest.Bag'")
    assert(pb.load(DESC))
    same(0, pb.decode('.kvltest.Thin', '').id)
  )"),
            "");
}

}  // namespace
