// Cell arithmetic, point pictures and point state of one map's tile map, shared by the war and
// practice map scenes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/math/Vector2.h"
#include "maps/tile/MapCellData.h"

namespace MapPointQueries {

using PicPtr = std::shared_ptr<MapCellData::PointPicData>;
using CellsPtr = std::shared_ptr<MapCellData>;

int32_t PointXYToId(int32_t mapWidth, float x, float y);
// (0, 0), logged, on a map without width.
host::Vector2 IdToPointXY(int32_t mapWidth, int32_t id);
// The record of the point at a cell; null (logged) outside the map.
PicPtr PointData(const CellsPtr& cells, int32_t key);
// The record of that name; null (logged) when there is none.
PicPtr PointPicData(const CellsPtr& cells, const std::string& name);
// Clearing the birth flag takes the colour off the green birth points.
void SetIsSetBirth(const CellsPtr& cells, bool bol);

}  // namespace MapPointQueries
