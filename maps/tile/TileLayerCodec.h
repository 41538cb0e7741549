// Decoding of one tile layer text: Base64, then one GZip stream, then little-endian int32 cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KVL::WorldMap {

class TileLayerCodec {
 public:
  // Largest cell count a layer may declare; asset sizes are checked against it before anything
  // is allocated or inflated.
  static constexpr int64_t kMaxCells = int64_t{1} << 24;

  // Standard-alphabet Base64; ASCII whitespace is skipped (editor exports wrap lines), padding
  // is optional at the end. Any other character, or a dangling single symbol, fails.
  static std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text,
                                                          std::string& error);

  // Inflates one GZip stream until exactly `wanted` bytes exist; what follows is never inflated.
  // A stream that ends or breaks earlier fails.
  static std::optional<std::vector<uint8_t>> InflatePrefix(const std::vector<uint8_t>& gz,
                                                           size_t wanted, std::string& error);

  // The whole decoding: `cells` tile indices, each the low 16 bits of its int32 kept signed.
  static std::optional<std::vector<int16_t>> Decode(std::string_view text, int64_t cells,
                                                    std::string& error);

  // The inverse, for tools and tests: ints -> little-endian bytes -> GZip -> Base64.
  static std::string Encode(const std::vector<int32_t>& cells);
  static std::string EncodeBase64(const std::vector<uint8_t>& bytes);
};

}  // namespace KVL::WorldMap
