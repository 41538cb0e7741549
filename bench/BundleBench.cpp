// Reading one asset's bytes from an open bundle, against libzip read directly.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <random>
#include <string>

#include "host/content/AssetBundle.h"
#include "host/content/BundleWriter.h"

namespace bundle_bench_local {
namespace {

// Times reading the same 1 MiB entry through libzip and through AssetBundle. Both benchmarks open
// the bundle before their loop, so opening it is not timed, and both count kEntryBytes per
// iteration, which makes their throughput comparable.
constexpr size_t kEntryBytes = 1u << 20;

// A bundle with one 1 MiB text asset of mixed, compressible bytes, made once per process.
const std::filesystem::path& BenchBundle() {
  static const std::filesystem::path path = [] {
    auto p = std::filesystem::temp_directory_path() / "kvl-bench-bundle";
    // The fixed seed gives the same bytes on every run, so results from separate runs compare.
    std::mt19937 rng(7);
    std::string bytes(kEntryBytes, '\0');
    // Sixteen letters, 'a' to 'p': a remainder of 15 gives 'p'.
    for (auto& c : bytes) c = static_cast<char>('a' + rng() % 16);
    host::BundleWriter w;
    std::string error;
    w.AddAsset("assets/big.txt", "TextAsset", bytes, error);
    w.Write(p, error);
    return p;
  }();
  return path;
}

void Floor_BundleEntryRead(benchmark::State& state) {
  int code = 0;
  zip_t* z = zip_open(BenchBundle().c_str(), ZIP_RDONLY, &code);
  std::string out(kEntryBytes, '\0');
  for (auto _ : state) {
    // Reading moves the position within an open entry, so each iteration opens it anew; otherwise
    // the second read would find the end and return 0 bytes.
    zip_file_t* f = zip_fopen(z, "a/assets/big.txt", 0);
    zip_int64_t n = zip_fread(f, out.data(), out.size());
    zip_fclose(f);
    benchmark::DoNotOptimize(n);
  }
  // Closes the archive without writing anything back.
  zip_discard(z);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kEntryBytes));
}
BENCHMARK(Floor_BundleEntryRead);

void Ours_BundleEntryRead(benchmark::State& state) {
  auto bundle = host::AssetBundle::LoadFromFile(BenchBundle());
  std::string out, error;
  for (auto _ : state) {
    bundle->ReadEntry("a/assets/big.txt", out, error);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kEntryBytes));
}
BENCHMARK(Ours_BundleEntryRead);

}  // namespace
}  // namespace bundle_bench_local
