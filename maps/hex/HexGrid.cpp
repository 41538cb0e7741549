// One hex cell object, copied from the root's template.
#include "maps/hex/HexGrid.h"

#include "host/system/Log.h"
#include "maps/hex/NewMapMain.h"
#include "util/PublicFunction.h"

namespace WorldMap {

// Clones the template held by the live NewMapMain and returns the active copy at the cell's
// position. Failure gives null, which HexCell stores as an entry without an object.
std::shared_ptr<host::GameObject> HexGrid::Create(CubeCoord coord,
                                                  const std::shared_ptr<host::Transform>& parent) {
  auto main = NewMapMain::Live();
  if (!main || host::Object::IsNull(main->point)) {
    host::Log::Error("HexGrid.Create: no hex map root or cell template for cell " +
                     coord.ToString());
    return nullptr;
  }
  auto go = KVL::PublicFunction::Clone(main->point);
  if (!go) return nullptr;
  go->SetName("HexGrid");
  auto t = go->GetTransform();
  t->SetLocalPosition(coord.ToPoint());
  // The true argument keeps the world position through the change of parent, so placing must come
  // first.
  t->SetParent(parent, true);
  go->SetActive(true);
  return go;
}

}  // namespace WorldMap
