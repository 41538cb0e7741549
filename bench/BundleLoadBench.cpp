// Assets through the bundle loader: one large text asset against a plain read of its bytes, and
// the per-asset cost of small loads from an open bundle.
#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "content/ABM.h"
#include "content/RL.h"
#include "host/content/Assets.h"
#include "host/content/BundleWriter.h"
#include "host/content/ContentRoots.h"
#include "host/system/Log.h"

namespace bundle_load_bench_local {
namespace {

constexpr size_t kLargeBytes = 4u << 20;
constexpr int kSmallAssets = 256;

struct Content {
  std::filesystem::path root, plainFile;
};

void WriteBundle(const std::filesystem::path& out,
                 const std::vector<std::pair<std::string, std::string>>& assets,
                 const char* type = "TextAsset") {
  host::BundleWriter w;
  std::string error;
  for (const auto& [name, bytes] : assets) w.AddAsset(name, type, bytes, error);
  w.Write(out, error);
}

// Packaged roots with "main", a bundle of one large text and a bundle of many small ones.
const Content& BenchContent() {
  static const Content content = [] {
    Content c;
    c.root = std::filesystem::temp_directory_path() / "kvl-bench-loader";
    std::filesystem::create_directories(c.root / "android");
    std::mt19937 rng(11);
    std::string large(kLargeBytes, '\0');
    for (auto& ch : large) ch = static_cast<char>('a' + rng() % 16);
    c.plainFile = c.root / "large.txt";
    std::ofstream(c.plainFile, std::ios::binary) << large;
    WriteBundle(c.root / "android" / "large", {{"big/large.txt", large}});
    // Script-like text that LZ4 shrinks, so the frame decoding is measured too.
    std::string script;
    for (int i = 0; script.size() < kLargeBytes; ++i)
      script += "local unit_" + std::to_string(i) + " = { hp = " + std::to_string(rng() % 1000) +
                ", name = \"soldier\" }\n";
    script.resize(kLargeBytes);
    WriteBundle(c.root / "android" / "script", {{"big/script.lua.bytes", script}});
    std::vector<std::pair<std::string, std::string>> small;
    for (int i = 0; i < kSmallAssets; ++i)
      small.emplace_back("small/s" + std::to_string(i) + ".txt", std::string(64, 'x'));
    WriteBundle(c.root / "android" / "small", small);
    WriteBundle(
        c.root / "android" / "main",
        {{"AssetBundleManifest.json",
          R"({"bundles":[{"name":"main"},{"name":"large"},{"name":"script"},{"name":"small"}]})"}},
        "AssetBundleManifest");
    host::ContentRoots::SetCurrent(host::ContentRoots(c.root, c.root / "rw"));
    return c;
  }();
  return content;
}

ABM& FreshLoader() {
  BenchContent();
  RL::start(2);
  auto* abm = dynamic_cast<ABM*>(RL::Instance());
  abm->start([] {});
  abm->update();
  return *abm;
}

// The plain read into memory fresh from the system, as a newly made asset's storage is: the
// system's zeroing and page faults are paid here as they are by the loader.
void Floor_BundleAssetLoad(benchmark::State& state) {
  const auto& c = BenchContent();
  for (auto _ : state) {
    std::ifstream in(c.plainFile, std::ios::binary);
    void* fresh =
        ::mmap(nullptr, kLargeBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (fresh == MAP_FAILED) {
      state.SkipWithError("no memory");
      break;
    }
    in.read(static_cast<char*>(fresh), static_cast<std::streamsize>(kLargeBytes));
    benchmark::DoNotOptimize(fresh);
    state.PauseTiming();
    ::munmap(fresh, kLargeBytes);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLargeBytes));
}
BENCHMARK(Floor_BundleAssetLoad)->Unit(benchmark::kMillisecond);

// The same read into a buffer the allocator hands back warm from the previous iteration.
void Floor_BundleAssetLoadWarm(benchmark::State& state) {
  const auto& c = BenchContent();
  for (auto _ : state) {
    std::ifstream in(c.plainFile, std::ios::binary);
    std::string bytes(kLargeBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLargeBytes));
}
BENCHMARK(Floor_BundleAssetLoadWarm)->Unit(benchmark::kMillisecond);

// Cold: the bundle is opened, the entry read and the text asset made on every iteration.
void ColdLoad(benchmark::State& state, const std::string& name) {
  for (auto _ : state) {
    state.PauseTiming();
    ABM& abm = FreshLoader();
    state.ResumeTiming();
    auto r = abm.load_asset(name, "TextAsset");
    auto text = std::dynamic_pointer_cast<host::TextAsset>(r ? r->asset() : nullptr);
    benchmark::DoNotOptimize(text ? text->GetBytes().size() : 0);
    state.PauseTiming();
    abm.unload_asset(r);
    abm.update();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLargeBytes));
  RL::start(2);
}

// Letters LZ4 cannot shrink by an eighth: the asset lies stored.
void Ours_BundleAssetLoad(benchmark::State& state) {
  ColdLoad(state, "big/large.txt");
}
BENCHMARK(Ours_BundleAssetLoad)->Unit(benchmark::kMillisecond);

void Ours_BundleAssetLoadLz4(benchmark::State& state) {
  ColdLoad(state, "big/script.lua.bytes");
}
BENCHMARK(Ours_BundleAssetLoadLz4)->Unit(benchmark::kMillisecond);

// Warm: the bundle stays referenced; each iteration requests, reads and gives back one asset,
// and the release step drops it, so every load goes through the full reference path.
void Ours_SmallAssetLoad(benchmark::State& state) {
  ABM& abm = FreshLoader();
  auto hold = abm.load_asset("small/s0.txt");
  int i = 1;
  for (auto _ : state) {
    auto r = abm.load_asset("small/s" + std::to_string(i) + ".txt");
    benchmark::DoNotOptimize(r->asset().get());
    abm.unload_asset(r);
    abm.update();
    i = i + 1 < kSmallAssets ? i + 1 : 1;
  }
  abm.unload_asset(hold);
  RL::start(2);
}
BENCHMARK(Ours_SmallAssetLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bundle_load_bench_local
