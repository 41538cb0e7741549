// An IPv4 or IPv6 address as plain bytes, so callers never need the socket library's headers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct IpAddress {
  enum class Family { IPv4, IPv6 };

  Family family = Family::IPv4;
  // IPv4 uses the first four bytes, in network order.
  std::array<uint8_t, 16> bytes{};

  static IpAddress V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
  static IpAddress V6(const std::array<uint8_t, 16>& b);
  // Numeric text only ("127.0.0.1", "::1"); names need the resolver.
  static std::optional<IpAddress> Parse(std::string_view text);

  bool IsV4() const { return family == Family::IPv4; }
  bool IsV4Mapped() const;
  // The IPv4 address inside an IPv4-mapped IPv6 address; other addresses come back unchanged.
  IpAddress Unmapped() const;
  std::string ToString() const;

  bool operator==(const IpAddress& o) const = default;
};

}  // namespace host
