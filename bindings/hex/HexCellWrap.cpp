// Script surface of the hex view, its hexagon of grid objects and the grid record.
#include "bindings/hex/HexBindTypes.h"
#include "bindings/hex/HexWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"

namespace {

using WorldMap::CubeCoord;
using WorldMap::HexCell;
using WorldMap::HexScene;
using TransformPtr = std::shared_ptr<host::Transform>;

}  // namespace

void WorldMap_HexSceneWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  // Center can be read but not assigned; the view is moved through LookAt, LookAtByTran and Goto.
  // The constructor takes the transform as a shared pointer, not a bare reference.
  r.Class<HexScene>("HexScene")
      .Fn<&HexScene::LookAt>()
      .Fn<&HexScene::LookAtByTran>()
      .Fn<&HexScene::Goto>()
      .Ctor(New<TransformPtr, int32_t>)
      .FieldReadOnly<&HexScene::Center>()
      .End();
}

void WorldMap_HexCellWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  // The grids member can be replaced as a whole by a script, while Center is read-only. The
  // template arguments of New must match a constructor of HexCell in type and order.
  r.Class<HexCell>("HexCell")
      .Fn<&HexCell::SetCoord>()
      .Ctor(New<TransformPtr, CubeCoord, int32_t>)
      .Field<&HexCell::grids>()
      .FieldReadOnly<&HexCell::Center>()
      .End();
}

void WorldMap_HexCell_GridInfoWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using G = HexCell::GridInfo;
  // Can be made empty and filled in later, since both fields are writable, or made at once from a
  // game object and its coordinate.
  r.Class<G>("GridInfo")
      .Ctor(New<>, New<std::shared_ptr<host::GameObject>, CubeCoord>)
      .Field<&G::grid>()
      .Field<&G::coord>()
      .End();
}
