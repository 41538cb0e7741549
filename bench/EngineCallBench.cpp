// A script setting a transform's world position through the engine module's binding, beside a
// hand-written C API function making the same host call with the same checks (the floor).
#include <benchmark/benchmark.h>

#include <memory>

#include "bindings/delegates/DelegateFactory.h"
#include "bindings/registry/LuaBinder.h"
#include "host/lua/Arg.h"
#include "host/lua/State.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"

namespace engine_call_bench_local {
namespace {

constexpr int kBatch = 1000;

// The floor's own types: a transform handle and a vector, each told apart by its metatable.
const char kFloorTransform[] = "floor.transform";
const char kFloorVector[] = "floor.vec3";

int FloorSetPosition(lua_State* L) {
  if (lua_gettop(L) != 2) return luaL_error(L, "wrong count");
  auto* t = static_cast<host::Transform**>(luaL_checkudata(L, 1, kFloorTransform));
  auto* v = static_cast<host::Vector3*>(luaL_checkudata(L, 2, kFloorVector));
  if (!*t || (*t)->IsDestroyed()) return luaL_error(L, "transform is gone");
  (*t)->SetPosition(*v);
  return 0;
}

void RegisterFloor(lua_State* L, host::Transform* t) {
  lua_pushcfunction(L, &FloorSetPosition);
  lua_setglobal(L, "floor_set_position");
  *static_cast<host::Transform**>(lua_newuserdata(L, sizeof(host::Transform*))) = t;
  luaL_newmetatable(L, kFloorTransform);
  lua_setmetatable(L, -2);
  lua_setglobal(L, "floor_transform");
  new (lua_newuserdata(L, sizeof(host::Vector3))) host::Vector3(1, 2, 3);
  luaL_newmetatable(L, kFloorVector);
  lua_setmetatable(L, -2);
  lua_setglobal(L, "floor_vector");
}

// Runs `loop` (a chunk returning function(n)) kBatch times per benchmark batch.
void RunLoop(benchmark::State& state, const char* loop) {
  auto go = host::GameObject::Create("BenchEngineCall");
  host::lua::State s;
  lua_State* L = s.Lua();
  LuaBinder::Bind(L);
  DelegateFactory::Init();
  host::lua::Push(L, go->GetTransform());
  lua_setglobal(L, "transform");
  RegisterFloor(L, go->TransformPtr());
  s.Run("vector = vec3.New(1, 2, 3)");
  if (luaL_loadstring(L, loop) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
    state.SkipWithError(lua_tostring(L, -1));
    return;
  }
  int fn = luaL_ref(L, LUA_REGISTRYINDEX);
  while (state.KeepRunningBatch(kBatch)) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, fn);
    lua_pushinteger(L, kBatch);
    if (lua_pcall(L, 1, 0, 0) != 0) {
      state.SkipWithError(lua_tostring(L, -1));
      return;
    }
  }
  state.SetLabel("ns per call");
  host::Object::DestroyImmediate(go);
}

void Floor_EngineCall(benchmark::State& state) {
  RunLoop(state,
          "local f, t, v = floor_set_position, floor_transform, floor_vector "
          "return function(n) for i = 1, n do f(t, v) end end");
}

void Ours_EngineCall(benchmark::State& state) {
  RunLoop(state,
          "local t, v = transform, vector "
          "return function(n) for i = 1, n do t.position = v end end");
}

BENCHMARK(Floor_EngineCall);
BENCHMARK(Ours_EngineCall);

}  // namespace
}  // namespace engine_call_bench_local
