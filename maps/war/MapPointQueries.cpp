// Cell arithmetic, point pictures and point state of a map's tile map.
#include "maps/war/MapPointQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/math/Mathf.h"
#include "host/system/Log.h"
#include "maps/tile/PointData.h"

namespace MapPointQueries {

// Converts between cell ids and coordinates, looks up point pictures and switches the birth state.
// Ids run row by row: on a map 100 wide, (3, 2) is cell 203, and 203 gives back (3, 2). PointData
// turns a cell's tile index into a sprite name, and PointPicData returns a copy of the record
// under that name, so changing the result leaves the stored record as it was.
int32_t PointXYToId(int32_t mapWidth, float x, float y) {
  // The sum is formed in 64 bits and clamped afterwards, since a large y times the width can
  // exceed 32 bits.
  const int64_t id = static_cast<int64_t>(host::SaturatingCast<int32_t>(std::trunc(x))) +
                     static_cast<int64_t>(mapWidth) * host::SaturatingCast<int32_t>(std::trunc(y));
  return static_cast<int32_t>(std::clamp<int64_t>(id, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

host::Vector2 IdToPointXY(int32_t mapWidth, int32_t id) {
  const int32_t w = mapWidth;
  if (w <= 0) {
    host::Log::Error("GetIdToPointXY: the map has no width");
    return {0, 0};
  }
  const int32_t row = id / w;
  return {static_cast<float>(id % w), static_cast<float>(row)};
}

void SetIsSetBirth(const CellsPtr& cells, bool bol) {
  if (!cells) return;
  // Only the change from on to off marks the points, and only those with colortype 1; repeating
  // the same value marks nothing.
  if (cells->IsSetBirth && !bol) {
    for (const auto& [id, point] : cells->BirthListDic) {
      (void)id;
      if (!host::Object::IsNull(point) && point->colortype == 1) point->SetColorNo = true;
    }
  }
  cells->IsSetBirth = bol;
}

PicPtr PointData(const CellsPtr& cells, int32_t key) {
  if (!cells) return nullptr;
  auto layer = cells->layerDataDic.find("Logic");
  // A cell index from the scripts is checked against the layer before it is read.
  if (layer == cells->layerDataDic.end() || key < 0 ||
      static_cast<size_t>(key) >= layer->second.size()) {
    host::Log::Error("GetPointData: cell " + std::to_string(key) + " is outside the map");
    return nullptr;
  }
  const int16_t t = layer->second[static_cast<size_t>(key)];
  // A tile index of 0 yields a fresh record with an empty name, so callers can tell it from the
  // null of a cell outside the map.
  if (t == 0) return std::make_shared<MapCellData::PointPicData>("", 7, 1);
  auto name = cells->GetSpriteNameByIdx(t);
  return PointPicData(cells, name ? *name : std::string());
}

PicPtr PointPicData(const CellsPtr& cells, const std::string& name) {
  if (cells) {
    auto it = cells->mPointPicDataDic.find(name);
    if (it != cells->mPointPicDataDic.end())
      return std::make_shared<MapCellData::PointPicData>(it->second);
  }
  host::Log::Error("没有录入该地图信息 name = " + name);
  return nullptr;
}

}  // namespace MapPointQueries
