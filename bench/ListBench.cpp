// A script summing a 10,000-element list that C++ holds, read live through the binding, beside
// the same numbers in a Lua table (the floor).
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <vector>

#include "host/lua/Containers.h"
#include "host/lua/State.h"

namespace bench {
struct ListHolder {
  std::vector<int32_t> values;
};
}  // namespace bench

HOST_LUA_CLASS(bench::ListHolder, "Bench.ListHolder", void)
HOST_LUA_TYPE_DEFINE(bench::ListHolder)

namespace list_bench_local {
namespace {

// The setup chunk and the label in RunSum spell out 10000 themselves, so a change here has to be
// made there too.
constexpr int kSize = 10000;

void RegisterList(lua_State* L, void*) {
  host::lua::Registrar r(L);
  r.BeginModule("Bench");
  r.Class<bench::ListHolder>("ListHolder").Field<&bench::ListHolder::values>().End();
  r.EndModule();
  // Modules nest, so the list type lands in HostStd.Collections.Generic, and each BeginModule
  // needs its own EndModule.
  r.BeginModule("HostStd");
  r.BeginModule("Collections");
  r.BeginModule("Generic");
  host::lua::RegisterList<std::vector<int32_t>>(r, "List_int32");
  r.EndModule();
  r.EndModule();
  r.EndModule();
}

// `sum` is a chunk returning function() -> the sum; one iteration is one pass over the list.
void RunSum(benchmark::State& state, const char* sum) {
  host::lua::State s;
  lua_State* L = s.Lua();
  host::lua::RunProtected(L, &RegisterList, nullptr);
  auto holder = std::make_shared<bench::ListHolder>();
  holder->values.resize(kSize);
  std::iota(holder->values.begin(), holder->values.end(), 1);
  host::lua::Push(L, holder);
  lua_setglobal(L, "holder");
  s.Run("numbers = {} for i = 1, 10000 do numbers[i] = i end");
  // Running the chunk once leaves its inner function on the stack. The chunk's local, the table or
  // holder.values, is looked up here and not during the timed passes.
  if (luaL_loadstring(L, sum) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
    state.SkipWithError(lua_tostring(L, -1));
    return;
  }
  int fn = luaL_ref(L, LUA_REGISTRYINDEX);
  // For 10,000 elements this is 10000 * 10001 / 2 = 50,005,000, which a double holds exactly, so
  // the comparison below can use plain inequality.
  const double expected = double(kSize) * (kSize + 1) / 2;
  for (auto _ : state) {
    // lua_pcall consumes the function it calls, so it is fetched from the registry again for each
    // pass.
    lua_rawgeti(L, LUA_REGISTRYINDEX, fn);
    if (lua_pcall(L, 0, 1, 0) != 0) {
      state.SkipWithError(lua_tostring(L, -1));
      return;
    }
    if (lua_tonumber(L, -1) != expected) {
      state.SkipWithError("wrong sum");
      return;
    }
    // Without this pop every pass would leave one number behind and the Lua stack would keep
    // growing.
    lua_pop(L, 1);
  }
  state.SetLabel("one pass over 10,000 elements");
}

void Floor_ListIterate(benchmark::State& state) {
  RunSum(state,
         "local t = numbers return function() local s = 0 for i = 1, #t do s = s + t[i] end "
         "return s end");
}

void Ours_ListIterate(benchmark::State& state) {
  // Lua evaluates a numeric loop's limit once, so Count is read once per pass and the rest of the
  // cost is the 10,000 indexed reads.
  RunSum(state,
         "local l = holder.values return function() local s = 0 for i = 1, l.Count do "
         "s = s + l[i] end return s end");
}

BENCHMARK(Floor_ListIterate);
BENCHMARK(Ours_ListIterate);

}  // namespace
}  // namespace list_bench_local
