// Decoding a typical game message: libprotobuf's dynamic message parse as the floor, beside
// pb.decode building the Lua table scripts get.
#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <lua.hpp>

#include <cstdlib>
#include <memory>
#include <string>

#include "host/luamod/LuaPb.h"

namespace lua_mod_bench_local {
namespace {

namespace gp = google::protobuf;

// One description serves both decoders: the Fixture parses it to build libprotobuf's types, and
// its serialized form is loaded into pb. In proto3 the repeated int32 heroes is packed by default,
// while items carries a tag for every element.
constexpr const char* kSchema = R"pb(
  file {
    name: "bench.proto"
    package: "bench"
    syntax: "proto3"
    message_type {
      name: "Item"
      field { name: "id" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 }
      field { name: "count" number: 2 label: LABEL_OPTIONAL type: TYPE_INT32 }
      field { name: "name" number: 3 label: LABEL_OPTIONAL type: TYPE_STRING }
    }
    message_type {
      name: "Pos"
      field { name: "x" number: 1 label: LABEL_OPTIONAL type: TYPE_FLOAT }
      field { name: "y" number: 2 label: LABEL_OPTIONAL type: TYPE_FLOAT }
    }
    message_type {
      name: "Player"
      field { name: "uid" number: 1 label: LABEL_OPTIONAL type: TYPE_INT64 }
      field { name: "name" number: 2 label: LABEL_OPTIONAL type: TYPE_STRING }
      field { name: "level" number: 3 label: LABEL_OPTIONAL type: TYPE_INT32 }
      field { name: "gold" number: 4 label: LABEL_OPTIONAL type: TYPE_INT64 }
      field { name: "vip" number: 5 label: LABEL_OPTIONAL type: TYPE_BOOL }
      field {
        name: "pos"
        number: 6
        label: LABEL_OPTIONAL
        type: TYPE_MESSAGE
        type_name: ".bench.Pos"
      }
      field {
        name: "items"
        number: 7
        label: LABEL_REPEATED
        type: TYPE_MESSAGE
        type_name: ".bench.Item"
      }
      field { name: "heroes" number: 8 label: LABEL_REPEATED type: TYPE_INT32 }
      field { name: "guild" number: 9 label: LABEL_OPTIONAL type: TYPE_STRING }
    }
  }
)pb";

struct Fixture {
  gp::FileDescriptorSet set;
  // Order matters here. The factory points at the pool and the prototype belongs to the factory,
  // so reverse destruction removes the factory before the pool it refers to.
  gp::DescriptorPool pool;
  gp::DynamicMessageFactory factory{&pool};
  const gp::Message* prototype = nullptr;
  std::string bytes;

  Fixture() {
    if (!gp::TextFormat::ParseFromString(kSchema, &set)) std::abort();
    for (const auto& f : set.file())
      if (pool.BuildFile(f) == nullptr) std::abort();
    // The name includes the package declared in the schema. The prototype is an immutable default
    // instance, and New() on it gives a message that can be filled.
    prototype = factory.GetPrototype(pool.FindMessageTypeByName("bench.Player"));
    std::string text =
        "uid: 900000000123 name: 'Commander' level: 37 gold: 1234567 vip: true "
        "pos { x: 12.5 y: -3.25 } guild: 'Northern Watch' heroes: [3, 8, 15, 21, 40]";
    // Adds 20 nested items; i = 2 gives id 1002, count 6 and name item2. For i = 0 the count is 0,
    // which proto3 leaves out of the encoded bytes.
    for (int i = 0; i < 20; ++i)
      text += " items { id: " + std::to_string(1000 + i) + " count: " + std::to_string(i * 3) +
              " name: 'item" + std::to_string(i) + "' }";
    std::unique_ptr<gp::Message> m(prototype->New());
    if (!gp::TextFormat::ParseFromString(text, m.get())) std::abort();
    bytes = m->SerializeAsString();
  }
};

const Fixture& Data() {
  // Built on first use and then shared, so both benchmarks decode exactly the same bytes.
  static const Fixture fixture;
  return fixture;
}

void Floor_PbDecode(benchmark::State& state) {
  const Fixture& d = Data();
  // One message serves every pass. Parsing clears it first but can reuse its storage, so later
  // passes allocate less than the first.
  std::unique_ptr<gp::Message> m(d.prototype->New());
  for (auto _ : state) {
    bool ok = m->ParseFromString(d.bytes);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes.size()));
}
BENCHMARK(Floor_PbDecode);

void Ours_PbDecode(benchmark::State& state) {
  const Fixture& d = Data();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  lua_pushcfunction(L, host::luamod::luaopen_pb);
  lua_call(L, 0, 1);
  lua_getfield(L, -1, "load");
  // pb.load receives the schema as a serialized FileDescriptorSet, not as the text above.
  std::string schema = d.set.SerializeAsString();
  lua_pushlstring(L, schema.data(), schema.size());
  lua_call(L, 1, 1);
  if (!lua_toboolean(L, -1)) std::abort();
  lua_pop(L, 1);
  // With the load result popped, the module table is on top again. luaL_ref pops the function it
  // stores, so the table is back on top afterwards.
  lua_getfield(L, -1, "decode");
  int decode = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_pushliteral(L, "bench.Player");
  int type = luaL_ref(L, LUA_REGISTRYINDEX);
  // The message becomes a Lua string once, before timing, so copying it into Lua is not charged to
  // the decoder.
  lua_pushlstring(L, d.bytes.data(), d.bytes.size());
  int bytes = luaL_ref(L, LUA_REGISTRYINDEX);
  // Drops the module table. The three registry references keep the function and its arguments
  // alive.
  lua_settop(L, 0);
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, decode);
    lua_rawgeti(L, LUA_REGISTRYINDEX, type);
    lua_rawgeti(L, LUA_REGISTRYINDEX, bytes);
    if (lua_pcall(L, 2, 1, 0) != 0) std::abort();
    // The decoded table becomes garbage here, and since Lua collects as it allocates, part of that
    // cost falls inside the timed loop.
    lua_pop(L, 1);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes.size()));
  lua_close(L);
}
BENCHMARK(Ours_PbDecode);

}  // namespace
}  // namespace lua_mod_bench_local
