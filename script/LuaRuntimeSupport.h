// What every script state gets from the host beside the bindings: native modules, the file
// source, routines across frames, and the start-up script with the per-frame events.
#pragma once

struct lua_State;

namespace HostQuarnFramework::Runtime::LuaRuntimeSupport {

// Opens pb, struct and lpeg, then cjson and cjson.safe into the loaded-modules table.
void OpenNativeModules(lua_State* L);

// Routes require's file search, dofile and loadfile through the current LuaLoader, so no
// script is read from the working directory.
void InstallFileSource(lua_State* L);

// Routines that run across frames: StartRoutine(f, ...), StopRoutine(r), and, inside a
// routine, WaitSeconds(s), WaitUnscaledSeconds(s) and WaitFrames(n). The host steps them once
// a frame through the registry function kRoutineTick(deltaTime, unscaledDeltaTime).
void InstallRoutineSupport(lua_State* L);
inline constexpr const char* kRoutineTick = "kvl.routine.tick";

// The runtime's own start-up script: the listener lists UpdateBeat, LateUpdateBeat and
// FixedUpdateBeat (each with Add(fn [, self]) and Remove(fn [, self])), the global handlers
// the per-frame driver calls, and Time (deltaTime, unscaledDeltaTime, fixedDeltaTime).
// Raises host::lua::LuaError on failure.
void RunStartupScript(lua_State* L);

}  // namespace HostQuarnFramework::Runtime::LuaRuntimeSupport
