// The engine-side face of the network module: channel look-ups for the rest of the client, and
// every module notice turned into a queued framework event for the main thread.
#pragma once

#include "core/runtime/QuarnFrameworkComponent.h"
#include "net/INetworkManager.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace HostQuarnFramework::Runtime {

class EventComponent;

class NetworkComponent : public QuarnFrameworkComponent {
  HOST_CLASS(NetworkComponent, QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.NetworkComponent")

 public:
  ~NetworkComponent() override;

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

 protected:
  // Registers with GameEntry, fetches the module ("Network manager is invalid." when there is
  // none) and subscribes to its six notices.
  void Awake() override;
  // Fetches the event component ("Event component is invalid." when there is none).
  void Start() override;
  void OnDestroy() override;

 private:
  template <class Runtime, class Module>
  void Forward(const Module& e);
  void Unsubscribe();

  std::shared_ptr<QuarnFramework::Network::INetworkManager> m_NetworkManager;
  std::shared_ptr<EventComponent> m_EventComponent;
  // Notices arrive on the socket thread; the event component is set and dropped on the main.
  mutable std::mutex m_eventLock;
  std::vector<int> m_tokens;
};

}  // namespace HostQuarnFramework::Runtime
