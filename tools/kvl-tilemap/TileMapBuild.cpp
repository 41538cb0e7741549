// Map description -> tile-map assets. The layers go through the client's own layer codec, so
// what is written is exactly what the loader decodes.
#include "tools/kvl-tilemap/TileMapBuild.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "maps/tile/TileLayerCodec.h"

namespace kvltilemap {

namespace {

using json = nlohmann::json;
using KVL::WorldMap::TileLayerCodec;

// Tile indices are stored as 16-bit signed values; 0 is the empty cell.
constexpr int64_t kMaxTile = 32767;

// A run of tile indices from first to first + count - 1. When sprites are given, sprites[i]
// belongs to index first + i: first 10 with three sprites covers 10, 11 and 12. Sets in one
// description never share an index.
struct TileSet {
  std::string name;
  int32_t first = 0;
  int32_t count = 0;
  std::vector<std::string> sprites;  // empty for a tile set that only names a region
};

// Deterministic across machines and runs, so a rebuilt demo carries the same maps.
class SplitMix {
 public:
  explicit SplitMix(uint64_t seed) : m_state(seed) {}
  // Steps the state by an odd constant and scrambles a copy of it. All arithmetic is unsigned
  // 64-bit, where overflow wraps by definition, so a seed gives the same sequence everywhere.
  // Changing a constant or a shift changes every scattered map.
  uint64_t Next() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  // The generator's whole state; two generators with equal values here go on identically.
  uint64_t m_state;
};

// Returns false in every case so that a caller can set the message and leave in one statement. An
// earlier message in error is overwritten.
bool Fail(std::string& error, const std::string& where, const std::string& what) {
  error = where + ": " + what;
  return false;
}

// An integer member from lo to hi; absent members keep `out` unless required.
bool ReadInt(const json& obj, const char* key, int64_t lo, int64_t hi, bool required, int32_t& out,
             const std::string& where, std::string& error) {
  if (!obj.contains(key)) {
    if (!required) return true;
    return Fail(error, where, std::string("\"") + key + "\" is missing");
  }
  const json& v = obj[key];
  // The type test must come first, since get throws on a text or a list. A number written as 3.0
  // is not an integer to the parser and is refused. The caller's lo and hi have to lie within
  // int32_t for the cast below to keep the value.
  if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi)
    return Fail(error, where,
                std::string("\"") + key + "\" must be an integer from " + std::to_string(lo) +
                    " to " + std::to_string(hi));
  out = static_cast<int32_t>(v.get<int64_t>());
  return true;
}

// An absent optional member leaves out alone, but a present one must hold text even when optional.
// BuildAssets relies on this: an empty name pattern there can only mean that no name was given.
bool ReadText(const json& obj, const char* key, bool required, std::string& out,
              const std::string& where, std::string& error) {
  if (!obj.contains(key)) {
    if (!required) return true;
    return Fail(error, where, std::string("\"") + key + "\" is missing");
  }
  if (!obj[key].is_string() || obj[key].get<std::string>().empty())
    return Fail(error, where, std::string("\"") + key + "\" must be a non-empty text");
  out = obj[key].get<std::string>();
  return true;
}

// Output names never leave the output folder: one plain file name, no folders, no dot names.
bool IsPlainFileName(const std::string& name) {
  // Refusing a leading dot covers "." and ".." as well as hidden files. The size is in bytes, not
  // characters.
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, bytes of 0x80 and up are negative; without the cast they would count
    // as below 0x20 and every non-ASCII name would be refused.
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
  });
}

// "{0}" becomes the grid row, "{1}" the grid column.
std::string FillGrid(std::string text, int32_t row, int32_t col) {
  // "map_{0}_{1}.json" with row 2 and column 10 becomes "map_2_10.json". The 3 in replace is the
  // length of a mark, and the search resumes after the inserted digits. A text without marks comes
  // back unchanged.
  for (const auto& [mark, value] : {std::pair{"{0}", row}, std::pair{"{1}", col}}) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      const std::string v = std::to_string(value);
      text.replace(at, 3, v);
      at += v.size();
    }
  }
  return text;
}

