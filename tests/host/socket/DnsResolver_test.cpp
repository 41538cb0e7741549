/*
 * Checks that numeric addresses resolve without a lookup and that localhost yields loopback
 * addresses only.
 */
#include "host/socket/DnsResolver.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using host::DnsResolver;

TEST(DnsResolver, NumericAddressesNeedNoLookup) {
  // With no time allowed for a lookup, success shows that the text was parsed directly.
  auto r = DnsResolver::Resolve("::1", 0ms);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.addresses.size(), 1u);
  EXPECT_FALSE(r.addresses[0].IsV4());
}

TEST(DnsResolver, LocalhostResolvesToLoopback) {
  auto r = DnsResolver::Resolve("localhost", 10s);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_FALSE(r.addresses.empty());
  for (const auto& a : r.addresses) {
    std::string s = a.ToString();
    EXPECT_TRUE(s == "::1" || s.rfind("127.", 0) == 0) << s;
  }
}
