// A bound free function and a bound get/set method pair called from Lua, each beside the same
// function written by hand against the C API (the floor).
#include <benchmark/benchmark.h>

#include <memory>

#include "host/lua/ClassBuilder.h"
#include "host/lua/State.h"

namespace bench {

struct Counter {
  double value = 0;
  double Get() const { return value; }
  void Set(double v) { value = v; }
  static double Add(double a, double b) { return a + b; }
};

}  // namespace bench

HOST_LUA_CLASS(bench::Counter, "Bench.Counter", void)
HOST_LUA_TYPE_DEFINE(bench::Counter)

namespace lua_binding_bench_local {
namespace {

// Used both as the loop count passed to Lua and as the batch size reported to the benchmark; the
// two must agree for the per-call time to be right.
constexpr int kBatch = 1000;

// The floor: what a careful hand-written binding does, checks included.
int FloorAdd(lua_State* L) {
  double a = luaL_checknumber(L, 1);
  double b = luaL_checknumber(L, 2);
  lua_pushnumber(L, a + b);
  return 1;
}

// Accepts only a userdata whose metatable is the very table kept in the calling closure's first
// upvalue. luaL_argerror does not return, so the pointer is never null past the first check.
bench::Counter* FloorSelf(lua_State* L) {
  auto* c = static_cast<bench::Counter*>(lua_touserdata(L, 1));
  if (!c || !lua_getmetatable(L, 1)) luaL_argerror(L, 1, "counter expected");
  bool ours = lua_rawequal(L, -1, lua_upvalueindex(1));
  lua_pop(L, 1);
  if (!ours) luaL_argerror(L, 1, "counter expected");
  return c;
}

int FloorGet(lua_State* L) {
  // The colon call passes the object as an argument, so o:Get() arrives with 1 and o:Set(v) with
  // 2.
  if (lua_gettop(L) != 1) return luaL_error(L, "wrong count");
  lua_pushnumber(L, FloorSelf(L)->value);
  return 1;
}

int FloorSet(lua_State* L) {
  if (lua_gettop(L) != 2) return luaL_error(L, "wrong count");
  FloorSelf(L)->value = luaL_checknumber(L, 2);
  return 0;
}

void RegisterOurs(lua_State* L, void*) {
  host::lua::Registrar r(L);
  r.BeginModule("Bench");
  r.Class<bench::Counter>("Counter")
      .Fn<&bench::Counter::Add>("Add")
      .Fn<&bench::Counter::Get>("Get")
      .Fn<&bench::Counter::Set>("Set")
      .Ctor(host::lua::New<>)
      .End();
  r.EndModule();
}

void RegisterFloor(lua_State* L) {
  lua_pushcfunction(L, &FloorAdd);
  lua_setglobal(L, "floor_add");
  // The object is constructed inside memory that Lua owns. Counter's destructor is trivial, so the
  // metatable needs no __gc entry.
  new (lua_newuserdata(L, sizeof(bench::Counter))) bench::Counter();
  lua_newtable(L);  // metatable
  lua_newtable(L);  // methods
  // Index -2 is the metatable, just under the methods table. The closure takes this copy as its
  // upvalue, which FloorSelf compares against.
  lua_pushvalue(L, -2);
  lua_pushcclosure(L, &FloorGet, 1);
  lua_setfield(L, -2, "Get");
  lua_pushvalue(L, -2);
  lua_pushcclosure(L, &FloorSet, 1);
  lua_setfield(L, -2, "Set");
  // Stores the methods table as the metatable's __index and pops it, leaving the metatable
  // directly above the userdata for lua_setmetatable.
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "floor_counter");
}

// Runs `loop` (a chunk returning function(n)) kBatch calls per benchmark batch.
void RunLoop(benchmark::State& state, const char* loop) {
  host::lua::State s;
  lua_State* L = s.Lua();
  // Registration has to precede the script line below, which looks up Bench.Counter.
  host::lua::RunProtected(L, &RegisterOurs, nullptr);
  RegisterFloor(L);
  s.Run("counter = Bench.Counter.New()");
  if (luaL_loadstring(L, loop) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
    state.SkipWithError(lua_tostring(L, -1));
    return;
  }
  int fn = luaL_ref(L, LUA_REGISTRYINDEX);
  // One pass counts as 1000 iterations, so the reported time is per Lua call, with the cost of
  // fetching and entering the loop function spread over all 1000.
  while (state.KeepRunningBatch(kBatch)) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, fn);
    lua_pushinteger(L, kBatch);
    if (lua_pcall(L, 1, 0, 0) != 0) {
      state.SkipWithError(lua_tostring(L, -1));
      return;
    }
  }
  state.SetLabel("ns per call");
}

void Floor_BindingFreeCall(benchmark::State& state) {
  // The function is cached in a local outside the loop, here and in the bound variant, so neither
  // pays for global lookups. Feeding x back in makes each call use the previous result.
  RunLoop(state,
          "local f = floor_add return function(n) local x = 0 for i = 1, n do x = f(x, 1) end end");
}

void Ours_BindingFreeCall(benchmark::State& state) {
  RunLoop(state,
          "local f = Bench.Counter.Add "
          "return function(n) local x = 0 for i = 1, n do x = f(x, 1) end end");
}

// A pair is one Get and one Set; the time column is per pair.
void Floor_BindingMethodPair(benchmark::State& state) {
  RunLoop(state,
          "local o = floor_counter return function(n) for i = 1, n do o:Set(o:Get() + 1) end end");
}

void Ours_BindingMethodPair(benchmark::State& state) {
  // The same loop body as the floor's, so the two differ only in the object behind o. Each pass
  // raises its counter by 1000.
  RunLoop(state, "local o = counter return function(n) for i = 1, n do o:Set(o:Get() + 1) end end");
}

BENCHMARK(Floor_BindingFreeCall);
BENCHMARK(Ours_BindingFreeCall);
BENCHMARK(Floor_BindingMethodPair);
BENCHMARK(Ours_BindingMethodPair);

}  // namespace
}  // namespace lua_binding_bench_local
