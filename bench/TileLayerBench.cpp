// Tile layer decoding of a world map asset layer (100 x 200 cells) against plain zlib inflate of
// the same stream, and the block build of one 5 x 10 window step.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "maps/tile/TileLayerCodec.h"

using KVL::WorldMap::TileLayerCodec;

namespace tile_layer_bench_local {
namespace {

// A cell is four bytes once decoded, so the layer comes to 20000 * 4 = 80000 bytes; the output
// buffer and both decode rates rely on that figure.
constexpr int kCells = 100 * 200;

// Built on the first call and kept for the process, so the benchmarks share one text; the fixed
// generator seed gives the same cells on each run.
const std::string& LayerText() {
  static const std::string text = [] {
    std::mt19937 rng(5);
    std::vector<int32_t> cells(kCells);
    // About one cell in eight draws a value from 0 to 399 and the rest are zero, which leaves long
    // runs for the compressor.
    for (auto& c : cells) c = static_cast<int32_t>(rng() % 8 == 0 ? rng() % 400 : 0);
    return TileLayerCodec::Encode(cells);
  }();
  return text;
}

void Floor_TileLayerDecode(benchmark::State& state) {
  std::string error;
  // Base64 is undone before the loop, so the floor measures inflate alone.
  auto gz = *TileLayerCodec::DecodeBase64(LayerText(), error);
  std::vector<uint8_t> out(kCells * 4);
  for (auto _ : state) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer.
    inflateInit2(&zs, 16 + MAX_WBITS);
    zs.next_in = gz.data();
    zs.avail_in = static_cast<uInt>(gz.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    inflate(&zs, Z_FINISH);
    inflateEnd(&zs);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * kCells * 4);
}
BENCHMARK(Floor_TileLayerDecode);

void Ours_TileLayerDecode(benchmark::State& state) {
  std::string error;
  for (auto _ : state) {
    auto tiles = TileLayerCodec::Decode(LayerText(), kCells, error);
    benchmark::DoNotOptimize(tiles->data());
  }
  state.SetBytesProcessed(state.iterations() * kCells * 4);
}
BENCHMARK(Ours_TileLayerDecode);

void Ours_TileLayerBase64(benchmark::State& state) {
  std::string error;
  for (auto _ : state) {
    auto bytes = TileLayerCodec::DecodeBase64(LayerText(), error);
    benchmark::DoNotOptimize(bytes->data());
  }
  // The rate here counts base64 characters read, not decoded cell bytes.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LayerText().size()));
}
BENCHMARK(Ours_TileLayerBase64);

}  // namespace
}  // namespace tile_layer_bench_local
