// Builds small tile map assets the way the host stores them: a JSON template whose root carries
// the MapCellData fields.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/object/GameObject.h"
#include "host/scene/SceneBuilder.h"
#include "host/scene/SceneDescription.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/TileLayerCodec.h"

namespace kvltest {

struct MapAssetFixture {
  int width = 3;
  int height = 2;
  std::vector<std::pair<int, std::string>> sprites;         // tile index, source text
  std::vector<std::pair<std::string, int>> tilesets;        // source name, first index
  std::vector<std::pair<std::string, std::string>> layers;  // name, encoded text
  std::vector<std::tuple<std::string, int, int>> pictures;  // name, type, level

  MapAssetFixture& Layer(const std::string& name, const std::vector<int32_t>& cells) {
    layers.emplace_back(name, KVL::WorldMap::TileLayerCodec::Encode(cells));
    return *this;
  }

  std::string Json() const {
    nlohmann::json f;
    f["mapWidth"] = width;
    f["mapHeight"] = height;
    for (auto& [k, p] : sprites) f["spriteDicKeys"].push_back(k), f["spriteDicPaths"].push_back(p);
    for (auto& [k, v] : tilesets)
      f["spriteNameDicKey"].push_back(k), f["spriteNameDicValues"].push_back(v);
    for (auto& [k, v] : layers) f["layerDicKeys"].push_back(k), f["layerDicValues"].push_back(v);
    for (auto& [k, t, l] : pictures)
      f["DataDicKeys"].push_back(k), f["DataDicType"].push_back(t), f["DataDicLevel"].push_back(l);
    nlohmann::json root = {{"name", "MapAsset"},
                           {"components", {{{"type", "MapCellData"}, {"fields", f}}}}};
    return root.dump();
  }

  struct Asset {
    std::shared_ptr<host::GameObject> root;
    std::shared_ptr<MapCellData> cell;
    MapCellData* operator->() const { return cell.get(); }
  };

  // A live instance of the asset (no InitRun yet); empty with the error when it does not build.
  Asset Build(std::string* errorOut = nullptr) const {
    MapCellData::Register();
    std::string error;
    auto desc = host::SceneDescription::ParseTemplate(Json(), "fixture", error);
    Asset a;
    if (desc) {
      host::LifecycleBatch batch;
      auto roots = host::SceneBuilder::BuildRoots(*desc, "fixture", error);
      if (!roots.empty()) a.root = roots[0], a.cell = roots[0]->GetComponent<MapCellData>();
    }
    if (errorOut) *errorOut = error;
    return a;
  }
};

}  // namespace kvltest
