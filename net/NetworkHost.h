// The script calls of the network layer, the one seam to the Lua host: the root object points
// it at LuaComponent once the script host exists; tests point it at recorders. Set on the main
// thread before any channel delivers.
#pragma once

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

  static NetworkHost& Get();
};

}  // namespace KVL::Network