bool ReadTileSets(const json& description, std::vector<TileSet>& sets, std::string& error) {
  // Indexing a const json with a key it lacks is not allowed, so contains has to be asked before
  // each such access, here and in the functions below.
  if (!description.contains("tilesets") || !description["tilesets"].is_array() ||
      description["tilesets"].empty())
    return Fail(error, "description", "\"tilesets\" must be a non-empty list");
  std::set<std::string> names;
  for (size_t i = 0; i < description["tilesets"].size(); ++i) {
    const json& entry = description["tilesets"][i];
    const std::string where = "tileset " + std::to_string(i);
    if (!entry.is_object()) return Fail(error, where, "not an object");
    TileSet set;
    if (!ReadText(entry, "name", true, set.name, where, error) ||
        !ReadInt(entry, "first", 1, kMaxTile, true, set.first, where, error))
      return false;
    if (!names.insert(set.name).second) return Fail(error, where, "\"" + set.name + "\" twice");
    const bool hasSprites = entry.contains("sprites"), hasCount = entry.contains("count");
    // Equal flags mean both members or neither. With both, the count could contradict the length
    // of the sprite list; with neither, the set would have no size.
    if (hasSprites == hasCount) return Fail(error, where, "give either \"sprites\" or \"count\"");
    if (hasSprites) {
      const json& list = entry["sprites"];
      if (!list.is_array() || list.empty() || list.size() > static_cast<size_t>(kMaxTile))
        return Fail(error, where, "\"sprites\" must be a non-empty list");
      for (const auto& s : list) {
        if (!s.is_string() || s.get<std::string>().empty())
          return Fail(error, where, "every sprite source must be a non-empty text");
        set.sprites.push_back(s.get<std::string>());
      }
      set.count = static_cast<int32_t>(set.sprites.size());
    } else if (!ReadInt(entry, "count", 1, kMaxTile, true, set.count, where, error)) {
      return false;
    }
    // The last index is what counts: first 32766 with two tiles ends at 32767 and passes, while
    // three tiles would end at 32768 and fail.
    if (int64_t{set.first} + set.count - 1 > kMaxTile)
      return Fail(error, where, "tiles run past index " + std::to_string(kMaxTile));
    // Both ranges are half-open, so neighbours may touch: a set of 4 from index 1 covers 1 to 4,
    // and the next may begin at 5. Because sets are disjoint, an index names one tile set at most.
    for (const auto& other : sets)
      if (set.first < other.first + other.count && other.first < set.first + set.count)
        return Fail(error, where, "tiles overlap those of \"" + other.name + "\"");
    sets.push_back(std::move(set));
  }
  return true;
}

// Takes 64 bits so that a number straight from the description can be tested before it is
// narrowed. Index 0 is accepted without a set, since tile sets start at 1 and it stands for the
// empty cell.
bool KnownTile(const std::vector<TileSet>& sets, int64_t tile) {
  if (tile == 0) return true;
  return std::any_of(sets.begin(), sets.end(), [tile](const TileSet& s) {
    return tile >= s.first && tile < int64_t{s.first} + s.count;
  });
}

bool ReadTile(const json& v, const std::vector<TileSet>& sets, int32_t& out,
              const std::string& where, std::string& error) {
  if (!v.is_number_integer() || !KnownTile(sets, v.get<int64_t>()))
    return Fail(error, where, "tile " + v.dump() + " is 0 or no tile of a tile set");
  // The value is now 0 or inside a tile set, hence at most 32767, so narrowing loses nothing.
  out = static_cast<int32_t>(v.get<int64_t>());
  return true;
}

// What BuildLayer needs to know about one asset. gridIndex counts row by row and stays below
// gridCount; a map without a grid is asset 0 of 1. The seed is shared by all assets of a grid, and
// gridIndex is what sets their scatter apart.
struct MapShape {
  int32_t width = 0, height = 0;
  int32_t gridIndex = 0, gridCount = 1;
  uint64_t seed = 0;
};

