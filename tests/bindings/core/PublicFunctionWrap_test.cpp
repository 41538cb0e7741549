// The static utility class as scripts reach it.
#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "maps/hex/CubeCoord.h"
#include "tests/support/BoundLua.h"
#include "util/PublicFunction.h"

namespace {

// Calls PublicFunction's static helpers from Lua on one scene object, which the fixture publishes
// as `go` and its transform as `tran`. Scripts return values as text to compare, while effects on
// the object and on static variables are read back in C++. Distances are also held against the C++
// functions themselves, so a script gets the same number as native code.
class PublicFunctionWrapTest : public kvltest::BoundLua<> {
 protected:
  PublicFunctionWrapTest() {
    m_go = host::GameObject::Create("Hero");
    host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), m_go);
    lua_setglobal(L(), "go");
    host::lua::Arg<std::shared_ptr<host::Transform>>::Push(L(), m_go->GetTransform());
    lua_setglobal(L(), "tran");
  }
  ~PublicFunctionWrapTest() override { host::Object::DestroyImmediate(m_go); }
  std::shared_ptr<host::GameObject> m_go;
};

TEST_F(PublicFunctionWrapTest, StaticsWithTheirForms) {
  // Both distances are 3-4-5 triangles: the first points differ by (0, 3, 4), and the second
  // measures from local position (3, 4, 0) to the origin.
  Results({
      {"return PublicFunction.GetDistance(vec3.New(1, 1, 1), vec3.New(1, 4, 5))", "5"},
      {"PublicFunction.SetlocalPosition(tran, 3, 4, 0) "
       "return PublicFunction.GetDistance1pposition(tran, vec3.New(0, 0, 0))",
       "5"},
      {"PublicFunction.SetActive(go, false) return 1", "1"},
      {"PublicFunction.BeginSample('x') PublicFunction.EndSample() return 1", "1"},
      {"return tostring(PublicFunction.GetColorToVector4(0xff0000, 1))", "(1, 0, 0, 1)"},
  });
  // The script line only returned 1, so the effect of SetActive is read from the object itself.
  EXPECT_FALSE(m_go->ActiveSelf());
  // A wrong number of arguments is reported as a missing overload, a wrong type in a valid count
  // as invalid arguments.
  Errors({
      {"PublicFunction.BeginSample()", "no overload for method takes '0' arguments"},
      {"PublicFunction.EndSample(1)", "no overload for method takes '1' arguments"},
      {"PublicFunction.Clone(5)", "invalid arguments to method: PublicFunction.Clone"},
  });
}

TEST_F(PublicFunctionWrapTest, CloneOfATransformGivesASceneObject) {
  // Clone takes a transform as well as a game object; rawequal shows that the copy is not the
  // object it came from.
  Results(
      {{"local c = PublicFunction.Clone(tran) local d = PublicFunction.Clone(go) "
        "local ok = tostring(c ~= nil and not rawequal(c, go)) .. ',' .. tostring(d ~= nil) "
        "PublicFunction.DestoryTargeAllChildren(go) return ok",
        "true,true"}});
}

// One implementation behind both doors: the script results are the C++ ones.
TEST_F(PublicFunctionWrapTest, DistancesMatchTheUtilitiesAndTheMapCell) {
  using KVL::PublicFunction;
  // This x is the square root of 3, the place of cell (1, 0), so the transform form below must
  // agree with a distance measured from that cell.
  m_go->GetTransform()->SetPosition({1.7320508f, 0, 0});
  // Compares without a tolerance, since both sides should be the same computation. The stack is
  // emptied before and after, so the result is at the top and nothing is left for the next call.
  auto same = [&](const std::string& code, double expected) {
    lua_settop(L(), 0);
    ASSERT_EQ(luaL_dostring(L(), code.c_str()), 0) << lua_tostring(L(), -1);
    EXPECT_EQ(lua_tonumber(L(), -1), expected) << code;
    lua_settop(L(), 0);
  };
  same("return PublicFunction.GetDistance(vec3.New(0.1, 0.2, 0.3), vec3.New(1, 4, 5))",
       PublicFunction::GetDistance({0.1f, 0.2f, 0.3f}, {1, 4, 5}));
  same("return PublicFunction.GetCubeCoordDistances(0, 0, 2, -1)",
       PublicFunction::GetCubeCoordDistances(0, 0, 2, -1));
  same(
      "return PublicFunction.GetCubeCoordDistance(WorldMap.CubeCoord.New(0, 0), "
      "WorldMap.CubeCoord.New(2, -1))",
      WorldMap::CubeCoord(0, 0).Distance3D(WorldMap::CubeCoord(2, -1)));
  same("return PublicFunction.GetCubeCoordDistances1(tran, 3, 0)",
       WorldMap::CubeCoord(1, 0).Distance3D(WorldMap::CubeCoord(3, 0)));
  Results({
      {"return PublicFunction.GetCubeCoordDistances(0, 0, 1, 0)", "1"},
      {"return PublicFunction.GetCubeCoordDistances(0, 0, 1, -1)", "1"},
      {"PublicFunction.SetPosByCubeCoord(tran, WorldMap.CubeCoord.New(0, 2)) return 1", "1"},
  });
  // Read after the script has moved the transform to cell (0, 2); only x and z are held against
  // the cell's point.
  auto at = m_go->GetTransform()->GetPosition();
  auto want = WorldMap::CubeCoord(0, 2).ToPoint();
  EXPECT_EQ(at.x, want.x);
  EXPECT_EQ(at.z, want.z);
  Errors({
      {"PublicFunction.GetDistanceByTransform(tran, nil)", "the transform is null or destroyed"},
      {"PublicFunction.GetCubeCoordDistances(0, 0, 1)",
       "no overload for method takes '3' arguments"},
  });
}

TEST_F(PublicFunctionWrapTest, StaticVariableAndMapHelpers) {
  // In the map conversion x goes from 4 to 2 and z from 5 to 10, so the two axes are scaled
  // differently.
  Results({
      {"PublicFunction.CamMoveIndex = 0.5 return PublicFunction.CamMoveIndex", "0.5"},
      {"local d = PublicFunction.CoordinateMapToData(vec3.New(4, 0, 5)) return d.x, d.y", "2,10"},
      {"PublicFunction.SetSortingOrder(go, 3) PublicFunction.UISetSortingOrder(go, 7) return 1",
       "1"},
  });
  EXPECT_EQ(KVL::PublicFunction::CamMoveIndex, 0.5f);
  // The variable is static and would carry 0.5 into later tests.
  KVL::PublicFunction::CamMoveIndex = 0;
}

}  // namespace
