// The core of the demo's busiest frames without the client around it: the world map rig
// streaming blocks from a pool of its own while a drag moves it, and the simulator stepped one
// event a frame. Next to Ours_DemoFrame (the client's whole frame) it tells how much of a frame
// the rig and the simulator take. Each run is 300 frames; the counters give the median and the
// longest frame's work in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/SixHeroes.h"
#include "host/battlelib/BattleAbi.h"
#include "host/battlelib/Simulator.h"
#include "host/battlelib/WireWriter.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "maps/tile/DynamicBuildMap.h"
#include "maps/tile/MapBlockSource.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"

namespace demo_frame_core_bench_local {
namespace {

using host::battlelib::WireWriter;

// Blocks as the world map builds them: a root with ground and a few pieces, parked by hiding.
struct BlockPool : KVL::WorldMap::MapBlockSource {
  std::vector<std::shared_ptr<host::GameObject>> parked, all;
  size_t built = 0;
  std::shared_ptr<host::GameObject> LoadTiled(int32_t, int32_t) override {
    ++built;
    if (!parked.empty()) {
      auto go = parked.back();
      parked.pop_back();
      go->SetActive(true);
      return go;
    }
    auto go = host::GameObject::Create("block");
    for (int i = 0; i < 4; ++i) {
      auto piece = host::GameObject::Create("piece");
      piece->AddComponent<host::MeshRenderer>();
      piece->GetTransform()->SetParent(go->GetTransform(), false);
    }
    all.push_back(go);
    return go;
  }
  void CloseAndSaveMapObj(const std::shared_ptr<host::GameObject>& obj) override {
    obj->SetActive(false);
    parked.push_back(obj);
  }
  void OnLoadTiled(const std::vector<host::Vector2Int>&) override {}
};

void Ours_DemoFrameCore(benchmark::State& state) {
  auto clock = std::make_shared<host::ManualClock>();
  host::Engine engine(clock);
  engine.MakeCurrent();
  auto luaGo = host::GameObject::Create("Lua");
  auto lua = luaGo->AddComponent<HostQuarnFramework::Runtime::LuaComponent>();
  lua->InitLua();
  // What the rig calls in the scripts while it streams, answered as the game's scripts would.
  lua->DoString(R"(
    Module = { WorldMapProxy = { ReqGrabaround = function() end } }
    WorldMap = { MapData = { GetRegionIDZ = function() return 1 end } }
    UI = { WorldMapWnd = { DoSetCamPos = function() end } }
    package.preload["bridge"] = function()
      local M, ids, names = {}, {}, {}
      function M.toid(s)
        if not ids[s] then names[#names + 1] = s; ids[s] = #names end
        return ids[s]
      end
      function M.call(a, b, ...)
        local mod = _G
        for part in string.gmatch(names[a], "[^.]+") do mod = mod[part] end
        return mod[names[b]](...)
      end
      return M
    end)");
  LuaBridge::start();

  BlockPool pool;
  auto rigGo = host::GameObject::Create("Rig");
  auto cam = host::GameObject::Create("Cam")->AddComponent<host::Camera>();
  auto rig = std::make_shared<KVL::WorldMap::DynamicBuildMap>();
  rig->m_cam = cam;
  rig->start = 40;
  rig->min = 20;
  rig->max = 60;
  rig->Coefficient = 5;
  rig->sourceOverride = &pool;
  rigGo->AttachComponent(rig);
  const auto input = kvlbench::SixHeroesInput();

  constexpr int kFrames = 300;
  constexpr float kStep = 1.0f / 30;
  std::vector<double> frames;
  frames.reserve(static_cast<size_t>(kFrames) * 64);
  size_t events = 0;
  for (auto _ : state) {
    intptr_t battle = csbstart(input.data(), static_cast<int32_t>(input.size()), nullptr);
    for (int f = 0; f < kFrames; ++f) {
      auto t0 = std::chrono::steady_clock::now();
      // The drag: two blocks a second to the east and one to the south, from block (20, 20).
      float x = 200 + f * kStep * 20, z = -(100 + f * kStep * 5);
      rig->GetTransform()->SetPosition({x, 0, z});
      clock->Advance(kStep);
      engine.Frame(kStep);
      rig->DoUpdate();
      // One battle event a frame, as the battle scene paces them; at its end the report is
      // taken and the next battle starts, so one plays through every frame.
      revent ev{};
      ++events;
      if (csbstep(battle, &ev) != 0 || ev.type == 3) {
        revent rep{};
        csbreport(battle, &rep);
        benchmark::DoNotOptimize(rep.size);
        csbstop(battle);
        battle = csbstart(input.data(), static_cast<int32_t>(input.size()), nullptr);
      }
      auto t1 = std::chrono::steady_clock::now();
      frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    csbstop(battle);
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_us"] = frames.empty() ? 0 : frames[frames.size() / 2];
  state.counters["longest_us"] = frames.empty() ? 0 : frames.back();
  // Per run of 300 frames.
  state.counters["blocks"] =
      benchmark::Counter(static_cast<double>(pool.built), benchmark::Counter::kAvgIterations);
  state.counters["events"] =
      benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
  LuaBridge::Reset();
  lua->Close();
  host::Object::DestroyImmediate(rigGo);
  host::Object::DestroyImmediate(cam->GetGameObject());
  for (auto& go : pool.all) host::Object::DestroyImmediate(go);
  host::Object::DestroyImmediate(luaGo);
}
BENCHMARK(Ours_DemoFrameCore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace demo_frame_core_bench_local