// One layer's cells: the fill, then scattered tiles, then rectangles on top.
bool BuildLayer(const json& layer, const std::vector<TileSet>& sets, const MapShape& shape,
                size_t layerIndex, std::vector<int32_t>& cells, const std::string& where,
                std::string& error) {
  // BuildMap passes the same vector for each layer, so it is zeroed here; otherwise tiles of the
  // layer before would show through.
  cells.assign(static_cast<size_t>(shape.width) * static_cast<size_t>(shape.height), 0);
  if (layer.contains("fill")) {
    const json& fill = layer["fill"];
    int32_t tile = 0;
    if (fill.is_array()) {
      // One tile per asset of a grid, row by row.
      if (fill.size() != static_cast<size_t>(shape.gridCount))
        return Fail(error, where,
                    "\"fill\" lists " + std::to_string(fill.size()) + " tiles for " +
                        std::to_string(shape.gridCount) + " assets");
      if (!ReadTile(fill[static_cast<size_t>(shape.gridIndex)], sets, tile, where, error))
        return false;
    } else if (!ReadTile(fill, sets, tile, where, error)) {
      return false;
    }
    std::fill(cells.begin(), cells.end(), tile);
  }
  if (layer.contains("scatter")) {
    // A copy, because a lone object is wrapped into a list of one below so that the loop handles
    // both forms. Scatters run in list order, and a later one may paint over an earlier one.
    json list = layer["scatter"];
    if (list.is_object()) list = json::array({list});
    if (!list.is_array()) return Fail(error, where, "\"scatter\" must be an object or a list");
    for (size_t k = 0; k < list.size(); ++k) {
      const json& s = list[k];
      if (!s.is_object() || !s.contains("tiles") || !s["tiles"].is_array() || s["tiles"].empty())
        return Fail(error, where, "a scatter needs a non-empty \"tiles\" list");
      std::vector<int32_t> tiles;
      // A tile may be repeated to make it more likely, and 0 is allowed, which lets a scatter
      // clear cells.
      for (const auto& t : s["tiles"]) {
        int32_t tile = 0;
        if (!ReadTile(t, sets, tile, where, error)) return false;
        tiles.push_back(tile);
      }
      if (!s.contains("density") || !s["density"].is_number() || s["density"].get<double>() < 0 ||
          s["density"].get<double>() > 1)
        return Fail(error, where, "a scatter needs a \"density\" from 0 to 1");
      const double density = s["density"].get<double>();
      // Each scatter gets its own generator, seeded from the map seed, the asset, the layer and
      // its place in the list. With seed 0, asset 1, layer 2 and scatter 3 give 4294967296 +
      // 131072 + 3 = 4295098371. Appending a scatter or a layer thus leaves earlier ones as they
      // were, while reordering them changes the picture.
      SplitMix rng(shape.seed * 0x100000001B3ull + (uint64_t(shape.gridIndex) << 32) +
                   (uint64_t(layerIndex) << 16) + k);
      // One draw decides whether the cell is hit, and only a hit draws again to pick the tile.
      // Unit is below 1, so density 0 hits no cell and density 1 hits every cell. Editing the tile
      // list keeps the hit cells in place; editing the density moves them.
      for (auto& cell : cells)
        if (rng.Unit() < density) cell = tiles[rng.Next() % tiles.size()];
    }
  }
  if (layer.contains("rects")) {
    if (!layer["rects"].is_array()) return Fail(error, where, "\"rects\" must be a list");
    for (const auto& r : layer["rects"]) {
      // The length is tested before begin() + 4 is formed. Only the first four numbers are checked
      // here; the fifth is the tile and goes through ReadTile.
      if (!r.is_array() || r.size() != 5 ||
          !std::all_of(r.begin(), r.begin() + 4, [](const json& v) {
            return v.is_number_integer() && v.get<int64_t>() >= 0;
          }))
        return Fail(error, where, "a rect is [col, row, columns, rows, tile] with counts from 0");
      const int64_t c = r[0].get<int64_t>(), row = r[1].get<int64_t>();
      const int64_t w = r[2].get<int64_t>(), h = r[3].get<int64_t>();
      // The end may equal the map's size: at width 10, column 8 with 2 columns ends at 10 and
      // passes, but column 9 with 2 columns does not. Zero columns or rows paint nothing, though
      // the tile is still checked.
      if (c + w > shape.width || row + h > shape.height)
        return Fail(error, where, "rect " + r.dump() + " reaches outside the map");
      int32_t tile = 0;
      if (!ReadTile(r[4], sets, tile, where, error)) return false;
      // Cells lie row by row. At width 10, the rect [1, 2, 2, 1, tile] writes cells 21 and 22.
      // Later rects overwrite earlier ones.
      for (int64_t y = row; y < row + h; ++y)
        for (int64_t x = c; x < c + w; ++x) cells[static_cast<size_t>(x + y * shape.width)] = tile;
    }
  }
  // A misspelt member such as "rect" would otherwise be ignored and its tiles would silently be
  // absent.
  for (const auto& [key, value] : layer.items())
    if (key != "name" && key != "fill" && key != "scatter" && key != "rects")
      return Fail(error, where, "unknown member \"" + key + "\"");
  return true;
}

