// Recentring of the hex map view on cells, points and objects.
#include "maps/hex/HexScene.h"

#include "host/system/Log.h"
#include "maps/hex/NewMapMain.h"

namespace WorldMap {

// Narrows each recentring request down to one call on the cell set: a transform gives its
// position, a point its cell. The radius comes from the live root on each Goto, so a changed
// HexSceneSign takes effect at the next recentring.
HexScene::HexScene(const std::shared_ptr<host::Transform>& root, int32_t N)
    : Center(0, 0), radius(N), root_(root), cells(root, CubeCoord(0, 0), N), around(0, 0) {}

void HexScene::Goto(CubeCoord newcenter) {
  auto main = NewMapMain::Live();
  if (!main) {
    host::Log::Error("HexScene.Goto: no hex map root for cell " + newcenter.ToString());
    return;
  }
  cells.SetCoord(newcenter, main->HexSceneSign);
}

void HexScene::LookAt(host::Vector3 point) {
  Goto(CubeCoord(point));
}

void HexScene::LookAtByTran(const std::shared_ptr<host::Transform>& t) {
  if (host::Object::IsNull(t)) {
    host::Log::Error("HexScene.LookAtByTran: the transform is missing");
    return;
  }
  LookAt(t->GetPosition());
}

}  // namespace WorldMap
