// What the network layer needs from the rest of the client: script calls, the framework event
// queue and the framework restart. The root object fills it in when it sets up its components;
// tests fill it with recorders. One process-wide instance, set on the main thread before use.
#pragma once

#include "core/IEventManager.h"
#include "net/Packet.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace HostQuarnFramework::Runtime {
class NetworkComponent;
}

namespace KVL::Network {

// A value handed to a script function: nothing, an integer (an error code), or a packet.
using ScriptArg =
    std::variant<std::monostate, int, std::shared_ptr<QuarnFramework::Network::Packet>>;

struct NetworkHost {
  // Calls module.function with the arguments; a missing function does nothing and a failing
  // one is logged, never passed on.
  std::function<void(const std::string& module, const std::string& function,
                     const std::vector<ScriptArg>& args)>
      CallMethod;
  // Calls module.function and reads a boolean result; nullopt when the function is missing.
  std::function<std::optional<bool>(const std::string& module, const std::string& function)>
      InvokeBoolMethod;
  // Subscribes a main-thread handler to a framework event id; subscribing an equal handler
  // again replaces the earlier subscription.
  std::function<void(int eventId, const QuarnFramework::Event::QuarnEventHandler& handler)>
      SubscribeEvent;
  // Queues a framework event for the main thread; callable from any thread.
  std::function<void(QuarnFramework::Sender sender,
                     std::shared_ptr<QuarnFramework::Event::QuarnEventArgs> args)>
      FireEvent;
  // Shuts the framework down with a restart, which reloads the first scene.
  std::function<void()> RestartFramework;
  // The framework's network component.
  HostQuarnFramework::Runtime::NetworkComponent* Network = nullptr;

  static NetworkHost& Get();
};

}  // namespace KVL::Network
