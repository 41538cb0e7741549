// Tile layer text decoding with every size bounded by the layer's declared cell count.
#include "maps/tile/TileLayerCodec.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>

#include "host/content/Crc32.h"

namespace KVL::WorldMap {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::array<int8_t, 256> MakeTable() {
  std::array<int8_t, 256> t{};
  t.fill(-1);
  for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return t;
}

// One table per position in a group of four symbols, each holding the symbol's bits already
// shifted into place; anything that is not a symbol sets bit 24, so one test per group finds
// whitespace, padding and bad characters and leaves them to the careful path.
using QuadTables = std::array<std::array<uint32_t, 256>, 4>;
constexpr uint32_t kNotSymbol = 1u << 24;

QuadTables MakeQuadTables() {
  QuadTables t{};
  for (auto& row : t) row.fill(kNotSymbol);
  for (int i = 0; i < 64; ++i) {
    auto c = static_cast<uint8_t>(kAlphabet[i]);
    for (int pos = 0; pos < 4; ++pos) t[pos][c] = static_cast<uint32_t>(i) << (18 - 6 * pos);
  }
  return t;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Fills `cells` tiles from exactly cells * 4 little-endian int32 bytes. On little-endian hosts the
// low halves are gathered eight at a time, which this loop spends most of its time on otherwise.
void NarrowCells(const uint8_t* raw, int16_t* tiles, size_t cells) {
  size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    using Halves = uint16_t __attribute__((vector_size(16)));
    for (; i + 8 <= cells; i += 8) {
      Halves lo, hi;
      std::memcpy(&lo, raw + i * 4, 16);
      std::memcpy(&hi, raw + i * 4 + 16, 16);
      const Halves low = __builtin_shufflevector(lo, hi, 0, 2, 4, 6, 8, 10, 12, 14);
      std::memcpy(tiles + i, &low, 16);
    }
  }
  for (; i < cells; ++i) {
    const uint8_t* p = raw + i * 4;
    tiles[i] = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  }
}

// Room for the most `text` can hold, plus one byte so whole groups can be stored as four.
size_t Base64Room(std::string_view text) {
  return text.size() / 4 * 3 + 4;
}

// Decodes into `out`, which has Base64Room(text) bytes; the byte count, or nothing with error.
std::optional<size_t> DecodeBase64Into(std::string_view text, uint8_t* out, std::string& error) {
  static const std::array<int8_t, 256> table = MakeTable();
  static const QuadTables quad = MakeQuadTables();
  uint8_t* w = out;
  const auto* in = reinterpret_cast<const uint8_t*>(text.data());
  const size_t n = text.size();
  uint32_t acc = 0;
  int bits = 0;
  int symbols = 0;
  bool padding = false;
  size_t i = 0;
  while (i < n) {
    // Whole groups of four symbols while nothing else is in the way.
    if (symbols % 4 == 0 && !padding) {
      while (i + 4 <= n) {
        const uint32_t v =
            quad[0][in[i]] | quad[1][in[i + 1]] | quad[2][in[i + 2]] | quad[3][in[i + 3]];
        if (v & kNotSymbol) break;
        const uint32_t be = __builtin_bswap32(v << 8);
        std::memcpy(w, &be, 4);
        w += 3;
        i += 4;
      }
      if (i >= n) break;
    }
    const char c = static_cast<char>(in[i]);
    if (IsSpace(c)) {
      ++i;
      continue;
    }
    if (c == '=') {
      padding = true;
      ++i;
      continue;
    }
    const int8_t v = table[in[i]];
    if (v < 0 || padding) {
      error = "not Base64 at offset " + std::to_string(i);
      return std::nullopt;
    }
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    ++symbols;
    ++i;
    if (bits >= 8) {
      bits -= 8;
      *w++ = static_cast<uint8_t>(acc >> bits);
    }
  }
  if (symbols % 4 == 1) {
    error = "Base64 text ends inside a byte";
    return std::nullopt;
  }
  return static_cast<size_t>(w - out);
}

}  // namespace

std::optional<std::vector<uint8_t>> TileLayerCodec::DecodeBase64(std::string_view text,
                                                                 std::string& error) {
  std::vector<uint8_t> out(Base64Room(text));
  auto size = DecodeBase64Into(text, out.data(), error);
  if (!size) return std::nullopt;
  out.resize(*size);
  return out;
}

