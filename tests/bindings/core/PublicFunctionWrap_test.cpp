// The static utility class as scripts reach it.
#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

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
  Results({
      {"return PublicFunction.GetDistance(vec3.New(1, 1, 1), vec3.New(1, 4, 5))", "5"},
      {"PublicFunction.SetlocalPosition(tran, 3, 4, 0) "
       "return PublicFunction.GetDistance1pposition(tran, vec3.New(0, 0, 0))",
       "5"},
      {"PublicFunction.SetActive(go, false) return 1", "1"},
      {"PublicFunction.BeginSample('x') PublicFunction.EndSample() return 1", "1"},
      {"return tostring(PublicFunction.GetColorToVector4(0xff0000, 1))", "(1, 0, 0, 1)"},
  });
  EXPECT_FALSE(m_go->ActiveSelf());
  Errors({
      {"PublicFunction.BeginSample()", "no overload for method takes '0' arguments"},
      {"PublicFunction.EndSample(1)", "no overload for method takes '1' arguments"},
      {"PublicFunction.Clone(5)", "invalid arguments to method: PublicFunction.Clone"},
  });
}

TEST_F(PublicFunctionWrapTest, CloneOfATransformGivesASceneObject) {
  Results(
      {{"local c = PublicFunction.Clone(tran) local d = PublicFunction.Clone(go) "
        "local ok = tostring(c ~= nil and not rawequal(c, go)) .. ',' .. tostring(d ~= nil) "
        "PublicFunction.DestoryTargeAllChildren(go) return ok",
        "true,true"}});
}

}  // namespace
