// The hex map's coordinate, cell record, view and main component as scripts use them.
#include "bindings/core/BoundLua.h"
#include "bindings/maps/HexMapTypes.h"
#include "host/lua/ArgObjects.h"

namespace {

// The scripts cover coordinate arithmetic, walks with a visitor function, records and views, and
// calls on live components. The fixture adds nothing to the Lua state, so each test that needs a
// host object creates it and pushes it as a global first. Nearly all checks compare the text of
// the returned values, joined by commas; a coordinate prints as two numbers with a comma of its
// own.
class HexMapWrapsTest : public bt::BoundLua {};

TEST_F(HexMapWrapsTest, CoordinatesAreValues) {
  // y is derived as -x - z, so (3, -1) gives -2. Fractions are cut towards zero: 2.9 becomes 2 and
  // -1.9 becomes -1. A factor is cut before multiplying, so (3, -1) times 2.9 is (6, -2) and not
  // (8, -2). Plain Lua assignment copies only the reference, so c and d are one coordinate.
  // GridCount(2) is 1 + 6 + 12 = 19, and a negative radius gives 1.
  Results({
      {"local c = WorldMap.CubeCoord.New() return c.q, c.r", "0,0"},
      {"local c = WorldMap.CubeCoord.New(3, -1) return c.x, c.z, c.y, tostring(c), c:ToString()",
       "3,-1,-2,3,-1,3,-1"},
      {"local c = WorldMap.CubeCoord.New(2.9, -1.9) return c.q, c.r", "2,-1"},
      {"local a, b = WorldMap.CubeCoord.New(3, -1), WorldMap.CubeCoord.New(1, 2) "
       "return tostring(a + b), tostring(a - b), tostring(a * 2), tostring(a * 2.9), "
       "tostring(a), tostring(b)",
       "4,1,2,-3,6,-2,6,-2,3,-1,1,2"},
      {"return WorldMap.CubeCoord.Size", "1"},
      {"local c = WorldMap.CubeCoord.New(1, 1) local d = c c.q = 5 return d.q", "5"},
      {"return WorldMap.CubeCoord.GridCount(0), WorldMap.CubeCoord.GridCount(-2), "
       "WorldMap.CubeCoord.GridCount(2)",
       "1,1,19"},
      {"local c = WorldMap.CubeCoord.New(4, -2) local p = c:ToPoint() "
       "local d = WorldMap.CubeCoord.New() d:FromPoint(p) return tostring(d), tostring(c)",
       "4,-2,4,-2"},
      {"local c = WorldMap.CubeCoord.New(vec3.New(0, 0, 0)) return tostring(c)", "0,0"},
  });
  // Multiplication takes the coordinate on the left and a number on the right, and each wrong
  // operand is reported by its position.
  Errors({
      {"return 2 * WorldMap.CubeCoord.New(1, 1)",
       "bad argument #1 to 'WorldMap.CubeCoord.__mul' (WorldMap.CubeCoord expected, got number)"},
      {"return WorldMap.CubeCoord.New(1, 1) * WorldMap.CubeCoord.New(1, 1)",
       "bad argument #2 to 'WorldMap.CubeCoord.__mul' (number expected, got WorldMap.CubeCoord)"},
      {"WorldMap.CubeCoord.New(1, 2, 3)",
       "invalid arguments to ctor method: WorldMap.CubeCoord.New"},
  });
}

TEST_F(HexMapWrapsTest, WalksCallTheScriptVisitor) {
  // A visitor returns true to go on. The ring of radius 1 has six cells, so n ends at 6 and the
  // walk reports true. The spiral stops at its third visit, when 3 < 3 is false; the table given
  // to process_t arrives as the function's first argument. A nil visitor is accepted and the walk
  // reports true.
  Results({
      {"local n = 0 local c = WorldMap.CubeCoord.New() "
       "local done = c:Ring(1, WorldMap.CubeCoord.process_t(function(x) n = n + 1 return true "
       "end)) "
       "return n, done",
       "6,true"},
      {"local t = {n = 0} local c = WorldMap.CubeCoord.New() "
       "c:Spiral(1, WorldMap.CubeCoord.process_t(function(self, x) self.n = self.n + 1 "
       "return self.n < 3 end, t)) return t.n",
       "3"},
      {"local c = WorldMap.CubeCoord.New() return c:Ring(1, nil)", "true"},
  });
  // A plain function works without process_t. Its second visit returns 2 < 2, which is false, so
  // the walk ends with n at 2.
  Results(
      {{"local n = 0 WorldMap.CubeCoord.New():Ring(1, function() n = n + 1 return n < 2 end) "
        "return n",
        "2"}});
  // The coordinate is argument 1 and the radius argument 2, which makes the visitor argument 3.
  Errors({{"WorldMap.CubeCoord.New():Ring(1, 5)",
           "bad argument #3 to 'WorldMap.CubeCoord.Ring' (WorldMap.CubeCoord.process_t expected, "
           "got number)"}});
}

TEST_F(HexMapWrapsTest, GridRecordsAndViews) {
  auto root = host::GameObject::Create("Hex");
  host::lua::Arg<std::shared_ptr<host::Transform>>::Push(L(), root->GetTransform());
  lua_setglobal(L(), "root");
  // Coordinates read from a record or a view are copies, so changing q on them leaves the owner as
  // it was.
  Results({
      {"local g = WorldMap.HexCell.GridInfo.New() return g.grid, tostring(g.coord)", "nil,0,0"},
      {"local g = WorldMap.HexCell.GridInfo.New(nil, WorldMap.CubeCoord.New(2, 1)) "
       "local k = g.coord k.q = 9 return tostring(g.coord)",
       "2,1"},
      {"local s = WorldMap.HexScene.New(root, 1) local k = s.Center k.q = 5 "
       "return tostring(s.Center)",
       "0,0"},
  });
  Errors({
      {"WorldMap.HexCell.GridInfo.New(1)",
       "invalid arguments to ctor method: WorldMap.HexCell.GridInfo.New"},
      {"WorldMap.HexScene.New(root)", "invalid arguments to ctor method: WorldMap.HexScene.New"},
      {"WorldMap.HexCell.New(root, 1)", "invalid arguments to ctor method: WorldMap.HexCell.New"},
  });
}

TEST_F(HexMapWrapsTest, TweenSettersTakeTwoOrThreeNumbers) {
  auto go = host::GameObject::Create("Main");
  auto main = go->AddComponent<WorldMap::NewMapMain>();
  host::lua::Arg<std::shared_ptr<WorldMap::NewMapMain>>::Push(L(), main);
  lua_setglobal(L(), "main");
  // Both forms of the tween must run without a script error; their effect is not checked here.
  Run("main:SetRippleLake_Float(0.5, 2) main:SetRippleLake_Float(0, 0.5, 2)");
  Results({{"main:Do_InitDataShowTree(1, 2) return main.width", "2048"}});
  // The overloaded setter reports invalid arguments, while the single-form method reports a count.
  // That count includes the component itself, so one written argument is reported as 2.
  Errors({
      {"main:SetRippleLake_Float(0.5)",
       "invalid arguments to method: WorldMap.NewMapMain.SetRippleLake_Float"},
      {"main:Do_InitDataShowTree(1)", "no overload for method takes '2' arguments"},
  });
  // The fixture does no cleanup of its own, so the class-wide pointer is cleared here to keep this
  // component out of later tests.
  WorldMap::NewMapMain::mNewMapMain.reset();
}

TEST_F(HexMapWrapsTest, WidgetRenderersHoldTheirOwnMainComponent) {
  auto go = host::GameObject::Create("Widgets");
  auto main = go->AddComponent<WorldMap::NewMapMain>();
  auto lakes = go->AddComponent<WorldMap::WidgetRender1>();
  host::lua::Arg<std::shared_ptr<WorldMap::NewMapMain>>::Push(L(), main);
  lua_setglobal(L(), "main");
  host::lua::Arg<std::shared_ptr<WorldMap::WidgetRender1>>::Push(L(), lakes);
  lua_setglobal(L(), "lakes");
  // Cleared before the scripts run, so the nil in the first row proves that setting the renderer's
  // link does not set the class-wide one.
  WorldMap::NewMapMain::mNewMapMain.reset();
  Results({
      {"lakes.mNewMapMain = main return rawequal(lakes.mNewMapMain, main), "
       "WorldMap.NewMapMain.mNewMapMain",
       "true,nil"},
      {"lakes.load_asset_async_Name = 'lake' return lakes.load_asset_async_Name", "lake"},
  });
  // Confirms on the C++ side that the link points at the component the script passed.
  EXPECT_EQ(lakes->mNewMapMain.lock(), main);
  Errors({{"lakes:DoUpdate(1)", "no overload for method takes '2' arguments"}});
}

}  // namespace
