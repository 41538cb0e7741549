// Address parsing and text forms through inet_pton/inet_ntop.
#include "host/socket/IpAddress.h"

#include <arpa/inet.h>

#include <algorithm>

namespace host {

// Builds, parses and prints addresses held as a family and sixteen bytes. V4 fills the first four
// and leaves the rest zero, so that the default comparison, which covers all sixteen, works for
// IPv4 too.
IpAddress IpAddress::V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  IpAddress r;
  r.family = Family::IPv4;
  r.bytes[0] = a;
  r.bytes[1] = b;
  r.bytes[2] = c;
  r.bytes[3] = d;
  return r;
}

IpAddress IpAddress::V6(const std::array<uint8_t, 16>& b) {
  IpAddress r;
  r.family = Family::IPv6;
  r.bytes = b;
  return r;
}

std::optional<IpAddress> IpAddress::Parse(std::string_view text) {
  // inet_pton needs terminated text, which a string_view does not promise.
  std::string s(text);
  IpAddress r;
  if (inet_pton(AF_INET, s.c_str(), r.bytes.data()) == 1) {
    r.family = Family::IPv4;
    return r;
  }
  if (inet_pton(AF_INET6, s.c_str(), r.bytes.data()) == 1) {
    r.family = Family::IPv6;
    return r;
  }
  return std::nullopt;
}

bool IpAddress::IsV4Mapped() const {
  if (family != Family::IPv6) return false;
  return std::all_of(bytes.begin(), bytes.begin() + 10, [](uint8_t b) { return b == 0; }) &&
         bytes[10] == 0xff && bytes[11] == 0xff;
}

IpAddress IpAddress::Unmapped() const {
  if (!IsV4Mapped()) return *this;
  return V4(bytes[12], bytes[13], bytes[14], bytes[15]);
}

std::string IpAddress::ToString() const {
  char buf[INET6_ADDRSTRLEN] = {};
  inet_ntop(family == Family::IPv4 ? AF_INET : AF_INET6, bytes.data(), buf, sizeof buf);
  return buf;
}

}  // namespace host
