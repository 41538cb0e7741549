// Error codes of the network channels, and the address family of a channel's last connect.
#pragma once

#include <string_view>

namespace QuarnFramework::Network {

enum class NetworkErrorCode {
  AddressFamilyError = 0,
  SocketError = 1,
  SerializeError = 2,
  DeserializePacketHeaderError = 3,
  DeserializePacketError = 4,
  ConnectError = 5,
  SendError = 6,
  ReceiveError = 7,
};

enum class NetworkType { Unknown = 0, IPv4 = 1, IPv6 = 2 };

// The value's name, as scripts and log lines show it ("ConnectError").
std::string_view ToString(NetworkErrorCode code);
std::string_view ToString(NetworkType type);

}  // namespace QuarnFramework::Network
