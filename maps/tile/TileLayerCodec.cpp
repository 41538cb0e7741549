// Tile layer text decoding with every size bounded by the layer's declared cell count.
#include "maps/tile/TileLayerCodec.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace KVL::WorldMap {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::array<int8_t, 256> MakeTable() {
  std::array<int8_t, 256> t{};
  t.fill(-1);
  for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return t;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<std::vector<uint8_t>> TileLayerCodec::DecodeBase64(std::string_view text,
                                                                 std::string& error) {
  static const std::array<int8_t, 256> table = MakeTable();
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3 + 3);
  uint32_t acc = 0;
  int bits = 0;
  int symbols = 0;
  bool padding = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (IsSpace(c)) continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    int8_t v = table[static_cast<uint8_t>(c)];
    if (v < 0 || padding) {
      error = "not Base64 at offset " + std::to_string(i);
      return std::nullopt;
    }
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    ++symbols;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
    }
  }
  if (symbols % 4 == 1) {
    error = "Base64 text ends inside a byte";
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<uint8_t>> TileLayerCodec::InflatePrefix(const std::vector<uint8_t>& gz,
                                                                  size_t wanted,
                                                                  std::string& error) {
  std::vector<uint8_t> out(wanted);
  if (wanted == 0) return out;
  z_stream zs{};
  if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) {
    error = "inflate could not start";
    return std::nullopt;
  }
  zs.next_in = const_cast<Bytef*>(gz.data());
  zs.avail_in = static_cast<uInt>(gz.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(wanted);
  int rc = Z_OK;
  while (zs.avail_out > 0) {
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc == Z_STREAM_END || rc != Z_OK) break;
  }
  size_t got = wanted - zs.avail_out;
  inflateEnd(&zs);
  if (got == wanted) return out;
  if (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && zs.avail_in == 0))
    error = "layer holds " + std::to_string(got / 4) + " cells, " + std::to_string(wanted / 4) +
            " wanted";
  else
    error = std::string("not a GZip stream: ") + (zs.msg ? zs.msg : "corrupt data");
  return std::nullopt;
}

std::optional<std::vector<int16_t>> TileLayerCodec::Decode(std::string_view text, int64_t cells,
                                                           std::string& error) {
  if (cells <= 0 || cells > kMaxCells) {
    error = "cell count " + std::to_string(cells) + " out of range";
    return std::nullopt;
  }
  auto gz = DecodeBase64(text, error);
  if (!gz) return std::nullopt;
  auto raw = InflatePrefix(*gz, static_cast<size_t>(cells) * 4, error);
  if (!raw) return std::nullopt;
  std::vector<int16_t> tiles(static_cast<size_t>(cells));
  const uint8_t* p = raw->data();
  for (size_t i = 0; i < tiles.size(); ++i, p += 4)
    tiles[i] = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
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
