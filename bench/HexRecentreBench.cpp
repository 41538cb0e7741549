// Hex cell set recentring: one step and a far jump of a radius-30 set (2791 cell objects).
#include <benchmark/benchmark.h>

#include <memory>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "maps/hex/NewMapMain.h"

namespace hex_recentre_bench_local {
namespace {

struct HexWorld {
  // Declared first so that it is destroyed last: members go in reverse order, and the handles to
  // the component and the root object are released while the engine still exists.
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> root;
  std::shared_ptr<WorldMap::NewMapMain> main;

  explicit HexWorld(int radius) {
    engine.MakeCurrent();
    root = host::GameObject::Create("NewMapMain");
    // The root stays inactive while the component is added and configured. SetActive(true) comes
    // last, so activation finds point and HexSceneSign already set.
    root->SetActive(false);
    auto tpl = host::GameObject::Create("point");
    tpl->GetTransform()->SetParent(root->GetTransform(), false);
    main = root->AddComponent<WorldMap::NewMapMain>();
    main->point = tpl;
    main->HexSceneSign = radius;
    root->SetActive(true);
  }
};

void Ours_HexRecentreStep(benchmark::State& state) {
  HexWorld w(static_cast<int>(state.range(0)));
  int q = 0;
  // The increment binds first, so the coordinate runs 1, 0, 1, 0 and each call asks for a
  // different centre than the one before.
  for (auto _ : state) w.main->scene->Goto(WorldMap::CubeCoord(++q & 1, 0));
  state.SetLabel("one cell back and forth");
}
BENCHMARK(Ours_HexRecentreStep)->Arg(30)->Unit(benchmark::kMicrosecond);

void Ours_HexRecentreJump(benchmark::State& state) {
  HexWorld w(static_cast<int>(state.range(0)));
  int q = 0;
  // The centre alternates between 500 and 0. That is far more than twice the radius of 30, so the
  // old and new sets share no cell.
  for (auto _ : state) w.main->scene->Goto(WorldMap::CubeCoord((++q & 1) * 500, 0));
  state.SetLabel("every object moves");
}
BENCHMARK(Ours_HexRecentreJump)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hex_recentre_bench_local
