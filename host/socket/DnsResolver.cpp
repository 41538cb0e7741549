// Bounded name resolution over asio's resolver.
#include "host/socket/DnsResolver.h"

#include "host/socket/SocketIoThread.h"

#include <asio/ip/tcp.hpp>

#include <algorithm>
#include <future>
#include <memory>

namespace host {

// Resolves a host name while bounding how long the caller blocks. Numeric text is answered
// directly; a name is looked up through the io thread's context, whose handler fills a promise the
// caller waits on. Call it from another thread: on the io thread the wait would hold up the very
// handler it needs and run to the timeout.
ResolveResult DnsResolver::Resolve(std::string_view hostName, std::chrono::milliseconds timeout) {
  ResolveResult result;
  if (auto numeric = IpAddress::Parse(hostName)) {
    result.addresses.push_back(*numeric);
    result.ok = true;
    return result;
  }
  using asio::ip::tcp;
  auto resolver = std::make_shared<tcp::resolver>(SocketIoThread::Instance().Context());
  // Shared with the handler, which may run after a timed-out caller has returned and its locals
  // are gone.
  auto promise = std::make_shared<std::promise<ResolveResult>>();
  auto future = promise->get_future();
  resolver->async_resolve(
      std::string(hostName), "",
      [resolver, promise](const asio::error_code& ec, const tcp::resolver::results_type& results) {
        ResolveResult r;
        if (ec) {
          r.error = ec.message();
        } else {
          r.ok = true;
          for (const auto& entry : results) {
            auto a = entry.endpoint().address();
            IpAddress ip;
            if (a.is_v4()) {
              auto b = a.to_v4().to_bytes();
              ip = IpAddress::V4(b[0], b[1], b[2], b[3]);
            } else {
              auto b = a.to_v6().to_bytes();
              std::array<uint8_t, 16> v;
              std::copy(b.begin(), b.end(), v.begin());
              ip = IpAddress::V6(v);
            }
            // Keeps the first occurrence of each address, so the resolver's order survives.
            if (std::find(r.addresses.begin(), r.addresses.end(), ip) == r.addresses.end())
              r.addresses.push_back(ip);
          }
        }
        promise->set_value(std::move(r));
      });
  if (future.wait_for(timeout) != std::future_status::ready) {
    result.timedOut = true;
    result.error = "name resolution timed out";
    return result;
  }
  return future.get();
}

}  // namespace host
