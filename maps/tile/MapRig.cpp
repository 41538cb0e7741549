// Block window bookkeeping of the map camera rigs.
#include "maps/tile/MapRig.h"

#include <algorithm>
#include <cmath>

#include "host/object/Transform.h"
#include "host/render/Renderer.h"
#include "maps/tile/TargetPoint.h"
#include "util/PublicFunction.h"

namespace KVL::WorldMap {

namespace {

int32_t TruncToInt(float v) {
  // Saturating and NaN-safe: positions come from dragging and flying.
  if (std::isnan(v)) return 0;
  // This is the largest float that fits in 32 bits. Converting a larger one would be undefined
  // behaviour.
  if (v >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace

// A linear search through the loaded blocks; null means the key is not loaded.
MapRig::ObjPtr MapRig::Block(int32_t key) const {
  for (auto& [k, obj] : mWorldMapDic)
    if (k == key) return obj;
  return nullptr;
}

// Finds the block under a position. Map rows run downwards, so y is negated: with blocks of 10 x
// 20, cell (37, -45) gives xx = 3, yy = 2 and Lattice 30002. Lattice only serves to notice a
// change of block; block keys are built differently, as x + y * 1000.
void MapRig::LocateBlock(host::Vector3 pos) {
  host::Vector2 cell = PublicFunction::CoordinateMapToData(pos);
  xx = TruncToInt(cell.x / width);
  yy = TruncToInt(-(cell.y / Length));
  Lattice = static_cast<int32_t>(static_cast<int64_t>(xx) * 10000 + yy);
}

// Brings the loaded blocks in line with the window of reach blocks around the current one. Call
// LocateBlock first. Returns false, doing nothing, while the view stays in the same block.
bool MapRig::Rebuild(MapBlockSource& source, int reach, int32_t lines, int32_t cols) {
  if (Lattice == LatticeOld) return false;
  LatticeOld = Lattice;
  sdic.clear();
  auto has = [this](int32_t key) { return Block(key) != nullptr; };
  for (int64_t x = int64_t{xx} - reach; x <= int64_t{xx} + reach; ++x)
    for (int64_t y = int64_t{yy} - reach; y <= int64_t{yy} + reach; ++y)
      if (x >= 0 && x < lines && y >= 0 && y < cols) {
        auto key = static_cast<int32_t>(x + y * 1000);
        // The action is 0 for a block that stays, 1 for one to load and 2 for one to hand back. At
        // the corner (0, 0) with reach 1 only keys 0, 1, 1000 and 1001 are inside the map.
        sdic.emplace_back(key, has(key) ? 0 : 1);
      }
  for (auto& [key, obj] : mWorldMapDic) {
    (void)obj;
    if (std::none_of(sdic.begin(), sdic.end(), [k = key](auto& e) { return e.first == k; }))
      sdic.emplace_back(key, 2);
  }
  std::vector<host::Vector2Int> added;
  for (auto& [key, action] : sdic) {
    if (action == 1) {
      // Undoes x + y * 1000, which works only while x stays below 1000: key 2003 is x = 3, y = 2.
      int32_t x = key % 1000, y = key / 1000;
      ObjPtr block = source.LoadTiled(x, y);
      // A block that could not be made is not recorded, so a later rebuild that still covers it
      // tries again.
      if (host::Object::IsNull(block)) continue;
      block->SetName(std::to_string(x) + "_" + std::to_string(y));
      // Recycled blocks may already carry the component.
      if (!block->GetComponent<TargetPoint>()) block->AddComponent<TargetPoint>();
      block->GetTransform()->SetLocalEulerAngles({90, 0, 0});
      block->GetTransform()->SetPosition(PublicFunction::CoordinateDataToMap(
          {static_cast<float>(x) * width, static_cast<float>(y) * Length}));
      mWorldMapDic.emplace_back(key, block);
      added.push_back({x, y});
    } else if (action == 2) {
      auto it = std::find_if(mWorldMapDic.begin(), mWorldMapDic.end(),
                             [k = key](auto& e) { return e.first == k; });
      if (it == mWorldMapDic.end()) continue;
      // The pointer is copied out first, since erasing the entry ends the iterator.
      ObjPtr block = it->second;
      mWorldMapDic.erase(it);
      source.CloseAndSaveMapObj(block);
    }
  }
  // Reported once, after all loads and returns are finished.
  if (!added.empty()) source.OnLoadTiled(added);
  return true;
}

void MapRig::HandBackAll(MapBlockSource& source) {
  // The table is emptied before the first block goes back, so the source never sees a returned
  // block still listed here.
  auto copy = mWorldMapDic;
  mWorldMapDic.clear();
  for (auto& [key, block] : copy) {
    (void)key;
    source.CloseAndSaveMapObj(block);
  }
}

std::shared_ptr<host::RenderTexture> MapRig::MakeGround(
    const char* name, const std::shared_ptr<host::Camera>& cam1,
    const std::shared_ptr<host::Component>& terrain) {
  auto tex = std::make_shared<host::RenderTexture>(1024, 1024, 0, "ARGB32");
  tex->SetName(name);
  // The camera draws into the same texture the terrain shows. Either one may be missing, and the
  // texture is still returned.
  if (cam1) cam1->targetTexture = tex;
  if (auto r = std::dynamic_pointer_cast<host::Renderer>(terrain)) {
    if (!r->sharedMaterial) r->sharedMaterial = std::make_shared<host::Material>("Terrain");
    r->sharedMaterial->mainTexture = tex;
  }
  return tex;
}

}  // namespace KVL::WorldMap
