// The input widgets without callbacks as scripts reach them.
#include "bindings/ui/UiScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

// Holds one game object. Add attaches a component to it, publishes that component as a Lua global
// and returns it for checks from C++.
class InputWidgetWrapsTest : public kvltest::BoundLua<> {
 protected:
  InputWidgetWrapsTest() { m_go = host::GameObject::Create("List"); }
  ~InputWidgetWrapsTest() override { host::Object::DestroyImmediate(m_go); }
  template <class T>
  std::shared_ptr<T> Add(const char* name) {
    auto c = m_go->AddComponent<T>();
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), c);
    lua_setglobal(L(), name);
    return c;
  }
  std::shared_ptr<host::GameObject> m_go;
};

TEST_F(InputWidgetWrapsTest, MemberlessAndFieldOnlyClassesKeepIdentity) {
  auto slider = Add<RecruitSettingSlider>("slider");
  // Pushes the same component a second time under another name; the two globals must compare equal
  // in Lua.
  host::lua::Arg<std::shared_ptr<RecruitSettingSlider>>::Push(L(), slider);
  lua_setglobal(L(), "again");
  auto pond = Add<DragItemPond>("pond");
  // The fields are integers: 2.7 is stored as 2, with the fraction dropped and no error raised.
  Results({
      {"return slider == again, tostring(slider) ~= nil", "true,true"},
      {"pond.pos = 4 pond.teamid = 2.7 return pond.pos, pond.teamid", "4,2"},
  });
  EXPECT_EQ(pond->pos, 4);
  EXPECT_EQ(pond->teamid, 2);
}

TEST_F(InputWidgetWrapsTest, CentringScrollViewTakesItsSpeedAndCounts) {
  auto center = Add<ScrollRectCenter>("center");
  Results({{"center.MoveToCenterSpeed = 3.5 return center.MoveToCenterSpeed", "3.5"}});
  EXPECT_FLOAT_EQ(center->MoveToCenterSpeed, 3.5f);
  // The colon passes center itself as the one argument counted, so both methods need at least one
  // more.
  Errors({
      {"center:InitData()", "no overload for method takes '1' arguments"},
      {"center:OnDrag()", "no overload for method takes '1' arguments"},
  });
  // Error returns "(no error)" when a chunk succeeds, so this accepts any message as long as the
  // call is refused.
  EXPECT_NE(Error("center:OnDrag(center)"), "(no error)") << "a pointer event is expected";
}

}  // namespace
