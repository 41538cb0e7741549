// A hexagon's grid table from scripts: the cell set's own map, keyed by cube coordinate, that
// recentring re-keys in place.
#include <memory>

#include "bindings/hex/HexBindTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "tests/support/BoundLua.h"

namespace {

class HexCellGridsTest : public kvltest::BoundLua<> {
 protected:
  HexCellGridsTest() {
    engine.MakeCurrent();
    root = host::GameObject::Create("root");
    host::lua::Push(L(), root->GetTransform());
    lua_setglobal(L(), "root");
  }
  host::LogCapture log{true};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> root;
};

TEST_F(HexCellGridsTest, ScriptsReadTheLiveTable) {
  Results({
      {"h = WorldMap.HexCell.New(root, WorldMap.CubeCoord.New(0, 0), 1) "
       "grids = h.grids return grids.Count, grids:ContainsKey(WorldMap.CubeCoord.New(1, 0))",
       "7,true"},
      {"return grids[WorldMap.CubeCoord.New(0, 1)].coord:ToString()", "0,1"},
      // The table read before recentring is the one recentring changed.
      {"h:SetCoord(WorldMap.CubeCoord.New(3, 0), 1) return grids.Count, "
       "grids:ContainsKey(WorldMap.CubeCoord.New(3, 0)), "
       "grids:ContainsKey(WorldMap.CubeCoord.New(0, 0))",
       "7,true,false"},
  });
}

}  // namespace
