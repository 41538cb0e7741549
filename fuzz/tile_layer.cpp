// Fuzzes the tile layer decoding and the region text parser with arbitrary text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "maps/tile/MapCellData.h"
#include "maps/tile/TileLayerCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the declared cell count: small when the first is 0, else a product
  // that reaches negative and oversized extremes.
  int64_t cells = data[0] == 0
                      ? data[1]
                      : int64_t{static_cast<int8_t>(data[0])} * 4096 * static_cast<int8_t>(data[1]);
  std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string error;
  auto tiles = KVL::WorldMap::TileLayerCodec::Decode(text, cells, error);
  if (tiles && static_cast<int64_t>(tiles->size()) != cells) __builtin_trap();
  static const std::shared_ptr<MapCellData> cell = [] {
    auto c = std::make_shared<MapCellData>();
    c->spriteNameDicKey = {"Region/R001.tsx", "Region/R012.tsx"};
    c->spriteNameDicValues = {101, 0};
    return c;
  }();
  cell->SetRegionInfo(text);
  return 0;
}
