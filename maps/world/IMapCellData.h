// The tile-map asset component as the map resource managers use it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"

// The tile-map asset component derives from this so the managers can drive it without knowing
// how its layers are decoded or drawn.
class IMapCellData : public host::ScriptComponent {
 public:
  // Cells per row.
  int32_t mapWidth = 0;

  // Prepares a freshly instantiated asset; runs once before the other calls.
  virtual void InitRun() = 0;
  // False after InitRun found the asset broken: nothing may be built from it.
  virtual bool IsReady() const { return true; }
  // Builds one display block of showCol x showRow cells from the local cell (col, row) for map id
  // 1 (world), 2 (war) or 3 (practice); returns the block's root.
  virtual std::shared_ptr<host::GameObject> CreateTiled(int32_t col, int32_t row, int32_t showCol,
                                                        int32_t showRow, int32_t map) = 0;
  virtual int32_t GetRegionID(int32_t col, int32_t row) = 0;
  virtual void SetRegionInfo(const std::string& regionInfo) = 0;
  virtual void SetRegionHaveLock(const std::string& regionInfo) = 0;
  virtual void DoNowUnLock(int32_t key) = 0;
};