namespace {

uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// Inflates one GZip stream into exactly `wanted` bytes at `out`; false with a reason otherwise.
bool InflateInto(const uint8_t* gz, size_t gzSize, uint8_t* out, size_t wanted,
                 std::string& error) {
  if (wanted == 0) return true;
  z_stream zs{};
  if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) {
    error = "inflate could not start";
    return false;
  }
  // zlib's own checksum is slower than the inflating; the trailer is checked below instead.
  inflateValidate(&zs, 0);
  zs.next_in = const_cast<Bytef*>(gz);
  zs.avail_in = static_cast<uInt>(gzSize);
  zs.next_out = out;
  zs.avail_out = static_cast<uInt>(wanted);
  // One finishing call: zlib runs until the output is full or the stream stops, and a stream that
  // ends in this call needs no sliding window kept.
  const int rc = inflate(&zs, Z_FINISH);
  const size_t got = wanted - zs.avail_out;
  const Bytef* end = zs.next_in;
  inflateEnd(&zs);
  if (got == wanted && rc != Z_STREAM_END) return true;  // a longer layer: its rest is not read
  if (got == wanted) {
    // The stream ended with the output: its trailer (CRC-32, then the length) covers it all.
    const uint32_t crc = Le32(end - 8), length = Le32(end - 4);
    if (crc == host::Crc32(0, out, wanted) && length == static_cast<uint32_t>(wanted)) return true;
    error = "layer data is corrupt: its checksum does not match";
    return false;
  }
  if (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && zs.avail_in == 0))
    error = "layer holds " + std::to_string(got / 4) + " cells, " + std::to_string(wanted / 4) +
            " wanted";
  else
    error = std::string("not a GZip stream: ") + (zs.msg ? zs.msg : "corrupt data");
  return false;
}

}  // namespace

std::optional<std::vector<uint8_t>> TileLayerCodec::InflatePrefix(const std::vector<uint8_t>& gz,
                                                                  size_t wanted,
                                                                  std::string& error) {
  std::vector<uint8_t> out(wanted);
  if (!InflateInto(gz.data(), gz.size(), out.data(), wanted, error)) return std::nullopt;
  return out;
}

std::optional<std::vector<int16_t>> TileLayerCodec::Decode(std::string_view text, int64_t cells,
                                                           std::string& error) {
  if (cells <= 0 || cells > kMaxCells) {
    error = "cell count " + std::to_string(cells) + " out of range";
    return std::nullopt;
  }
  // Both buffers are written before they are read, so neither is initialised.
  auto gz = std::make_unique_for_overwrite<uint8_t[]>(Base64Room(text));
  auto gzSize = DecodeBase64Into(text, gz.get(), error);
  if (!gzSize) return std::nullopt;
  const auto count = static_cast<size_t>(cells);
  auto raw = std::make_unique_for_overwrite<uint8_t[]>(count * 4);
  if (!InflateInto(gz.get(), *gzSize, raw.get(), count * 4, error)) return std::nullopt;
  std::vector<int16_t> tiles(count);
  NarrowCells(raw.get(), tiles.data(), count);
  return tiles;
}

std::string TileLayerCodec::EncodeBase64(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = bytes[i] << 16;
    if (rest == 2) v |= bytes[i + 1] << 8;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::string TileLayerCodec::Encode(const std::vector<int32_t>& cells) {
  std::vector<uint8_t> raw(cells.size() * 4);
  for (size_t i = 0; i < cells.size(); ++i) {
    auto u = static_cast<uint32_t>(cells[i]);
    for (int b = 0; b < 4; ++b) raw[i * 4 + b] = static_cast<uint8_t>(u >> (8 * b));
  }
  z_stream zs{};
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> gz(deflateBound(&zs, static_cast<uLong>(raw.size())) + 32);
  zs.next_in = raw.data();
  zs.avail_in = static_cast<uInt>(raw.size());
  zs.next_out = gz.data();
  zs.avail_out = static_cast<uInt>(gz.size());
  deflate(&zs, Z_FINISH);
  gz.resize(zs.total_out);
  deflateEnd(&zs);
  return EncodeBase64(gz);
}

}  // namespace KVL::WorldMap
