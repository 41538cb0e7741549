/*
 * Checks parsing, printing and unmapping of IP addresses in both families. Text that is not a
 * complete numeric address gives no value.
 */
#include "host/socket/IpAddress.h"

#include <gtest/gtest.h>

using host::IpAddress;

// An IPv4 address in mapped form still counts as IPv6 after parsing; only Unmapped turns it into
// IPv4.
TEST(IpAddress, ParsesAndPrintsBothFamilies) {
  struct Row {
    const char* text;
    bool v4;
    const char* printed;
  } rows[] = {{"127.0.0.1", true, "127.0.0.1"},
              {"192.168.1.254", true, "192.168.1.254"},
              {"::1", false, "::1"},
              {"2001:db8::5", false, "2001:db8::5"},
              {"::ffff:10.1.2.3", false, "::ffff:10.1.2.3"}};
  for (const auto& r : rows) {
    auto a = IpAddress::Parse(r.text);
    ASSERT_TRUE(a) << r.text;
    EXPECT_EQ(a->IsV4(), r.v4) << r.text;
    EXPECT_EQ(a->ToString(), r.printed);
  }
  EXPECT_FALSE(IpAddress::Parse("localhost"));
  EXPECT_FALSE(IpAddress::Parse("1.2.3.4.5"));
  EXPECT_FALSE(IpAddress::Parse(""));
}

TEST(IpAddress, OnlyMappedAddressesUnmapToV4) {
  EXPECT_EQ(IpAddress::Parse("::ffff:10.1.2.3")->Unmapped(), IpAddress::V4(10, 1, 2, 3));
  auto v6 = *IpAddress::Parse("2001:db8::a0b:c0d");
  EXPECT_EQ(v6.Unmapped(), v6);
  EXPECT_FALSE(v6.Unmapped().IsV4());
  auto v4 = IpAddress::V4(1, 2, 3, 4);
  EXPECT_EQ(v4.Unmapped(), v4);
}
