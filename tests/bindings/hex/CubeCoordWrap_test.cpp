// Scripts walking hex coordinates: values, operators, write-back and the walk callback.
#include "tests/support/BoundLua.h"

namespace {

// Checks hex coordinates as scripts use them: building and reading them, arithmetic that yields
// new values, conversions to and from points, and walks that call a Lua function for each cell.
// The coordinate is a mutable object in Lua, so the tests tell apart operations that change it
// from those that leave it alone.
class CubeCoordWrapTest : public kvltest::BoundLua<> {};

TEST_F(CubeCoordWrapTest, ConstructorsFieldsAndText) {
  // The third axis is derived so that the three add up to zero: for (3, -1) y is -3 + 1 = -2.
  // Fractions are cut toward zero, so -1.9 becomes -1 and not -2.
  Results({
      {"local c = WorldMap.CubeCoord.New() return c.q, c.r", "0,0"},
      {"local c = WorldMap.CubeCoord.New(3, -1) return c.x, c.z, c.y, c:ToString(), tostring(c)",
       "3,-1,-2,3,-1,3,-1"},
      {"local c = WorldMap.CubeCoord.New(2.9, -1.9) return c.q, c.r", "2,-1"},
      {"return WorldMap.CubeCoord.Size", "1"},
      {"local p = WorldMap.CubeCoord.New(2, -1):ToPoint() "
       "local c = WorldMap.CubeCoord.New(p) return c.q, c.r",
       "2,-1"},
  });
  // The number of arguments picks the constructor: one argument is taken as a point, so a single
  // number fails the vec3 check.
  Errors({
      {"WorldMap.CubeCoord.New(1, 2, 3)",
       "invalid arguments to ctor method: WorldMap.CubeCoord.New"},
      {"WorldMap.CubeCoord.New(1)",
       "bad argument #1 to 'WorldMap.CubeCoord.New' (vec3 expected, got number)"},
  });
}

TEST_F(CubeCoordWrapTest, OperatorsMakeNewValues) {
  // The factor is cut to a whole number first, so times 2.9 gives the same (6, -2) as times 2.
  // Both operands keep their values.
  Results({
      {"a = WorldMap.CubeCoord.New(3, -1) b = WorldMap.CubeCoord.New(1, 2) "
       "local s, d, m, f = a + b, a - b, a * 2, a * 2.9 "
       "return s.q, s.r, d.q, d.r, m.q, m.r, f.q, f.r, a.q, a.r, b.q, b.r",
       "4,1,2,-3,6,-2,6,-2,3,-1,1,2"},
      // Products past the int32 range wrap instead of being undefined.
      {"local m = WorldMap.CubeCoord.New(2147483647, 1) * 2 return m.q, m.r", "-2,2"},
  });
  // The axis x can be read but not assigned, unlike q. The globals a and b below were set by the
  // first chunk above.
  EXPECT_NE(Error("WorldMap.CubeCoord.New(1, 2).x = 4"), "(no error)");
  EXPECT_NE(Error("return 2 * a"), "(no error)");
  EXPECT_NE(Error("return a * b"), "(no error)");
  EXPECT_NE(Error("return a + 1"), "(no error)");
}

TEST_F(CubeCoordWrapTest, AssignmentsAndConversionsWriteBack) {
  // Assigning to another variable shares the object, so a write through c shows in alias.
  // FromPoint changes its receiver, while ToPoint leaves it as it was.
  Results({
      {"local c = WorldMap.CubeCoord.New(1, 1) local alias = c c.q = 5 return alias.q", "5"},
      {"local p = WorldMap.CubeCoord.New(4, -2):ToPoint() local c = WorldMap.CubeCoord.New() "
       "c:FromPoint(p) local before = c:ToString() c:ToPoint() return before, c:ToString()",
       "4,-2,4,-2"},
      {"local c = WorldMap.CubeCoord.New(1, 2) local v = c:ToRect(3) "
       "local d = WorldMap.CubeCoord.New() d:FromRect(3, v) return d:ToString()",
       "1,2"},
  });
}

TEST_F(CubeCoordWrapTest, StaticsAndDistances) {
  // The count within radius n is 3n(n + 1) + 1, so radius 2 gives 19, and a negative radius counts
  // as 0. For 100000 the true 30000300001 less 7 * 2^32 is -64471071. Neighbor starts from the
  // coordinate passed in, not from its receiver (9, 9).
  Results({
      {"local G = WorldMap.CubeCoord.GridCount return G(0), G(-2), G(2)", "1,1,19"},
      // Past the int32 range the count wraps, a defined result.
      {"return WorldMap.CubeCoord.GridCount(100000)", "-64471071"},
      {"local d = WorldMap.CubeCoord.Direction(0) return d.q + d.r ~= 0 or d.q ~= 0", "true"},
      {"local a = WorldMap.CubeCoord.New(0, 0) return a:Distance(WorldMap.CubeCoord.New(2, -1))",
       "2"},
      {"local n = WorldMap.CubeCoord.New(9, 9):Neighbor(WorldMap.CubeCoord.New(), 0) "
       "local d = WorldMap.CubeCoord.Direction(0) return n.q == d.q and n.r == d.r",
       "true"},
  });
}

TEST_F(CubeCoordWrapTest, WalksCallTheScriptBack) {
  // Ring 1 has 6 cells, and a spiral of radius 2 visits 6 + 12 = 18, leaving out the centre. A
  // callback that returns false stops the walk and makes Ring return false, here at the third
  // cell. The process_t form passes the given table as the callback's first argument.
  Results({
      {"local n = 0 local ok = WorldMap.CubeCoord.New():Ring(1, function(c) n = n + 1 return true "
       "end) return ok, n",
       "true,6"},
      {"local n = 0 WorldMap.CubeCoord.New():Spiral(2, function(c) n = n + 1 return true end) "
       "return n",
       "18"},
      {"local t = {seen = 0} local cb = WorldMap.CubeCoord.process_t(function(self, c) "
       "self.seen = self.seen + 1 return self.seen < 3 end, t) "
       "local ok = WorldMap.CubeCoord.New():Ring(1, cb) return ok, t.seen",
       "false,3"},
      // A script table is copied in, so the results never reach it.
      {"local t = {} for i = 1, 7 do t[i] = WorldMap.CubeCoord.New() end "
       "WorldMap.CubeCoord.New():WrapAround(1, t) return t[1]:ToString()",
       "0,0"},
  });
  // The callback has to return a boolean; returning nothing is an error and does not count as
  // false.
  EXPECT_EQ(Error("WorldMap.CubeCoord.New():Ring(1, function() end)"), "boolean expected, got nil");
  EXPECT_NE(Error("WorldMap.CubeCoord.New():Ring(1, 5)").find("WorldMap.CubeCoord.Ring"),
            std::string::npos);
}

}  // namespace