// Builds one asset from the map entry and the parts of the description shared by all maps. The
// asset must come in fresh, since its tile count is added to layer by layer; its other members are
// set only at the end, after every check has passed.
bool BuildMap(const json& entry, const json& description, const std::vector<TileSet>& sets,
              const MapShape& shape, const std::string& file, const std::string& name,
              BuiltAsset& asset, const std::string& where, std::string& error) {
  int32_t tileWidth = 2, tileHeight = 1;
  if (!ReadInt(description, "tileWidth", 1, 1000, false, tileWidth, "description", error) ||
      !ReadInt(description, "tileHeight", 1, 1000, false, tileHeight, "description", error))
    return false;
  // The lists form parallel groups in which entry i of one belongs to entry i of the others, so
  // each group must be pushed to together. The explicit json::array() makes a list that stays
  // empty appear as [] and not as null.
  json fields = {{"mapWidth", shape.width},
                 {"mapHeight", shape.height},
                 {"tileWidth", tileWidth},
                 {"tileHeight", tileHeight},
                 {"spriteDicKeys", json::array()},
                 {"spriteDicPaths", json::array()},
                 {"spriteNameDicKey", json::array()},
                 {"spriteNameDicValues", json::array()},
                 {"layerDicKeys", json::array()},
                 {"layerDicValues", json::array()},
                 {"DataDicKeys", json::array()},
                 {"DataDicType", json::array()},
                 {"DataDicLevel", json::array()}};
  // A set with first 10 and two sprites adds its name with 10, and the keys 10 and 11 with their
  // paths. A set given by count adds only its name and first index.
  for (const auto& set : sets) {
    fields["spriteNameDicKey"].push_back(set.name);
    fields["spriteNameDicValues"].push_back(set.first);
    for (size_t i = 0; i < set.sprites.size(); ++i) {
      fields["spriteDicKeys"].push_back(set.first + static_cast<int32_t>(i));
      fields["spriteDicPaths"].push_back(set.sprites[i]);
    }
  }
  if (description.contains("pictures")) {
    if (!description["pictures"].is_array())
      return Fail(error, "description", "\"pictures\" must be a list");
    for (const auto& p : description["pictures"]) {
      std::string picture;
      int32_t type = 0, level = 0;
      // Without this test a non-object would be reported as lacking its name, because contains is
      // false for anything but an object.
      if (!p.is_object()) return Fail(error, "description", "a picture is not an object");
      // The && order matters for the messages: the name is read first, so the two later checks can
      // put it in their text.
      if (!ReadText(p, "name", true, picture, "picture", error) ||
          !ReadInt(p, "type", INT32_MIN, INT32_MAX, true, type, "picture " + picture, error) ||
          !ReadInt(p, "level", INT32_MIN, INT32_MAX, true, level, "picture " + picture, error))
        return false;
      fields["DataDicKeys"].push_back(picture);
      fields["DataDicType"].push_back(type);
      fields["DataDicLevel"].push_back(level);
    }
  }
  if (!entry.contains("layers") || !entry["layers"].is_array() || entry["layers"].empty())
    return Fail(error, where, "\"layers\" must be a non-empty list");
  std::set<std::string> layerNames;
  std::vector<int32_t> cells;
  for (size_t i = 0; i < entry["layers"].size(); ++i) {
    const json& layer = entry["layers"][i];
    std::string layerName;
    if (!layer.is_object())
      return Fail(error, where, "layer " + std::to_string(i) + " is no object");
    if (!ReadText(layer, "name", true, layerName, where + " layer " + std::to_string(i), error))
      return false;
    std::string at = where;
    at += " layer \"";
    at += layerName;
    at += '"';
    if (!layerNames.insert(layerName).second) return Fail(error, at, "listed twice");
    if (!BuildLayer(layer, sets, shape, i, cells, at, error)) return false;
    // Counted after fill, scatter and rects are done, so only what is finally in the layer
    // matters. A position filled in two layers counts twice.
    asset.tiles += static_cast<size_t>(
        std::count_if(cells.begin(), cells.end(), [](int32_t t) { return t != 0; }));
    fields["layerDicKeys"].push_back(layerName);
    fields["layerDicValues"].push_back(TileLayerCodec::Encode(cells));
  }
  asset.file = file;
  asset.width = shape.width;
  asset.height = shape.height;
  // Layer names are unique by now, so the size of the set is the number of layers.
  asset.layers = layerNames.size();
  asset.templ = {{"name", name},
                 {"components", json::array({{{"type", "MapCellData"}, {"fields", fields}}})}};
  return true;
}

}  // namespace

