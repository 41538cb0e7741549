// Tile map asset tables: layer decoding, sprite names and region lookups.
#include "maps/tile/MapCellData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>

#include "host/object/TypeRegistry.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "maps/tile/PointData.h"
#include "maps/tile/TileLayerCodec.h"

namespace {

// Paired lists of unequal length pair up to the shorter one; the extra entries are reported.
size_t PairCount(size_t a, size_t b, const char* what) {
  if (a != b)
    host::Log::Warning(std::string("MapCellData: ") + what + " lists differ in length (" +
                       std::to_string(a) + " and " + std::to_string(b) +
                       "), extra entries ignored");
  return std::min(a, b);
}

std::shared_ptr<host::GameObject> MakeChild(const std::string& name, host::GameObject* parent) {
  auto go = host::GameObject::Create(name);
  if (parent) go->GetTransform()->SetParent(parent->TransformPtr(), false);
  return go;
}

// A decimal integer with optional surrounding whitespace and sign; nothing for anything else.
std::optional<int32_t> ParseInt(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

void MapCellData::DeclareFields(host::FieldBuilder<MapCellData>& f) {
  f.Field("mapWidth", &MapCellData::mapWidth).Field("mapHeight", &MapCellData::mapHeight);
  f.Field("tileWidth", &MapCellData::tileWidth).Field("tileHeight", &MapCellData::tileHeight);
  f.Field("spriteDicKeys", &MapCellData::spriteDicKeys);
  f.Field("spriteDicPaths", &MapCellData::spriteDicPaths);
  f.Field("spriteNameDicKey", &MapCellData::spriteNameDicKey);
  f.Field("spriteNameDicValues", &MapCellData::spriteNameDicValues);
  f.Field("layerDicKeys", &MapCellData::layerDicKeys);
  f.Field("layerDicValues", &MapCellData::layerDicValues);
  f.Field("DataDicKeys", &MapCellData::DataDicKeys);
  f.Field("DataDicType", &MapCellData::DataDicType);
  f.Field("DataDicLevel", &MapCellData::DataDicLevel);
}

void MapCellData::Register() {
  host::RegisterRenderTypes();
  PointData::Register();
}

std::string MapCellData::SpriteNameOf(const std::string& source) {
  size_t open = source.find('[');
  if (open != std::string::npos && open >= 1) {
    std::string name = source.substr(open + 1);
    name.erase(std::remove(name.begin(), name.end(), ']'), name.end());
    return name;
  }
  static const std::regex rgx("Assets/Res/Maps/Tiled/Image/([^/]+)/prefab/([^/]+).prefab$");
  std::string path = source;
  std::replace(path.begin(), path.end(), '\\', '/');
  return std::regex_replace(path, rgx, "$2");
}

std::optional<std::vector<int16_t>> MapCellData::parseLayerData(const std::string& Key,
                                                                const std::string& layerData,
                                                                int64_t len) {
  std::string error;
  auto tiles = KVL::WorldMap::TileLayerCodec::Decode(layerData, len, error);
  if (!tiles) host::Log::Error("MapCellData: layer \"" + Key + "\" is broken: " + error);
  return tiles;
}

void MapCellData::InitRun() {
  auto* root = GameObjectPtr();
  if (!clone) clone = MakeChild("clone", root);
  if (!clonepoint) {
    clonepoint = MakeChild("clonepoint", root);
    clonepoint->AddComponent<PointData>();
    MakeChild("Point", clonepoint.get());
  }
  if (!cloneSpriteRenderer) {
    cloneSpriteRenderer = MakeChild("cloneSpriteRenderer", root);
    cloneSpriteRenderer->AddComponent<host::SpriteRenderer>();
  }
  if (!MainMap) MainMap = host::GameObject::Find("MainMap");

  const int64_t cells = int64_t{mapWidth} * mapHeight;
  if (mapWidth <= 0 || mapHeight <= 0 || cells > KVL::WorldMap::TileLayerCodec::kMaxCells) {
    host::Log::Error("MapCellData: map size " + std::to_string(mapWidth) + " x " +
                     std::to_string(mapHeight) + " out of range");
    return;
  }
  size_t n = PairCount(spriteDicKeys.size(), spriteDicPaths.size(), "sprite");
  for (size_t i = 0; i < n; ++i) {
    int16_t key = spriteDicKeys[i];
    if (!spriteDic.emplace(key, spriteDicPaths[i]).second) {
      host::Log::Error("MapCellData: tile index " + std::to_string(key) + " is listed twice");
      return;
    }
    spriteNameDic[key] = SpriteNameOf(spriteDicPaths[i]);
  }
  n = PairCount(layerDicKeys.size(), layerDicValues.size(), "layer");
  for (size_t i = 0; i < n; ++i) {
    const std::string& key = layerDicKeys[i];
    if (layerDic.count(key)) {
      host::Log::Error("MapCellData: layer \"" + key + "\" is listed twice");
      return;
    }
    auto tiles = parseLayerData(key, layerDicValues[i], cells);
    if (!tiles) return;
    layerDic[key] = layerDicValues[i];
    layerDataDic[key] = std::move(*tiles);
  }
  n = PairCount(DataDicKeys.size(), std::min(DataDicType.size(), DataDicLevel.size()),
                "point picture");
  for (size_t i = 0; i < n; ++i)
    mPointPicDataDic[DataDicKeys[i]] =
        PointPicData(DataDicKeys[i], DataDicType[i], DataDicLevel[i]);
  m_ready = true;
}

std::optional<std::string> MapCellData::GetSpriteNameByIdx(int16_t idx) const {
  if (auto it = spriteNameDic.find(idx); it != spriteNameDic.end()) return it->second;
  auto it = spriteDic.find(idx);
  if (it == spriteDic.end()) {
    host::Log::Warning("不存在的idx" + std::to_string(idx));
    return std::nullopt;
  }
  return SpriteNameOf(it->second);
}

bool MapCellData::TrySetRegionInfo(const std::string& regionInfo) {
  texID2RegionIDDic.clear();
  if (regionInfo.empty()) return true;
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= regionInfo.size(); ++i) {
    if (i == regionInfo.size() || regionInfo[i] == ',' || regionInfo[i] == ':') {
      parts.push_back(regionInfo.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() % 2 != 0) {
    host::Log::Info("SetRegionInfo Error " + regionInfo);
    return false;
  }
  for (size_t i = 0; i < parts.size(); i += 2) {
    if (spriteNameDicKey.size() != spriteNameDicValues.size()) continue;
    auto n = ParseInt(parts[i]);
    auto id = ParseInt(parts[i + 1]);
    if (!n || !id) {
      host::Log::Error("SetRegionInfo: \"" + parts[n ? i + 1 : i] + "\" is not a number in " +
                       regionInfo);
      return false;
    }
    std::string shortName = (*n <= 9 ? "R00" : *n <= 99 ? "R0" : "R") + parts[i];
    const std::string tileset = "Region/" + shortName + ".tsx";
    auto it = std::find(spriteNameDicKey.begin(), spriteNameDicKey.end(), tileset);
    if (it == spriteNameDicKey.end()) continue;
    ZoneDic[shortName] = *id;
    int32_t first = spriteNameDicValues[static_cast<size_t>(it - spriteNameDicKey.begin())];
    if (first != 0) texID2RegionIDDic[first] = *id;
  }
  return true;
}

int32_t MapCellData::GetRegionID(int32_t col, int32_t row) {
  auto layer = layerDataDic.find(REGION_KEY);
  if (layer == layerDataDic.end()) {
    host::Log::Warning("点击到的地块没有行省信息");
    return 0;
  }
  if (col < 0 || row < 0) return 0;
  int64_t index = int64_t{col} + int64_t{row} * mapWidth;
  if (index >= static_cast<int64_t>(layer->second.size())) return 0;
  int16_t t = layer->second[static_cast<size_t>(index)];
  if (auto it = texID2RegionIDDic.find(t); it != texID2RegionIDDic.end()) return it->second;
  host::Log::Warning("不存在的 key = " + REGION_KEY + " texid = " + std::to_string(t) +
                     "col = " + std::to_string(col) + "  row = " + std::to_string(row));
  return 0;
}
