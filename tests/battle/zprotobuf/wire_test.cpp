// Typed values check their room, and records under way are registered as a stack of keys.
#include "battle/zprotobuf/wire.h"

#include <gtest/gtest.h>

#include "battle/report/wirep.h"

using zprotobuf::wire;

// Exercises the typed read and write helpers of wire over a hand-filled argument record, then the
// key registry behind nested encodes, then an element record used as if it were a message. A write
// without room answers -1, while a refused read answers -3 and also resets its target. The
// registry (uds and oid) is static, so an encode has to leave both as it found them, or the next
// one would start at the wrong depth.
TEST(TypedValues, WritesNeedRoomAndReadsNeedBytes) {
  uint8_t buf[8] = {};
  zargs a{};
  a.buff = buf;
  a.buffsz = 0;
  EXPECT_EQ(wire::write(a, true), -1);
  a.buffsz = 3;
  EXPECT_EQ(wire::write(a, int32_t{7}), -1);
  a.buffsz = 8;
  EXPECT_EQ(wire::write(a, int32_t{-2}), 4);
  // -2 is 0xFFFFFFFE, and the low byte is stored first.
  EXPECT_EQ(buf[0], 0xFE);
  EXPECT_EQ(wire::write(a, int64_t{1} << 40), 8);
  // Bit 40 is bit 0 of byte 5, since 40 / 8 = 5.
  EXPECT_EQ(buf[5], 1);
  EXPECT_EQ(wire::write(a, 1.5f), 4);

  int32_t i = 99;
  a.buffsz = 3;
  EXPECT_EQ(wire::read(a, i), -3);
  EXPECT_EQ(i, 0);
  float f = 9;
  EXPECT_EQ(wire::read(a, f), -3);
  EXPECT_EQ(f, 0.0f);
  bool b = true;
  a.buffsz = 0;
  EXPECT_EQ(wire::read(a, b), -3);
  EXPECT_FALSE(b);
  a.buffsz = 6;
  // Any nonzero byte reads as true. The result is 6, the whole size offered, not the size of a
  // bool.
  buf[0] = 2;
  EXPECT_EQ(wire::read(a, b), 6);
  EXPECT_TRUE(b);
  zprotobuf::bytes raw;
  EXPECT_EQ(wire::read(a, raw), 6);
  EXPECT_EQ(raw->size(), 6u);
  a.buffsz = -1;
  EXPECT_EQ(wire::read(a, raw), -3);
  EXPECT_FALSE(raw);
}

namespace {
// Records the registry's depth seen from inside a nested element encode.
size_t g_depthSeen = 0;
class Probe : public zprotobuf::wire {
 public:
  std::string _name() override { return ""; }
  int32_t _encode_field(zprotobuf::zdll::args&) override {
    g_depthSeen = std::max(g_depthSeen, uds.size());
    return 0;
  }
  int32_t _decode_field(zprotobuf::zdll::args&) override { return 0; }
};
}  // namespace

TEST(Registry, NestedEncodesStackTheirKeysAndReleaseThem) {
  int32_t before = wire::oid;
  battle::report::attack outer;
  outer.changes = host::lua::Array<std::shared_ptr<battle::report::change>>::Of(
      {std::make_shared<battle::report::change>()});
  zprotobuf::bytes out;
  EXPECT_GT(outer._serialize(out), 0);
  EXPECT_EQ(wire::oid, before);
  EXPECT_TRUE(wire::uds.empty());

  // An element encoded inside an enclosing record's callback sees both records registered.
  struct Outer : battle::report::attack {
    int32_t _encode_field(zprotobuf::zdll::args& a) override {
      if (a.tag == 3 && a.idx == 0) {
        // The enclosing record's key is already on the stack here, so the probe's own key makes
        // the depth 2.
        Probe p;
        uint8_t room[64];
        p._encode(room, 64, a.sttype);
        a.len = 0;
        return -2;
      }
      return attack::_encode_field(a);
    }
  } nested;
  nested._serialize(out);
  EXPECT_EQ(g_depthSeen, 2u);
  EXPECT_EQ(wire::oid, before);
  EXPECT_TRUE(wire::uds.empty());
}

TEST(ElementRecords, AreNotWholeMessages) {
  battle::report::over::info info;
  // The output starts filled so that the null check below proves it was cleared.
  zprotobuf::bytes out = zprotobuf::bytes::Of({1});
  EXPECT_EQ(info._serialize(out), -3);
  EXPECT_FALSE(out);
  EXPECT_EQ(info._parse(zprotobuf::bytes::Of({1}), 1), -3);
  EXPECT_EQ(info._tag(), 0);
  EXPECT_EQ(info._name(), "");
}