// Appends one asset for each map, or for each grid place of a map. Tile sets are read first
// because every layer is checked against them. On failure the assets finished so far stay in out,
// so a caller must not use it after false.
bool BuildAssets(const json& description, std::vector<BuiltAsset>& out, std::string& error) {
  if (!description.is_object()) return Fail(error, "description", "not a JSON object");
  std::vector<TileSet> sets;
  if (!ReadTileSets(description, sets, error)) return false;
  if (!description.contains("maps") || !description["maps"].is_array() ||
      description["maps"].empty())
    return Fail(error, "description", "\"maps\" must be a non-empty list");
  // Shared by all maps, so two maps cannot claim the same output file and overwrite each other.
  std::set<std::string> files;
  for (size_t m = 0; m < description["maps"].size(); ++m) {
    const json& entry = description["maps"][m];
    std::string where = "map " + std::to_string(m);
    if (!entry.is_object()) return Fail(error, where, "not an object");
    MapShape shape;
    if (!ReadInt(entry, "width", 1, TileLayerCodec::kMaxCells, true, shape.width, where, error) ||
        !ReadInt(entry, "height", 1, TileLayerCodec::kMaxCells, true, shape.height, where, error))
      return false;
    // The loader's own bound, checked before any layer is allocated.
    if (int64_t{shape.width} * shape.height > TileLayerCodec::kMaxCells)
      return Fail(error, where,
                  "more than " + std::to_string(TileLayerCodec::kMaxCells) + " cells");
    int32_t seed = 0, rows = 1, cols = 1;
    if (!ReadInt(entry, "seed", 0, INT32_MAX, false, seed, where, error)) return false;
    shape.seed = static_cast<uint64_t>(seed);
    const bool grid = entry.contains("grid");
    if (grid) {
      const json& g = entry["grid"];
      if (!g.is_array() || g.size() != 2 || !g[0].is_number_integer() ||
          !g[1].is_number_integer() || g[0].get<int64_t>() < 1 || g[1].get<int64_t>() < 1 ||
          g[0].get<int64_t>() > kMaxGridSide || g[1].get<int64_t>() > kMaxGridSide)
        return Fail(error, where,
                    "\"grid\" is [rows, columns], each from 1 to " + std::to_string(kMaxGridSide));
      rows = static_cast<int32_t>(g[0].get<int64_t>());
      cols = static_cast<int32_t>(g[1].get<int64_t>());
    }
    std::string filePattern, namePattern;
    if (!ReadText(entry, "file", true, filePattern, where, error) ||
        !ReadText(entry, "name", false, namePattern, where, error))
      return false;
    shape.gridCount = rows * cols;
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < cols; ++c) {
        // Without a grid the marks are ordinary text and stay. The checks run on the filled name,
        // since that is what becomes a path.
        const std::string file = grid ? FillGrid(filePattern, r, c) : filePattern;
        if (!IsPlainFileName(file))
          return Fail(error, where, "\"" + file + "\" is not a plain file name");
        // This also catches a grid pattern that lacks a mark: "map_{0}.json" with two columns
        // gives "map_0.json" twice.
        if (!files.insert(file).second) return Fail(error, where, "\"" + file + "\" twice");
        // With no name given, the asset is called after its file without the last extension, so
        // "map_0_1.json" is named "map_0_1".
        std::string name = namePattern.empty() ? std::filesystem::path(file).stem().string()
                                               : (grid ? FillGrid(namePattern, r, c) : namePattern);
        // Row by row: with 3 columns, row 1 column 0 is asset 3. A "fill" list is read in this
        // order.
        shape.gridIndex = r * cols + c;
        std::string at = where;
        if (grid) at += " (" + file + ")";
        BuiltAsset asset;
        if (!BuildMap(entry, description, sets, shape, file, name, asset, at, error)) return false;
        out.push_back(std::move(asset));
      }
    }
    for (const auto& [key, value] : entry.items())
      if (key != "file" && key != "name" && key != "width" && key != "height" && key != "seed" &&
          key != "grid" && key != "layers")
        return Fail(error, where, "unknown member \"" + key + "\"");
  }
  return true;
}

