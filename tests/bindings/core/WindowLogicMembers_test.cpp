// Window-logic and SDK members from scripts: GameObjectIsNull finds a form for each kind of
// engine object the windows test, and the writable frame, window name and pay-item table.
#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/render/Renderer.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "maps/WorldMapMainScene.h"
#include "script/UIFormLuaLogic.h"
#include "tests/support/BoundLua.h"

namespace {

// Hands engine objects and a window logic to Lua as globals, lets scripts test, read and assign
// them, and checks the C++ side afterwards. Tables and lists reach the scripts as references to
// the C++ containers, so a change on one side is seen on the other. The SDKProxy members belong to
// the whole process, so the tests that fill them empty them again.
class WindowLogicMembersTest : public kvltest::BoundLua<> {
 protected:
  // T is deduced from the pointer, so the value is pushed through the Arg of its own static type,
  // such as host::Image.
  template <class T>
  void Set(const char* name, const std::shared_ptr<T>& value) {
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), value);
    lua_setglobal(L(), name);
  }
};

TEST_F(WindowLogicMembersTest, GameObjectIsNullTestsEveryListedKind) {
  auto go = host::GameObject::Create("w");
  Set("go", go);
  Set("image", go->AddComponent<host::Image>());
  Set("tran", go->GetTransform());
  Set("scene", go->AddComponent<WorldMapMainScene>());
  // The label gets an object of its own, so it outlives the destruction of go below and serves as
  // the counter-example there.
  Set("label", host::GameObject::Create("t")->AddComponent<host::Text>());
  Set("sprite", go->AddComponent<host::SpriteRenderer>());
  Set("mesh", go->AddComponent<host::TextMesh>());
  Results({
      {"local f = KVL.UIFormLuaLogic.GameObjectIsNull "
       "return f(go), f(image), f(tran), f(scene), f(label), f(sprite), f(mesh)",
       "false,false,false,false,false,false,false"},
  });
  host::Object::DestroyImmediate(go);
  // The test's own reference goes too, so the answers below rest on the handles Lua still holds.
  // Those are not nil in Lua, yet the destroyed objects behind them count as null.
  go.reset();
  Results({
      {"local f = KVL.UIFormLuaLogic.GameObjectIsNull "
       "return f(image), f(scene), f(mesh), f(label)",
       "true,true,true,false"},
  });
  // A boolean is not among the listed kinds, and a second argument is refused even when both are
  // fitting objects.
  Errors({
      {"KVL.UIFormLuaLogic.GameObjectIsNull(true)",
       "invalid arguments to method: KVL.UIFormLuaLogic.GameObjectIsNull"},
      {"KVL.UIFormLuaLogic.GameObjectIsNull(mesh, mesh)",
       "invalid arguments to method: KVL.UIFormLuaLogic.GameObjectIsNull"},
  });
}

TEST_F(WindowLogicMembersTest, PayItemTableCanBeAssignedBack) {
  SDKProxy::payitemidtoid = {{"gold", "1"}};
  // Assigning the table to itself must neither empty it nor cut its link: the entry added through
  // t afterwards brings the count from 1 to 2.
  Results(
      {{"local t = SDKProxy.payitemidtoid SDKProxy.payitemidtoid = t "
        "t:set_Item('gems', '2') return SDKProxy.payitemidtoid.Count",
        "2"}});
  EXPECT_EQ(SDKProxy::payitemidtoid.at("gems"), "2");
  SDKProxy::payitemidtoid.clear();
}

TEST_F(WindowLogicMembersTest, FrameAndNameAreWrittenFromScripts) {
  auto go = host::GameObject::Create("Wnd");
  auto logic = go->AddComponent<KVL::UIFormLuaLogic>();
  Set("logic", logic);
  // The frame comes back as the very object that was assigned, and nil clears it.
  Results({
      {"local f = RFrame.New() logic.rframe = f return rawequal(logic.rframe, f)", "true"},
      {"logic.Name = 'Other' return logic.Name", "Other"},
      {"logic.rframe = nil return logic.rframe", "nil"},
  });
  EXPECT_EQ(go->GetName(), "Other") << "a component's name is its object's";
  host::Object::DestroyImmediate(go);
}

TEST_F(WindowLogicMembersTest, LoginKindListIsTheBridgesOwn) {
  SDKProxy& sdk = SDKProxy::Instance();
  sdk.qxloginlist.reset();
  // An unset list pointer reads as nil, not as an empty list.
  Results({{"return SDKProxy.Instance.qxloginlist", "nil"}});
  sdk.qxloginlist = std::make_shared<std::vector<int>>(std::vector<int>{1, 3});
  // The script works on the vector the pointer holds, so Add(7) turns {1, 3} into {1, 3, 7} for
  // C++ as well.
  Results({
      {"local l = SDKProxy.Instance.qxloginlist l:Add(7) return l.Count", "3"},
  });
  EXPECT_EQ(*sdk.qxloginlist, (std::vector<int>{1, 3, 7}));
  // The assignment shares the list: 5 is added through l after it and is still counted, which
  // gives 2.
  Results({
      {"local l = HostStd.Collections.Generic.List_int32.New() l:Add(4) "
       "SDKProxy.Instance.qxloginlist = l l:Add(5) return SDKProxy.Instance.qxloginlist.Count",
       "2"},
      {"SDKProxy.Instance.qxloginlist = nil return SDKProxy.Instance.qxloginlist", "nil"},
  });
  EXPECT_FALSE(sdk.qxloginlist);
}

}  // namespace
