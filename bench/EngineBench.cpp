// Frame-loop cost: one idle frame of an engine full of scene objects with empty per-frame hooks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"

namespace engine_bench_local {
namespace {

class EmptyUpdate : public host::ScriptComponent {
  HOST_CLASS_MANUAL(EmptyUpdate, host::ScriptComponent, "Bench.EmptyUpdate")

 protected:
  void Update() override { benchmark::ClobberMemory(); }
};

void Ours_IdleFrame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  host::Engine engine(std::make_shared<host::ManualClock>());
  engine.MakeCurrent();
  for (int i = 0; i < objects; ++i) host::GameObject::Create("obj")->AddComponent<EmptyUpdate>();
  engine.Frame(0.016);  // runs every Start once
  for (auto _ : state) engine.Frame(0.016);
  // The time column is microseconds per frame.
  state.SetLabel(std::to_string(objects) + " objects, us per frame");
}
BENCHMARK(Ours_IdleFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine_bench_local
