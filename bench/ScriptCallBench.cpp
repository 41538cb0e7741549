// Calls from the system into a script function: by name through CallMethod, through a cached
// reference, and the hand-written C API call from a registry reference as the floor.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <memory>

#include "core/Log.h"
#include "core/runtime/LogHelper.h"
#include "host/lua/Bridge.h"
#include "host/object/GameObject.h"
#include "script/LuaComponent.h"

namespace script_call_bench_local {
namespace {

using HostQuarnFramework::Runtime::LuaComponent;

constexpr const char* kScript = "A = { b = { c = function(x, y) return x + y end } }";

// One script host on a scene object; the engine stand-in needs no running frame for calls.
struct Host {
  Host() {
    QuarnFramework::Log::SetLogHelper(std::make_shared<HostQuarnFramework::Runtime::LogHelper>());
    object = host::GameObject::Create("BenchLua");
    lua = object->AddComponent<LuaComponent>();
    lua->InitLua();
    lua->DoString(kScript);
  }
  ~Host() {
    lua->Close();
    host::Object::DestroyImmediate(object);
  }
  std::shared_ptr<host::GameObject> object;
  std::shared_ptr<LuaComponent> lua;
};

void Ours_CallMethod(benchmark::State& state) {
  Host h;
  const LuaComponent::Args args{1.0, 2.0};
  for (auto _ : state) LuaComponent::CallMethod("A", "b.c", args);
}
BENCHMARK(Ours_CallMethod);

void Ours_CachedScriptCall(benchmark::State& state) {
  Host h;
  auto fn = h.lua->GetFunction("A.b.c");
  double sum = 0;
  for (auto _ : state) {
    sum += fn.Call<double>(1.0, 2.0);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(Ours_CachedScriptCall);

void Floor_CachedScriptCall(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  luaL_dostring(L, kScript);
  lua_getglobal(L, "A");
  lua_getfield(L, -1, "b");
  lua_getfield(L, -1, "c");
  int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_settop(L, 0);
  double sum = 0;
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_pushnumber(L, 1.0);
    lua_pushnumber(L, 2.0);
    if (lua_pcall(L, 2, 1, 0) != 0) state.SkipWithError("script call failed");
    sum += lua_tonumber(L, -1);
    lua_pop(L, 1);
    benchmark::DoNotOptimize(sum);
  }
  lua_close(L);
}
BENCHMARK(Floor_CachedScriptCall);

// The floor's call with a traceback handler pushed from the registry below the function: what
// any call that keeps the script's stack trace pays, so the gap to Ours is the wrapper alone.
void Floor_CachedScriptCallWithHandler(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  luaL_dostring(L, kScript);
  lua_getglobal(L, "debug");
  lua_getfield(L, -1, "traceback");
  int handler = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_getglobal(L, "A");
  lua_getfield(L, -1, "b");
  lua_getfield(L, -1, "c");
  int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_settop(L, 0);
  double sum = 0;
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_pushnumber(L, 1.0);
    lua_pushnumber(L, 2.0);
    if (lua_pcall(L, 2, 1, -4) != 0) state.SkipWithError("script call failed");
    sum += lua_tonumber(L, -1);
    lua_settop(L, -3);
    benchmark::DoNotOptimize(sum);
  }
  lua_close(L);
}
BENCHMARK(Floor_CachedScriptCallWithHandler);

}  // namespace
}  // namespace script_call_bench_local
