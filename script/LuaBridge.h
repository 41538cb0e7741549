// The script bridge: calls into scripts by cached name ids through the "bridge" module.
#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "host/lua/Bridge.h"
#include "host/math/Vector3.h"

class LuaBridge {
 public:
  // Takes toid and call from require("bridge") of the current state; forgets every id.
  static void start();
  // Forgets the functions and the ids; calls fail as before the first start.
  static void Reset();
  // Takes toid and call as given, for a state that no script host owns.
  static void Use(host::lua::Function toid, host::lua::Function call) {
    Reset();
    S().lua_toid = std::move(toid);
    S().lua_call = std::move(call);
  }

  static int toid(const std::string& name);
  static int fetch(const std::string& name) { return toid(name); }

  // call(module id, function id, args...) of the bridge; script errors raise host::lua::LuaError,
  // a call before start (or after the state was disposed) raises host::lua::ScriptError.
  template <class... A>
  static void call(const std::string& module, const std::string& func, const A&... args) {
    Dispatch<void>(module, func, args...);
  }
  // The same, returning the first result as R.
  template <class R, class... A>
  static R invoke(const std::string& module, const std::string& func, const A&... args) {
    return Dispatch<R>(module, func, args...);
  }

  static bool IsStarted() { return S().lua_call.IsAlive() && S().lua_toid.IsAlive(); }
  static size_t CachedIds() { return S().str_to_id.size(); }

 private:
  struct Slots {
    host::lua::Function lua_toid;
    host::lua::Function lua_call;
    std::unordered_map<std::string, int> str_to_id;
  };
  // Never destroyed: a script host held by a static is destroyed at exit after every other
  // static, and its destructor still resets the bridge.
  static Slots& S();

  // Texts given as literals cross as strings; everything else as it is.
  template <class T>
  static decltype(auto) Pass(const T& v) {
    if constexpr (std::is_array_v<T> || std::is_same_v<T, const char*>)
      return std::string(v);
    else
      return (v);
  }

  static void RequireStarted();

  template <class R, class... A>
  static R Dispatch(const std::string& module, const std::string& func, const A&... args) {
    RequireStarted();
    int a = toid(module);
    int b = toid(func);
    return host::lua::CallFunction<R>(S().lua_call, a, b, Pass(args)...);
  }
};
