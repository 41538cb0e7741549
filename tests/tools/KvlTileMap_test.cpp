// The built kvl-tilemap: assets whose layers inflate (through the framework's own zip helper) to
// the described cells, deterministic scatter, and refusal of descriptions that are broken or
// would write outside the output folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/ZipHelper.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

#ifdef KVL_TILEMAP_PATH
namespace {

using json = nlohmann::json;

// Collects 6 bits per character and emits a byte as soon as 8 are there. For "TW" the values 19
// and 22 give 1238 in 12 bits; shifting right by 4 yields 77, 'M', and 4 bits wait for the next
// character. Bits already emitted stay in the upper part and are cut off by the cast to uint8_t.
std::vector<uint8_t> FromBase64(const std::string& text) {
  static const std::string kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<uint8_t> out;
  uint32_t bits = 0;
  int have = 0;
  for (char c : text) {
    // Padding ends the data; bits still waiting at that point are filler and are dropped.
    if (c == '=') break;
    const size_t v = kAlphabet.find(c);
    // ADD_FAILURE is used because the fatal gtest assertions need a function that returns void.
    if (v == std::string::npos) ADD_FAILURE() << "not Base64: " << c;
    bits = (bits << 6) | static_cast<uint32_t>(v);
    have += 6;
    if (have >= 8) {
      have -= 8;
      out.push_back(static_cast<uint8_t>(bits >> have));
    }
  }
  return out;
}

// A layer text back to its little-endian 32-bit cells.
std::vector<int32_t> Cells(const std::string& layer) {
  HostQuarnFramework::Runtime::ZipHelper zip;
  const std::vector<uint8_t> raw = zip.Decompress(FromBase64(layer));
  std::vector<int32_t> cells(raw.size() / 4);
  // The top byte is widened to unsigned before the shift by 24, since a value of 128 or more would
  // not fit a signed int there. Bytes 2, 0, 0, 0 give cell 2.
  for (size_t i = 0; i < cells.size(); ++i)
    cells[i] = static_cast<int32_t>(raw[4 * i] | (raw[4 * i + 1] << 8) | (raw[4 * i + 2] << 16) |
                                    (static_cast<uint32_t>(raw[4 * i + 3]) << 24));
  return cells;
}

// Each test gets its own temporary folder, with the description in map.json and the results below
// out, so a file that escapes out by one level still lands where a test can look for it.
class KvlTileMap : public ::testing::Test {
 protected:
  // Overwrites map.json on each call and returns the tool's exit code. The out folder is not
  // cleared here, so a second call builds over the first result.
  int Build(const json& description, std::string* out = nullptr) {
    dir.Write("map.json", description.dump());
    return kvltest::ChildProcess::Run(
        {KVL_TILEMAP_PATH, "build", (dir / "map.json").string(), (dir / "out").string()}, out);
  }
  json Asset(const std::string& file) { return json::parse(dir.Read("out/" + file)); }
  static json Fields(const json& asset) { return asset["components"][0]["fields"]; }
  // Keys and values are parallel arrays: the position of the name in layerDicKeys selects the
  // encoded text in layerDicValues. An unknown name fails the test and gives an empty layer.
  static std::vector<int32_t> Layer(const json& asset, const std::string& name) {
    const json f = Fields(asset);
    for (size_t i = 0; i < f["layerDicKeys"].size(); ++i)
      if (f["layerDicKeys"][i] == name) return Cells(f["layerDicValues"][i].get<std::string>());
    ADD_FAILURE() << "no layer " << name;
    return {};
  }

  // Valid tile indices are 1 and 2 for Ground, 3 for Road, 10 and 11 for Region. Sets with sprites
  // take their size from the list, the region set from its count. The gap from 4 to 9 is what
  // makes tile 7 invalid in the refusal test.
  static json TileSets() {
    return json::array(
        {{{"name", "Ground.tsx"}, {"first", 1}, {"sprites", {"T/G0.png[G0]", "T/G1.png[G1]"}}},
         {{"name", "Road.tsx"}, {"first", 3}, {"sprites", {"T/R0.png[R0]"}}},
         {{"name", "Region/R001.tsx"}, {"first", 10}, {"count", 2}}});
  }

