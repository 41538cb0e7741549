// The engine-side face of the network module: channel look-ups for the rest of the client, and
// every module notice turned into a queued framework event for the main thread.
#pragma once

#include "net/INetworkManager.h"

#include <memory>
#include <string>
#include <vector>

namespace HostQuarnFramework::Runtime {

class NetworkComponent {
 public:
  // Fetches the network module from the framework and subscribes to its six notices; a missing
  // module is logged and leaves the component inert.
  NetworkComponent();
  explicit NetworkComponent(std::shared_ptr<QuarnFramework::Network::INetworkManager> manager);
  ~NetworkComponent();
  NetworkComponent(const NetworkComponent&) = delete;
  NetworkComponent& operator=(const NetworkComponent&) = delete;

  int NetworkChannelCount() const;
  bool HasNetworkChannel(const std::string& name) const;
  std::shared_ptr<QuarnFramework::Network::INetworkChannel> GetNetworkChannel(
      const std::string& name) const;
  std::vector<std::shared_ptr<QuarnFramework::Network::INetworkChannel>> GetAllNetworkChannels()
      const;
  std::shared_ptr<QuarnFramework::Network::INetworkChannel> CreateNetworkChannel(
      const std::string& name,
      const std::shared_ptr<QuarnFramework::Network::INetworkChannelHelper>& networkChannelHelper);
  bool DestroyNetworkChannel(const std::string& name);

 private:
  std::shared_ptr<QuarnFramework::Network::INetworkManager> m_NetworkManager;
  std::vector<int> m_tokens;
};

}  // namespace HostQuarnFramework::Runtime