// Builds every asset in memory before it touches the output folder, so a faulty description writes
// nothing. A write that fails midway leaves the files before it, with their summary lines, in
// place.
bool BuildFile(const std::filesystem::path& description, const std::filesystem::path& outDir,
               std::vector<std::string>& summary, std::string& error) {
  std::error_code ec;
  // Asked before reading, so an oversized file is turned down without being loaded.
  const uintmax_t size = std::filesystem::file_size(description, ec);
  if (ec) return Fail(error, description.string(), "cannot read: " + ec.message());
  if (size > kMaxDescriptionBytes)
    return Fail(error, description.string(),
                "larger than " + std::to_string(kMaxDescriptionBytes) + " bytes");
  std::ifstream in(description, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Catches a file that could not be opened. An empty file gets past this and is refused by the
  // parser as not JSON.
  if (!in) return Fail(error, description.string(), "cannot read");
  // The false turns exceptions off; a syntax error comes back as a discarded value, which is
  // tested next.
  json doc = json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return Fail(error, description.string(), "not JSON");
  std::vector<BuiltAsset> assets;
  if (!BuildAssets(doc, assets, error)) {
    error = description.string() + ": " + error;
    return false;
  }
  std::filesystem::create_directories(outDir, ec);
  // create_directories also returns false when the folder already exists, so only ec tells a
  // failure.
  if (ec) return Fail(error, outDir.string(), "cannot create: " + ec.message());
  for (const auto& asset : assets) {
    const auto path = outDir / asset.file;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << asset.templ.dump() << '\n';
    // Closing flushes the buffer, so an error such as a full disk may show only now; the test has
    // to follow it.
    out.close();
    if (!out) return Fail(error, path.string(), "cannot write");
    summary.push_back(asset.file + ": " + std::to_string(asset.width) + " x " +
                      std::to_string(asset.height) + ", " + std::to_string(asset.layers) +
                      " layers, " + std::to_string(asset.tiles) + " tiles");
  }
  return true;
}

}  // namespace kvltilemap
