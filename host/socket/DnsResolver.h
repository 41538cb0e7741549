// Name resolution with a bound on the caller's wait.
#pragma once

#include "host/socket/IpAddress.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct ResolveResult {
  std::vector<IpAddress> addresses;  // in the resolver's order
  bool ok = false;
  bool timedOut = false;
  std::string error;
};

class DnsResolver {
 public:
  // Numeric addresses come back at once. Names are looked up on the io thread; the caller waits
  // at most `timeout` and then gets a timed-out result while the lookup finishes on its own.
  static ResolveResult Resolve(std::string_view hostName, std::chrono::milliseconds timeout);
};

}  // namespace host
