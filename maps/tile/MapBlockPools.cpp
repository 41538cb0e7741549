// Cell and block pools of the map resource managers.
#include "maps/tile/MapBlockPools.h"

#include <array>

#include "host/object/Instantiate.h"
#include "host/object/Transform.h"

namespace KVL::WorldMap {

namespace {
// Slots are indexed by the map number itself, so slot 0 stays empty. The entries are weak:
// registering pools does not keep them alive, and ForMap gives null once their last owner is gone.
std::array<std::weak_ptr<MapBlockPools>, 4>& Registry() {
  static std::array<std::weak_ptr<MapBlockPools>, 4> pools;
  return pools;
}
}  // namespace

void MapBlockPools::Set(int map, const std::shared_ptr<MapBlockPools>& pools) {
  if (map >= 1 && map <= 3) Registry()[static_cast<size_t>(map)] = pools;
}

std::shared_ptr<MapBlockPools> MapBlockPools::ForMap(int map) {
  if (map < 1 || map > 3) return nullptr;
  return Registry()[static_cast<size_t>(map)].lock();
}

MapBlockPools::ObjPtr MapBlockPools::GetListObj(const ObjPtr& parent) {
  host::Transform* parentTran = parent ? parent->TransformPtr() : nullptr;
  // An index equal to the size means nothing was found. The first live entry is the fallback and a
  // live parent match ends the scan: with cells parked from A then B, asking for B takes entry 1,
  // asking for C takes entry 0.
  size_t pick = m_cells.size();
  for (size_t i = 0; i < m_cells.size(); ++i) {
    if (host::Object::IsNull(m_cells[i].obj)) continue;
    if (pick == m_cells.size()) pick = i;
    if (m_cells[i].parent == parentTran) {
      pick = i;
      break;
    }
  }
  ObjPtr obj;
  if (pick < m_cells.size()) {
    obj = m_cells[pick].obj;
    m_cells.erase(m_cells.begin() + static_cast<long>(pick));
    if (parentTran && obj->TransformPtr()->ParentPtr() != parentTran)
      obj->GetTransform()->SetParent(parentTran, false);
    return obj;
  }
  if (host::Object::IsNull(spriteTemplate)) return nullptr;
  obj = host::Instantiate(spriteTemplate, parentTran, false);
  return obj;
}

MapBlockLists MapBlockPools::View() {
  MapBlockLists v;
  v.roots = &pSaveTargetPointData;
  v.boxes = &pSaveObjectData;
  v.points = &pSavePointData;
  // The view points into this object and its lambdas capture it, so a view must not outlive the
  // pools.
  v.getCell = [this](const ObjPtr& parent) { return GetListObj(parent); };
  v.cellCount = [this] { return CellCount(); };
  v.addPoint = AddPointDataList;
  return v;
}

void MapBlockPools::SaveListObj(const ObjPtr& obj) {
  if (host::Object::IsNull(obj)) return;
  if (m_cells.size() >= MaxSaveMapPicNum) {
    host::Object::Destroy(obj);
    return;
  }
  // The parent is kept as a bare address that is compared but never dereferenced, so it may
  // outlive its transform.
  m_cells.push_back({obj, obj->TransformPtr()->ParentPtr()});
}

}  // namespace KVL::WorldMap
