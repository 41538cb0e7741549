// Turns a map description (tile sets, point pictures, maps with their layers made of fills,
// scattered tiles and rectangles) into tile-map assets: object templates whose root carries a
// MapCellData with the layers encoded as the client's loader reads them.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kvltilemap {

// One asset ready to be written: its file name inside the output folder and its template.
struct BuiltAsset {
  std::string file;
  nlohmann::json templ;
  int32_t width = 0;
  int32_t height = 0;
  size_t layers = 0;
  size_t tiles = 0;  // non-empty cells over all layers
};

// Largest description read; it is a hand-written file, not a map dump.
constexpr uintmax_t kMaxDescriptionBytes = uintmax_t{4} << 20;
// Largest number of assets one grid entry may stand for.
constexpr int32_t kMaxGridSide = 64;

// Every asset of the description, or false with `error` naming the entry at fault. Nothing is
// allocated for a map before its size has been checked.
bool BuildAssets(const nlohmann::json& description, std::vector<BuiltAsset>& out,
                 std::string& error);

// Reads the description file, builds its assets and writes each into `outDir`; `summary` gets
// one line per asset written.
bool BuildFile(const std::filesystem::path& description, const std::filesystem::path& outDir,
               std::vector<std::string>& summary, std::string& error);

}  // namespace kvltilemap
