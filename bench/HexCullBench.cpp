// Culling hierarchy over hex map widgets: build cost, and a camera-box query against a full scan.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "maps/util/BVH.h"

namespace hex_cull_bench_local {
namespace {

using Tree = BVH<int>;

std::vector<Tree::Entry> Widgets(int n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-1000, 1000);
  std::vector<Tree::Entry> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    out.emplace_back(host::Bounds(host::Vector3(pos(rng), 0, pos(rng)), host::Vector3(1, 0, 1)), i);
  return out;
}

// The camera box the widget renderers query with: 40 x 40 around the view, spanning y = 0.
const host::Bounds kCam(host::Vector3(12, 0, -30), host::Vector3(40, 2, 40));

// The entries are built before the loop, so generating random positions is not part of the
// measured time.
void Ours_BVHMake(benchmark::State& state) {
  const std::vector<Tree::Entry> entries = Widgets(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A new tree in each iteration means the build starts from nothing every time, and the tree's
    // destruction is timed with it.
    Tree t;
    t.Make(entries);
    // Using the result stops the optimizer from discarding the build as dead work.
    benchmark::DoNotOptimize(t.Empty());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Ours_BVHMake)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Floor_BVHCull(benchmark::State& state) {
  const std::vector<Tree::Entry> entries = Widgets(static_cast<int>(state.range(0)));
  std::vector<int> out;
  for (auto _ : state) {
    // clear() keeps the capacity, so once the first pass has grown the vector, later passes
    // measure the scan and not allocation.
    out.clear();
    for (const auto& e : entries)
      if (kCam.Intersects(e.bounds)) out.push_back(e.obj);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(Floor_BVHCull)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void Ours_BVHCull(benchmark::State& state) {
  Tree t;
  // The build happens once, outside the loop, so only the query is timed. Widgets has a fixed
  // seed, so for equal sizes this tree holds the same boxes that Floor_BVHCull scans.
  t.Make(Widgets(static_cast<int>(state.range(0))));
  std::vector<int> out;
  for (auto _ : state) {
    t.Cull(kCam, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(Ours_BVHCull)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hex_cull_bench_local
