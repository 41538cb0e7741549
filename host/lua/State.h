// One Lua state with the binding runtime's base types, a generation id and clean disposal.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/lua/StateData.h"

namespace host::lua {

class State {
 public:
  // Opens the standard libraries (with empty module search paths, so nothing loads from the
  // working directory) and installs the runtime's base types.
  State();
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  lua_State* Lua() const;
  uint64_t Generation() const { return m_generation; }
  bool IsAlive() const;
  std::shared_ptr<const StateToken> Token() const;

  // Closes the Lua state; references made from it fail cleanly from now on.
  void Dispose();

  void SetLogSink(LogSink sink);

  // Runs a chunk under a protected call whose handler appends the stack trace; throws LuaError.
  void Run(std::string_view code, std::string_view chunkName = "=chunk");

  // Registry references (functions, tables, values) held from C++ right now.
  int64_t LiveReferences() const;

  const RegistrationReport& Report() const;

 private:
  std::unique_ptr<StateData> m_data;
  uint64_t m_generation = 0;
};

// Protected call with the traceback handler below the function and its nargs arguments.
// Returns the lua_pcall status; on failure the message is on top.
int ProtectedCall(lua_State* L, int nargs, int nresults);

// Runs body(L) under lua_cpcall; a Lua or C++ failure inside becomes a LuaError thrown here.
void RunProtected(lua_State* L, void (*body)(lua_State*, void*), void* ud);

// Installs the base types into a fresh state (root object type, engine object, vectors, int64,
// arrays, delegates, type objects, pointers). Called by State().
void InstallRuntimeTypes(lua_State* L);

}  // namespace host::lua
