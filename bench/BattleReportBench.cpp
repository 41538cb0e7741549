// Decoding battle events: the codec engine walking an attack with a callback that keeps nothing as
// the floor, beside the attack record built field by field; and a whole report replayed.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/InterCmdCtrl.h"
#include "battle/report/serializer.h"
#include "battle/report/wirep.h"
#include "bench/SixHeroes.h"
#include "host/battlelib/BattleAbi.h"
#include "host/battlelib/Simulator.h"
#include "host/battlelib/WireWriter.h"

namespace battle_report_bench_local {
namespace {

using host::battlelib::WireWriter;

std::vector<uint8_t> AttackOnSix() {
  std::vector<std::vector<uint8_t>> changes;
  for (int h = 0; h < 6; ++h)
    changes.push_back(
        WireWriter().Int(1, 1).Int(2, 0).Int(3, h).Int(4, 0).Int(5, 114).Float(6, 900.5f).Bytes());
  return WireWriter().Int(1, 2).Int(2, 3001).Array(3, changes).Bytes();
}

int32_t KeepNothing(zargs* a) {
  return a->buffsz;
}

// Keeps nothing either, but walks every element message too, as a record decoding the same bytes
// must: the engine's whole share of the work.
int32_t WalkNested(zargs* a) {
  if (a->type == host::battlelib::kMessage && a->sttype && a->buff)
    return cszdecode(a->sttype, a->buff, a->buffsz, &WalkNested, 0) < 0 ? -3 : a->buffsz;
  return a->buffsz;
}

void* AttackType() {
  void* Z = battle::report::serializer::instance().Z;
  return Z ? cszquery(Z, "attack") : nullptr;
}

void Floor_AttackDecode(benchmark::State& state) {
  auto bytes = AttackOnSix();
  void* st = AttackType();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        cszdecode(st, bytes.data(), static_cast<int32_t>(bytes.size()), &WalkNested, 0));
}
BENCHMARK(Floor_AttackDecode);

// The top-level fields only: the element messages are handed over but not walked.
void Floor_AttackDecodeTopLevel(benchmark::State& state) {
  auto bytes = AttackOnSix();
  void* st = AttackType();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        cszdecode(st, bytes.data(), static_cast<int32_t>(bytes.size()), &KeepNothing, 0));
}
BENCHMARK(Floor_AttackDecodeTopLevel);

void Ours_AttackDecode(benchmark::State& state) {
  auto bytes = AttackOnSix();
  for (auto _ : state) {
    battle::report::attack a;
    benchmark::DoNotOptimize(a._parse(bytes.data(), static_cast<int32_t>(bytes.size())));
  }
}
BENCHMARK(Ours_AttackDecode);

void BM_AttackEncode(benchmark::State& state) {
  auto bytes = AttackOnSix();
  battle::report::attack a;
  a._parse(bytes.data(), static_cast<int32_t>(bytes.size()));
  zprotobuf::bytes out;
  for (auto _ : state) benchmark::DoNotOptimize(a._serialize(out));
}
BENCHMARK(BM_AttackEncode);

// A battle of six heroes replayed from its report into the driver's state.
void BM_ReplayBattle(benchmark::State& state) {
  auto input = kvlbench::SixHeroesInput();
  intptr_t live = csbstart(input.data(), static_cast<int32_t>(input.size()), nullptr);
  revent ev{};
  size_t events = 0;
  while (csbstep(live, &ev) == 0 && ev.type != 3) ++events, ev = {};
  revent rep{};
  csbreport(live, &rep);
  auto report = host::lua::Bytes::Of(std::vector<uint8_t>(rep.ptr, rep.ptr + rep.size));
  csbstop(live);
  auto saved = InterCmdCtrl::CallScript();
  InterCmdCtrl::CallScript() = [](const std::string&, const std::string&,
                                  const InterCmdCtrl::ScriptArgs&) {};
  for (auto _ : state) {
    InterCmdCtrl::pBattleAllReportDataDic.clear();
    InterCmdCtrl::ShowReportGroundinfo(report, 1);
  }
  InterCmdCtrl::CallScript() = saved;
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_ReplayBattle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace battle_report_bench_local
