// GameObjectIsNull from scripts: each kind of engine object the windows test finds its form, a
// destroyed one reads as null, and a value of no listed kind is refused.
#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/render/Renderer.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "maps/WorldMapMainScene.h"
#include "tests/support/BoundLua.h"

namespace {

// Asks the script function GameObjectIsNull about engine objects before and after their
// destruction. Set publishes each object as a Lua global under its static C++ type, and that type
// decides how the value is presented to the function. Lua goes on holding the globals after the
// C++ side destroys the game object, which is the state in which a handle must read as null. A
// further test covers assigning a static table back to itself.
class GameObjectIsNullTest : public kvltest::BoundLua<> {
 protected:
  template <class T>
  void Set(const char* name, const std::shared_ptr<T>& value) {
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), value);
    lua_setglobal(L(), name);
  }
};

TEST_F(GameObjectIsNullTest, EveryListedKindIsTested) {
  auto go = host::GameObject::Create("w");
  Set("go", go);
  Set("image", go->AddComponent<host::Image>());
  Set("tran", go->GetTransform());
  Set("scene", go->AddComponent<WorldMapMainScene>());
  // The label sits on a game object of its own, so destroying "w" later does not touch it.
  Set("label", host::GameObject::Create("t")->AddComponent<host::Text>());
  Set("sprite", go->AddComponent<host::SpriteRenderer>());
  Set("mesh", go->AddComponent<host::TextMesh>());
  Results({
      {"local f = KVL.UIFormLuaLogic.GameObjectIsNull "
       "return f(go), f(image), f(tran), f(scene), f(label), f(sprite), f(mesh)",
       "false,false,false,false,false,false,false"},
  });
  // Destruction takes the components of "w" with it: image, scene and mesh then read true, while
  // the label on the other object still reads false. Dropping go leaves no reference to the object
  // in this test's own variables.
  host::Object::DestroyImmediate(go);
  go.reset();
  Results({
      {"local f = KVL.UIFormLuaLogic.GameObjectIsNull "
       "return f(image), f(scene), f(mesh), f(label)",
       "true,true,true,false"},
  });
  Errors({
      {"KVL.UIFormLuaLogic.GameObjectIsNull(true)",
       "invalid arguments to method: KVL.UIFormLuaLogic.GameObjectIsNull"},
      {"KVL.UIFormLuaLogic.GameObjectIsNull(mesh, mesh)",
       "invalid arguments to method: KVL.UIFormLuaLogic.GameObjectIsNull"},
  });
}

// The script holds a view of the C++ map, not a copy. Assigning the map to itself must keep its
// contents: one entry before, one added through t, so Count is 2 and C++ finds "gems" too.
TEST_F(GameObjectIsNullTest, PayItemTableCanBeAssignedBack) {
  SDKProxy::payitemidtoid = {{"gold", "1"}};
  Results(
      {{"local t = SDKProxy.payitemidtoid SDKProxy.payitemidtoid = t "
        "t:set_Item('gems', '2') return SDKProxy.payitemidtoid.Count",
        "2"}});
  EXPECT_EQ(SDKProxy::payitemidtoid.at("gems"), "2");
  // The map is static and outlives the fixture, so entries left here would show up in later tests.
  SDKProxy::payitemidtoid.clear();
}

}  // namespace
