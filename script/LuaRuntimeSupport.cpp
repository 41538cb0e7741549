// Native module opening, the loader-backed file source, routines and the start-up script.
#include "script/LuaRuntimeSupport.h"

#include <lua.hpp>

#include <string>

#include "host/lua/Bridge.h"
#include "host/lua/Errors.h"
#include "host/lua/Routines.h"
#include "host/lua/State.h"
#include "host/luamod/LuaPb.h"
#include "host/luamod/LuaStruct.h"
#include "script/LuaComponent.h"
#include "script/LuaLoader.h"

// Debian's module headers do not stand on their own; these are the archives' entry points.
extern "C" {
// Equips a Lua state with native modules, a script file source, routines that span frames, and the
// per-frame event lists. Module searches, loadfile and dofile meet in LoadThroughLoader, which
// asks the current LuaLoader for bytes at each call. The routine scheduler is an embedded Lua
// chunk that finds its host functions in the registry and leaves its tick function there. Host
// routines are started on the current LuaComponent.
int luaopen_lpeg(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace HostQuarnFramework::Runtime::LuaRuntimeSupport {

namespace {

// Leaves exactly one value on the stack for the caller to store or drop. The call is unprotected,
// so an error in the opener propagates to whoever runs this.
void OpenInto(lua_State* L, lua_CFunction open) {
  lua_pushcfunction(L, open);
  lua_call(L, 0, 1);
}

// require "a.b" reads the script file "a/b".
std::string ModuleFile(const char* name) {
  std::string file(name);
  for (char& c : file)
    if (c == '.') c = '/';
  return file;
}

// Loads a file through the current loader; pushes the chunk, or nil and a message.
int LoadThroughLoader(lua_State* L, const std::string& file) {
  LuaLoader* loader = LuaLoader::Current();
  auto bytes = loader ? loader->ReadFile(file) : std::nullopt;
  if (!bytes) {
    lua_pushnil(L);
    lua_pushfstring(L, "cannot open %s", file.c_str());
    return 2;
  }
  // The leading "@" tells Lua that the chunk name is a file name, so messages read like
  // "ui/Main:12: ...".
  std::string chunkName = "@" + file;
  if (luaL_loadbuffer(L, bytes->data(), bytes->size(), chunkName.c_str()) != 0) {
    lua_pushnil(L);
    // The compiler left its message on top; moving nil beneath it gives the usual nil, message
    // pair.
    lua_insert(L, -2);
    return 2;
  }
  return 1;
}

int Searcher(lua_State* L) {
  std::string file = ModuleFile(luaL_checkstring(L, 1));
  if (LoadThroughLoader(L, file) == 1) return 1;
  lua_pushfstring(L, "\n\tno file '%s' in the script source", file.c_str());
  // A string in place of a function makes require try its next searcher and add this text to its
  // final error.
  return 1;
}

int LoadFile(lua_State* L) {
  return LoadThroughLoader(L, luaL_checkstring(L, 1));
}

int DoFile(lua_State* L) {
  const char* file = luaL_checkstring(L, 1);
  // Drops extra arguments so that the count at the end is exact: a chunk returning two values
  // leaves a stack of 3, and 3 - 1 = 2 are returned.
  lua_settop(L, 1);
  if (LoadThroughLoader(L, file) != 1) return lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - 1;
}

// StartRoutine runs a script function at once up to its first wait, which stores a test in waits
// and yields. Each tick advances the clocks and resumes routines whose test passes:
// WaitSeconds(0.5) called at now = 2 resumes on the first tick with now >= 2.5. The order list is
// swapped before stepping, so a routine started during a tick is first examined on the next one.
// WaitEndOfFrame stores a test that stays false, leaving the resume to its end-of-frame callback,
// which first checks that the routine is still waiting there.
constexpr const char* kRoutines = R"lua(
local tick_key = ...
local running = {}   -- routine -> true, in start order through `order`
local order = {}
local now, unscaled, frame = 0, 0, 0
local waits = {}     -- routine -> function() -> true when the wait is over

local function resume(co, ...)
  local ok, err = coroutine.resume(co, ...)
  if not ok then
    running[co] = nil
    waits[co] = nil
    error(err, 0)
  end
  if coroutine.status(co) == "dead" then
    running[co] = nil
    waits[co] = nil
  end
end

local host = debug.getregistry()[tick_key .. ".host"]

-- A script function runs as a script routine; a host routine handed to the script runs on the
-- host's scheduler and gives its running handle.
function StartRoutine(f, ...)
  if host.kind(f) == "pending" then return host.start(f) end
  local co = coroutine.create(f)
  running[co] = true
  order[#order + 1] = co
  resume(co, ...)
  return co
end

function StopRoutine(co)
  if host.kind(co) == "running" then return host.stop(co) end
  if co == nil then return end
  running[co] = nil
  waits[co] = nil
end

local function wait(test, level)
  local co = coroutine.running()
  if co == nil or not running[co] then error("a wait outside a routine", level or 3) end
  waits[co] = test
  coroutine.yield()
end

local never = function() return false end

function WaitEndOfFrame()
  local co = coroutine.running()
  if co == nil or not running[co] then error("a wait outside a routine", 2) end
  waits[co] = never
  host.at_end(function()
    if running[co] and waits[co] == never then
      waits[co] = nil
      resume(co)
    end
  end)
  coroutine.yield()
end

function WaitUntil(test)
  if type(test) ~= "function" then error("WaitUntil needs a function", 2) end
  wait(function() return test() end)
end

-- Waits on whatever is given: nothing for one frame, a number of seconds, a condition, a
-- script routine or a host routine (started first when it is not yet), or an operation that
-- tells when it is done.
function Yield(x)
  local t = type(x)
  if x == nil then return WaitFrames(1) end
  if t == "number" then return WaitSeconds(x) end
  if t == "function" then return wait(function() return x() end) end
  if t == "thread" then return wait(function() return not running[x] end) end
  local k = host.kind(x)
  if k == "pending" then x, k = host.start(x), "running" end
  if k == "running" then return wait(function() return x.isOver end) end
  wait(function() return x.isDone end)
end

function WaitSeconds(s)
  local until_ = now + (tonumber(s) or 0)
  wait(function() return now >= until_ end)
end

function WaitUnscaledSeconds(s)
  local until_ = unscaled + (tonumber(s) or 0)
  wait(function() return unscaled >= until_ end)
end

function WaitFrames(n)
  local until_ = frame + math.max(1, math.floor(tonumber(n) or 1))
  wait(function() return frame >= until_ end)
end

local function tick(dt, udt)
  now, unscaled, frame = now + dt, unscaled + udt, frame + 1
  local list = order
  order = {}
  local first_error
  for i = 1, #list do
    local co = list[i]
    if running[co] then
      local w = waits[co]
      if w == nil or w() then
        waits[co] = nil
        -- one failing routine must not stop the others from being stepped
        local ok, err = pcall(resume, co)
        if not ok and first_error == nil then first_error = err end
      end
      if running[co] then order[#order + 1] = co end
    end
  end
  if first_error ~= nil then error(first_error, 0) end
end

debug.getregistry()[tick_key] = tick
)lua";

// Fire walks a copy of the list, so listeners may add or remove entries while it runs: an added
// one is first called at the next Fire, and a removed one may still be called in the current
// round. Remove takes out only the latest entry matching both function and object, so a pair added
// twice needs two removals. Time is updated before the listeners run, so they read the current
// values.
constexpr const char* kStartup = R"lua(
local function beat()
  local b = { list = {} }
  function b:Add(fn, obj)
    self.list[#self.list + 1] = { fn = fn, obj = obj }
  end
  function b:Remove(fn, obj)
    for i = #self.list, 1, -1 do
      local e = self.list[i]
      if e.fn == fn and e.obj == obj then table.remove(self.list, i) return end
    end
  end
  function b:Fire(...)
    local snapshot = { unpack(self.list) }
    for i = 1, #snapshot do
      local e = snapshot[i]
      if e.obj ~= nil then e.fn(e.obj, ...) else e.fn(...) end
    end
  end
  return b
end

UpdateBeat, LateUpdateBeat, FixedUpdateBeat = beat(), beat(), beat()
Time = Time or { deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0 }

function Update(deltaTime, unscaledDeltaTime)
  Time.deltaTime, Time.unscaledDeltaTime = deltaTime, unscaledDeltaTime
  UpdateBeat:Fire(deltaTime, unscaledDeltaTime)
end

function LateUpdate()
  LateUpdateBeat:Fire()
end

function FixedUpdate(fixedDeltaTime)
  Time.fixedDeltaTime = fixedDeltaTime
  FixedUpdateBeat:Fire(fixedDeltaTime)
end
)lua";

// "pending" for an unstarted host routine, "running" for a host routine's handle, else nil.
int RoutineKind(lua_State* L) {
  // The routine chunk compares these results with the literals "pending" and "running", so both
  // sides must change together.
  const host::lua::TypeInfo& pending = host::lua::TypeOf<host::lua::PendingRoutine>();
  const host::lua::TypeInfo& running = host::lua::TypeOf<host::RoutineState>();
  if (host::lua::PeekObject(L, 1, pending)) {
    lua_pushliteral(L, "pending");
  } else if (host::lua::PeekObject(L, 1, running)) {
    lua_pushliteral(L, "running");
  } else {
    lua_pushnil(L);
  }
  return 1;
}

int StartHostRoutine(lua_State* L) {
  return host::lua::Guarded(
      L, [] { return std::string("StartRoutine"); },
      [L] {
        host::RoutineHandle h = host::lua::StartPending(L, 1, LuaComponent::Current());
        host::lua::Push(L, h);
        return 1;
      });
}

int StopHostRoutine(lua_State* L) {
  return host::lua::Guarded(
      L, [] { return std::string("StopRoutine"); },
      [L] {
        host::lua::StopRunning(L, 1);
        return 0;
      });
}

// The function is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once the caller returns.
host::Routine CallAtEndOfFrame(host::lua::Function fn) {
  co_await host::EndOfFrame{};
  // The script state can go away between the request and the end of the frame, hence the second
  // look.
  if (fn.IsAlive()) host::lua::CallFunction(fn);
}

// Runs the function at the end of this frame, on the script host's routines.
int AtEndOfFrame(lua_State* L) {
  return host::lua::Guarded(
      L, [] { return std::string("WaitEndOfFrame"); },
      [L] {
        LuaComponent* on = LuaComponent::Current();
        if (!on) throw host::lua::ScriptError("no component to run the routine on");
        host::lua::Function fn = host::lua::Arg<host::lua::Function>::Read(L, 1);
        if (!on->StartRoutine(CallAtEndOfFrame(std::move(fn))))
          throw host::lua::ScriptError("the routine could not be started");
        return 0;
      });
}

// Runs a chunk with at most one string argument, which the chunk reads as "...". The stack is back
// at its entry height on success and on failure.
void RunChunk(lua_State* L, const char* code, const char* name, const char* arg) {
  int top = lua_gettop(L);
  if (luaL_loadbuffer(L, code, std::char_traits<char>::length(code), name) != 0) {
    // Copied before the stack is cut, because Lua may collect the string once it is popped.
    std::string msg = lua_tostring(L, -1);
    lua_settop(L, top);
    throw host::lua::LuaError(msg);
  }
  int nargs = 0;
  if (arg) {
    lua_pushstring(L, arg);
    nargs = 1;
  }
  if (host::lua::ProtectedCall(L, nargs, 0) != 0) {
    // A script can raise any value, and lua_tostring gives null for a table, which must not reach
    // std::string.
    std::string msg = lua_isstring(L, -1) ? lua_tostring(L, -1) : "start-up script failed";
    lua_settop(L, top);
    throw host::lua::LuaError(msg);
  }
  lua_settop(L, top);
}

}  // namespace

void OpenNativeModules(lua_State* L) {
  int top = lua_gettop(L);
  OpenInto(L, &host::luamod::luaopen_pb);
  OpenInto(L, &host::luamod::luaopen_struct);
  OpenInto(L, &luaopen_lpeg);
  lua_settop(L, top);
  // This registry table is package.loaded, so require "cjson" finds the value stored here without
  // running a searcher.
  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  OpenInto(L, &luaopen_cjson);
  lua_setfield(L, -2, "cjson");
  OpenInto(L, &luaopen_cjson_safe);
  lua_setfield(L, -2, "cjson.safe");
  lua_settop(L, top);
}

void InstallFileSource(lua_State* L) {
  int top = lua_gettop(L);
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "loaders");
  if (lua_istable(L, -1)) {
    // Keep the preload searcher first; ours replaces every file-system searcher.
    lua_pushcfunction(L, &Searcher);
    lua_rawseti(L, -2, 2);
    // Cleared from the end so that the list stays free of holes: of four searchers, entries 4 and
    // then 3 go, leaving preload and ours.
    for (int i = static_cast<int>(lua_objlen(L, -1)); i > 2; --i) {
      lua_pushnil(L);
      lua_rawseti(L, -2, i);
    }
  }
  lua_settop(L, top);
  lua_register(L, "loadfile", &LoadFile);
  lua_register(L, "dofile", &DoFile);
}

void InstallRoutineSupport(lua_State* L) {
  int top = lua_gettop(L);
  // Builds "kvl.routine.tick.host", the same key the chunk forms from its argument. It is pushed
  // before the table because lua_rawset expects the key below the value.
  lua_pushstring(L, kRoutineTick);
  lua_pushstring(L, ".host");
  lua_concat(L, 2);
  const luaL_Reg natives[] = {{"kind", &RoutineKind},
                              {"start", &StartHostRoutine},
                              {"stop", &StopHostRoutine},
                              {"at_end", &AtEndOfFrame},
                              {nullptr, nullptr}};
  lua_newtable(L);
  for (const luaL_Reg* n = natives; n->name; ++n) {
    lua_pushcfunction(L, n->func);
    lua_setfield(L, -2, n->name);
  }
  lua_rawset(L, LUA_REGISTRYINDEX);
  lua_settop(L, top);
  // Must follow the store above, as the chunk reads the host table while it loads.
  RunChunk(L, kRoutines, "=routines", kRoutineTick);
}

// Has to run before LuaLooper::SetState, which takes its references from the globals Update,
// LateUpdate and FixedUpdate defined here.
void RunStartupScript(lua_State* L) {
  RunChunk(L, kStartup, "=startup", nullptr);
}

}  // namespace HostQuarnFramework::Runtime::LuaRuntimeSupport