  kvltest::TempDir dir;
};

// Grid {1, 2} yields two assets, 0_0 and 0_1, with the indices filled into both the file name and
// the asset name. A rectangle reads column, row, width, height, tile: {1, 1, 2, 1, 2} puts tile 2
// into cells 5 and 6 of the 4-wide map.
TEST_F(KvlTileMap, GridAssetsCarryTheTileSetsAndLayersTheLoaderReads) {
  json description = {{"tilesets", TileSets()},
                      {"pictures", {{{"name", "City"}, {"type", 3}, {"level", 2}}}},
                      {"maps",
                       {{{"file", "{0}_{1}.prefab"},
                         {"name", "Map{0}_{1}"},
                         {"grid", {1, 2}},
                         {"width", 4},
                         {"height", 3},
                         {"layers",
                          {{{"name", "Ground"}, {"fill", 1}, {"rects", {{1, 1, 2, 1, 2}}}},
                           {{"name", "Road"}, {"rects", {{0, 2, 4, 1, 3}}}},
                           {{"name", "Region"}, {"fill", {10, 11}}}}}}}}};
  std::string out;
  ASSERT_EQ(Build(description, &out), 0) << out;
  // The count is of non-empty cells: 12 in Ground, 4 in Road and 12 in Region make 28.
  EXPECT_NE(out.find("0_1.prefab: 4 x 3, 3 layers, 28 tiles"), std::string::npos) << out;

  const json a = Asset("0_0.prefab"), b = Asset("0_1.prefab");
  EXPECT_EQ(a["name"], "Map0_0");
  EXPECT_EQ(b["name"], "Map0_1");
  EXPECT_EQ(a["components"][0]["type"], "MapCellData");
  const json f = Fields(a);
  EXPECT_EQ(f["mapWidth"], 4);
  EXPECT_EQ(f["mapHeight"], 3);
  // The description gives no tile size, so 2 and 1 are the values the tool fills in itself.
  EXPECT_EQ(f["tileWidth"], 2);
  EXPECT_EQ(f["tileHeight"], 1);
  // Sprite tiles list their sources; the region tile set only names its first index.
  EXPECT_EQ(f["spriteDicKeys"], json({1, 2, 3}));
  EXPECT_EQ(f["spriteDicPaths"], json({"T/G0.png[G0]", "T/G1.png[G1]", "T/R0.png[R0]"}));
  EXPECT_EQ(f["spriteNameDicKey"], json({"Ground.tsx", "Road.tsx", "Region/R001.tsx"}));
  EXPECT_EQ(f["spriteNameDicValues"], json({1, 3, 10}));
  EXPECT_EQ(f["layerDicKeys"], json({"Ground", "Road", "Region"}));
  // The three DataDic arrays run in parallel and hold one entry per picture of the description.
  EXPECT_EQ(f["DataDicKeys"], json({"City"}));
  EXPECT_EQ(f["DataDicType"], json({3}));
  EXPECT_EQ(f["DataDicLevel"], json({2}));

  // Cell (col, row) at col + row * width: the fill, the rectangle on top of it.
  EXPECT_EQ(Layer(a, "Ground"), std::vector<int32_t>({1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Layer(a, "Road"), std::vector<int32_t>({0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3}));
  // A listed fill gives each asset of the grid its own tile.
  EXPECT_EQ(Layer(a, "Region"), std::vector<int32_t>(12, 10));
  EXPECT_EQ(Layer(b, "Region"), std::vector<int32_t>(12, 11));
}

// Builds the same seeded 100 x 100 map twice per density. The bounds for 0.25 lie 300 cells either
// side of the expected 2500, about seven standard deviations, while densities 0 and 1 must hit
// exactly none and all 10000 cells.
TEST_F(KvlTileMap, ScatterFollowsItsDensityAndRepeatsExactly) {
  struct Row {
    double density;
    size_t atLeast, atMost;
  };
  for (const Row& row : {Row{0, 0, 0}, Row{0.25, 2200, 2800}, Row{1, 10000, 10000}}) {
    SCOPED_TRACE(row.density);
    json description = {
        {"tilesets", TileSets()},
        {"maps",
         {{{"file", "m.prefab"},
           {"width", 100},
           {"height", 100},
           {"seed", 5},
           {"layers",
            {{{"name", "Ground"}, {"scatter", {{"tiles", {1, 2}}, {"density", row.density}}}}}}}}}};
    ASSERT_EQ(Build(description), 0);
    // Has to be read before the second build, which writes to the same file. Comparing the whole
    // text covers the encoded layers as well as the fields.
    const std::string first = dir.Read("out/m.prefab");
    ASSERT_EQ(Build(description), 0);
    EXPECT_EQ(dir.Read("out/m.prefab"), first);
    const auto cells = Layer(Asset("m.prefab"), "Ground");
    ASSERT_EQ(cells.size(), 10000u);
    const auto set = static_cast<size_t>(
        std::count_if(cells.begin(), cells.end(), [](int32_t t) { return t != 0; }));
    EXPECT_GE(set, row.atLeast);
    EXPECT_LE(set, row.atMost);
    // A cell is either empty or one of the two listed tiles, 1 and 2.
    EXPECT_TRUE(
        std::all_of(cells.begin(), cells.end(), [](int32_t t) { return t >= 0 && t <= 2; }));
  }
}

// Every description here must end with exit code 1, a message naming the cause and no out folder
// at all, so the checks have to come before the first write.
TEST_F(KvlTileMap, BrokenOrEscapingDescriptionsAreRefusedAndWriteNothing) {
  // Starts from a valid 4 x 4 map; members in extra replace those of the same name, so a case
  // states just what it breaks.
  auto map = [](json layers, json extra = json::object()) {
    json m = {{"file", "m.prefab"}, {"width", 4}, {"height", 4}, {"layers", std::move(layers)}};
    m.update(extra);
    return m;
  };
  const json ground = json::array({{{"name", "Ground"}, {"fill", 1}}});
  // The what text labels a failing case in the trace; error is a fragment that the tool's output
  // must contain.
  struct Case {
    const char* what;
    json tilesets;
    json maps;
    const char* error;
  };
  // The numbers sit just past their limits where they can. Rectangle {3, 0, 2, 1, 1} needs columns
  // 3 and 4, but a 4-wide map ends at column 3. Set A covers 1 to 3 and B starts at 3. First 32767
  // with count 2 would reach 32768. The oversized map has 5000 x 5000 = 25000000 cells. Grid {1,
  // 3} makes three assets for two fill tiles.
  const Case cases[] = {
      {"escaping file name", TileSets(), json::array({map(ground, {{"file", "../m.prefab"}})}),
       "not a plain file name"},
      {"file name with a folder", TileSets(),
       json::array({map(ground, {{"file", "sub/m.prefab"}})}), "not a plain file name"},
      {"grid name escaping", TileSets(),
       json::array({map(ground, {{"file", "{0}/../x"}, {"grid", {1, 1}}})}),
       "not a plain file name"},
      {"tile of no tile set", TileSets(), json::array({map({{{"name", "Ground"}, {"fill", 7}}})}),
       "tile 7 is 0 or no tile of a tile set"},
      {"more cells than the loader takes", TileSets(),
       json::array({map(ground, {{"width", 5000}, {"height", 5000}})}), "more than 16777216 cells"},
      {"layer twice", TileSets(), json::array({map({{{"name", "A"}}, {{"name", "A"}}})}),
       "listed twice"},
      {"rect outside", TileSets(),
       json::array({map({{{"name", "A"}, {"rects", {{3, 0, 2, 1, 1}}}}})}),
       "reaches outside the map"},
      {"grid fill of the wrong length", TileSets(),
       json::array({map({{{"name", "A"}, {"fill", {1, 2}}}}, {{"grid", {1, 3}}, {"file", "{1}"}})}),
       "\"fill\" lists 2 tiles for 3 assets"},
      {"overlapping tile sets",
       {{{"name", "A"}, {"first", 1}, {"count", 3}}, {{"name", "B"}, {"first", 3}, {"count", 1}}},
       json::array({map(ground)}),
       "tiles overlap those of \"A\""},
      {"tile index past 16 bits",
       {{{"name", "A"}, {"first", 32767}, {"count", 2}}},
       json::array({map(ground)}),
       "tiles run past index 32767"},
      {"unknown layer member", TileSets(), json::array({map({{{"name", "A"}, {"fil", 1}}})}),
       "unknown member \"fil\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what an earlier case may have left, so the check for out below speaks for this case
    // alone. A missing folder is no error for remove_all.
    std::filesystem::remove_all(dir / "out");
    std::string out;
    EXPECT_EQ(Build({{"tilesets", c.tilesets}, {"maps", c.maps}}, &out), 1);
    EXPECT_NE(out.find(c.error), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(dir / "out")) << out;
    // This is where "../m.prefab" would land when resolved from out.
    EXPECT_FALSE(std::filesystem::exists(dir / "m.prefab"));
  }
  std::string out;
  // Written by hand because Build dumps a json value and so cannot produce malformed text.
  dir.Write("map.json", "{not json");
  EXPECT_EQ(
      kvltest::ChildProcess::Run(
          {KVL_TILEMAP_PATH, "build", (dir / "map.json").string(), (dir / "out").string()}, &out),
      1);
  EXPECT_NE(out.find("not JSON"), std::string::npos) << out;
  // An unknown subcommand gives 2, which sets wrong usage apart from a refused description with 1.
  EXPECT_EQ(kvltest::ChildProcess::Run({KVL_TILEMAP_PATH, "make"}, &out), 2);
}

}  // namespace
#endif
