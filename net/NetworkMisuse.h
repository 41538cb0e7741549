// The one place where the network layer reports framework misuse as an exception.
#pragma once

#include <string>

namespace QuarnFramework::Network {

[[noreturn]] void ThrowNetworkMisuse(const std::string& message);

}  // namespace QuarnFramework::Network
