// Names of the network enumerations.
#include "net/NetworkErrorCode.h"

namespace QuarnFramework::Network {

// Turns enumeration values into fixed names. The views point at string literals, so nothing is
// allocated and they stay valid for the whole run.
std::string_view ToString(NetworkErrorCode code) {
  switch (code) {
    case NetworkErrorCode::AddressFamilyError:
      return "AddressFamilyError";
    case NetworkErrorCode::SocketError:
      return "SocketError";
    case NetworkErrorCode::SerializeError:
      return "SerializeError";
    case NetworkErrorCode::DeserializePacketHeaderError:
      return "DeserializePacketHeaderError";
    case NetworkErrorCode::DeserializePacketError:
      return "DeserializePacketError";
    case NetworkErrorCode::ConnectError:
      return "ConnectError";
    case NetworkErrorCode::SendError:
      return "SendError";
    case NetworkErrorCode::ReceiveError:
      return "ReceiveError";
  }
  // Reached by a value outside the enumeration, such as one cast from 8.
  return "Unknown";
}

// "Unknown" is both an enumerator's name and the fallback, so the text cannot tell the two apart.
std::string_view ToString(NetworkType type) {
  switch (type) {
    case NetworkType::Unknown:
      return "Unknown";
    case NetworkType::IPv4:
      return "IPv4";
    case NetworkType::IPv6:
      return "IPv6";
  }
  return "Unknown";
}

}  // namespace QuarnFramework::Network
