// The component on the root of a tile map asset: its decoded layers, sprite names, region
// tables and the point state that block building and the map scenes fill.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/math/Vector3.h"
#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"
#include "maps/world/IMapCellData.h"

class PointData;
namespace KVL::WorldMap {
class MapBlockPools;
struct MapBlockLists;
}  // namespace KVL::WorldMap
namespace host {
class Material;
class SpriteRenderer;
}  // namespace host

class MapCellData : public IMapCellData {
  HOST_CLASS(MapCellData, host::ScriptComponent, "MapCellData")

 public:
  struct PointPicData {
    std::string picname;
    int32_t type = 0;
    int32_t level = 0;
    PointPicData() = default;
    PointPicData(std::string p, int32_t t, int32_t l) : picname(std::move(p)), type(t), level(l) {}
  };

  static inline const std::string REGION_KEY = "Region";

  // Fields written by the import step.
  // mapWidth (cells per row) is the managers' view of the asset; 100 by default.
  int32_t mapHeight = 200;
  int32_t tileWidth = 2;
  int32_t tileHeight = 1;
  std::vector<int16_t> spriteDicKeys;
  std::vector<std::string> spriteDicPaths;
  std::vector<std::string> spriteNameDicKey;
  std::vector<int32_t> spriteNameDicValues;
  std::vector<std::string> layerDicKeys;
  std::vector<std::string> layerDicValues;
  std::vector<std::string> DataDicKeys;
  std::vector<int32_t> DataDicType;
  std::vector<int32_t> DataDicLevel;

  // Built by InitRun.
  std::map<int16_t, std::string> spriteDic;
  std::map<int16_t, std::string> spriteNameDic;
  std::map<std::string, std::string> layerDic;
  std::vector<std::string> layerOrder;  // layerDic's names in the map's layer order
  std::map<std::string, std::vector<int16_t>> layerDataDic;
  std::map<std::string, PointPicData> mPointPicDataDic;
  std::shared_ptr<host::GameObject> clone, clonepoint, cloneSpriteRenderer, MainMap;

  // Region tables.
  std::map<int32_t, int32_t> texID2RegionIDDic;
  std::map<std::string, int32_t> ZoneDic;
  std::map<int32_t, int32_t> RegionHaveLock;

  // Point state.
  std::unordered_map<int32_t, std::shared_ptr<PointData>> mPointDataDic;
  std::unordered_map<int32_t, int32_t> mPointColorDataDic;
  std::unordered_map<int32_t, std::string> mPointPicKeyDataDic;
  bool IsSetBirth = false;
  int32_t BirthType = 0;
  std::vector<int32_t> BirthLevelList;
  std::unordered_map<int32_t, std::shared_ptr<PointData>> BirthListDic;

  MapCellData() {
    mapWidth = 100;
    mPointDataDic.reserve(1024);
  }

  // Builds every table once. A broken asset (bad size, a layer that does not decode, a repeated
  // tile index or layer name) is logged and leaves IsReady false: the map must not be used.
  void InitRun() override;
  bool IsReady() const override { return m_ready; }

  // One layer text decoded to len tile indices; nothing (logged) when the text is broken.
  std::optional<std::vector<int16_t>> parseLayerData(const std::string& Key,
                                                     const std::string& layerData, int64_t len);
  // The sprite name of a tile index; empty (with a warning) when the index has no sprite.
  std::optional<std::string> GetSpriteNameByIdx(int16_t idx) const;
  void SetRegionInfo(const std::string& regionInfo) override { TrySetRegionInfo(regionInfo); }
  // False when the text is malformed (logged); the pairs before a bad part stay applied.
  bool TrySetRegionInfo(const std::string& regionInfo);
  int32_t GetRegionID(int32_t col, int32_t row) override;

  // Display blocks and region clouds.
  std::shared_ptr<host::GameObject> WarMainMap, PracticeMainMap, CloudMain;
  std::shared_ptr<host::Material> newsMaterial;
  // The block of showCol x showRow cells from (col, row); map is 1 world, 2 war, 3 practice.
  std::shared_ptr<host::GameObject> CreateTiled(int32_t col, int32_t row, int32_t showCol,
                                                int32_t showRow, int32_t map) override;
  void LoadSpriteBack(const std::shared_ptr<host::SpriteRenderer>& tran, const std::string& layer);
  static std::shared_ptr<host::GameObject> GetSaveObjectDataObj(
      const std::shared_ptr<host::Transform>& parentTran,
      std::vector<std::shared_ptr<host::GameObject>>& list);
  void UnLockCloud(int32_t id, bool now);
  void DoNowUnLock(int32_t key) override;
  void SetRegionHaveLock(const std::string& regionInfo) override;

  // The sprite name a source text stands for: "path[name]" gives name, a template path its
  // file name.
  static std::string SpriteNameOf(const std::string& source);

  static void DeclareFields(host::FieldBuilder<MapCellData>& f);
  // Registers this type and PointData with the type registry (repeat calls do nothing).
  static void Register();

 private:
  KVL::WorldMap::MapBlockLists ResolvePools(int32_t map);
  void BuildPoint(KVL::WorldMap::MapBlockLists& pools, const std::shared_ptr<host::GameObject>& box,
                  const std::string& layer, int16_t t, const std::string& s, int32_t c, int32_t r,
                  int32_t id, host::Vector3 pos, int32_t map);

  bool m_ready = false;
  std::shared_ptr<KVL::WorldMap::MapBlockPools> m_ownPools;
};
