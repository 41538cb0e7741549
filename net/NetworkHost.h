// What the network layer asks of the rest of the client. The script calls are the seam to the
// Lua host: the root object points them at LuaComponent; tests point them at recorders. The
// framework members may stay unset: the event module, the event component and GameEntry are
// then used directly. Set on the main thread before any channel delivers.
#pragma once

#include "core/IEventManager.h"
#include "net/Packet.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace KVL::Network {

// A value handed to a script function: nothing, an integer (an error code), or a packet.
using ScriptArg =
    std::variant<std::monostate, int, std::shared_ptr<QuarnFramework::Network::Packet>>;

struct NetworkHost {
  // LuaComponent.CallMethod: calls module.function; a missing function does nothing and a
  // failing one is logged, never passed on.
  std::function<void(const std::string& module, const std::string& function,
                     const std::vector<ScriptArg>& args)>
      CallMethod;
  // LuaComponent.InvokeMethod with a boolean result; nullopt when the function is missing.
  std::function<std::optional<bool>(const std::string& module, const std::string& function)>
      InvokeBoolMethod;

  // Subscribes a main-thread handler to a framework event id; an equal handler replaces.
  std::function<void(int eventId, const QuarnFramework::Event::QuarnEventHandler& handler)>
      SubscribeEvent;
  // Queues a framework event for the main thread; callable from any thread.
  std::function<void(QuarnFramework::Sender sender,
                     std::shared_ptr<QuarnFramework::Event::QuarnEventArgs> args)>
      FireEvent;
  // Shuts the framework down with a restart, which reloads the first scene.
  std::function<void()> RestartFramework;

  static NetworkHost& Get();
};

}  // namespace KVL::Network
