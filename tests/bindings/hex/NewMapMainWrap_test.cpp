// Scripts driving the live hex map: its class-wide instance, tweens, the view and wrong types.
#include <memory>

#include "bindings/hex/HexBindTypes.h"
#include "host/lua/Arg.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "maps/hex/NewMapMain.h"
#include "tests/support/BoundLua.h"

namespace {

using WorldMap::NewMapMain;

// Scripts reach the map component through its class-wide pointer, as the fixture never publishes
// it as a global. The fixture prepares the component on an inactive object and then activates it,
// which sets that pointer and builds the view the tests use. Scripts then change variables, start
// tweens and move the view, and the C++ side is read to confirm the result. The remaining tests
// cover cell and grid records and the errors for wrong arguments.
class NewMapMainWrapTest : public kvltest::BoundLua<> {
 protected:
  NewMapMainWrapTest() {
    engine.MakeCurrent();
    root = host::GameObject::Create("NewMapMain");
    // Kept inactive so the component does not wake until its point template and scene size are in
    // place.
    root->SetActive(false);
    auto tpl = host::GameObject::Create("point");
    tpl->GetTransform()->SetParent(root->GetTransform(), false);
    main = root->AddComponent<NewMapMain>();
    main->point = tpl;
    main->HexSceneSign = 2;
    // Activation wakes the component with the values set above; doing this earlier would wake it
    // without them.
    root->SetActive(true);
    // A transform apart from the map's own, used as the parent for cells and views made by scripts
    // and as an argument of the wrong type.
    other = host::GameObject::Create("other");
    host::lua::Push(L(), other->GetTransform());
    lua_setglobal(L(), "otherRoot");
  }
  // Clears the class-wide pointer so the next test does not start with this one's component.
  ~NewMapMainWrapTest() override { NewMapMain::mNewMapMain.reset(); }

  host::LogCapture log{true};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> root, other;
  std::shared_ptr<NewMapMain> main;
};

TEST_F(NewMapMainWrapTest, TheLiveComponentAndItsVariables) {
  // The row that clears the pointer comes last, because the rows before it need the live
  // component.
  Results({
      {"local m = WorldMap.NewMapMain.mNewMapMain return m ~= nil, m.HexSceneSign", "true,2"},
      {"local m = WorldMap.NewMapMain.mNewMapMain m.width = 512 m.step = 2.5 "
       "return m.width, m.step",
       "512,2.5"},
      {"return WorldMap.NewMapMain.mNewMapMain == WorldMap.NewMapMain.mNewMapMain", "true"},
      {"WorldMap.NewMapMain.mNewMapMain = nil return WorldMap.NewMapMain.mNewMapMain", "nil"},
  });
  EXPECT_EQ(NewMapMain::Live(), nullptr);
}

TEST_F(NewMapMainWrapTest, TweensPickTheirFormByCount) {
  auto* lake = main->WeatherChannel(NewMapMain::kRippleLake);
  ASSERT_NE(lake, nullptr);
  // A start value that neither call passes, so the checks can tell which form ran.
  lake->startValue = 0.25f;
  Run("WorldMap.NewMapMain.mNewMapMain:SetRippleLake_Float(0.5, 2)");
  EXPECT_FLOAT_EQ(lake->startValue, 0.25f);  // from the current value
  // With three numbers the first is the start value, so 0 replaces the 0.25 that the shorter form
  // kept.
  Run("WorldMap.NewMapMain.mNewMapMain:SetRippleLake_Float(0, 0.5, 2)");
  EXPECT_FLOAT_EQ(lake->startValue, 0.0f);
  // One number is too few and four are too many for either form, and the error names the method
  // instead of an argument.
  Errors({
      {"WorldMap.NewMapMain.mNewMapMain:SetRippleLake_Float(0.5)",
       "invalid arguments to method: WorldMap.NewMapMain.SetRippleLake_Float"},
      {"WorldMap.NewMapMain.mNewMapMain:Set_SnowEff_Float(1, 2, 3, 4)",
       "invalid arguments to method: WorldMap.NewMapMain.Set_SnowEff_Float"},
  });
}

TEST_F(NewMapMainWrapTest, ScriptWalksTheViewThroughTheBindings) {
  ASSERT_NE(main->scene, nullptr);
  // The view's cell set follows; its own Center is a copy that scripts cannot move.
  Run("local s = WorldMap.NewMapMain.mNewMapMain.scene s:Goto(WorldMap.CubeCoord.New(3, -1))");
  EXPECT_EQ(main->scene->cells.Center, WorldMap::CubeCoord(3, -1));
  // LookAt takes a point, so the coordinate is converted first; the point of cell (-2, 1) must
  // lead back to that same cell.
  Run("local s = WorldMap.NewMapMain.mNewMapMain.scene "
      "s:LookAt(WorldMap.CubeCoord.New(-2, 1):ToPoint())");
  EXPECT_EQ(main->scene->cells.Center, WorldMap::CubeCoord(-2, 1));
  Results(
      {{"local s = WorldMap.NewMapMain.mNewMapMain.scene local k = s.Center k.q = 5 "
        "return k.q, s.Center.q",
        "5,0"}});
  // Still (0, 0) after two moves, because moving the view changes the cell set's centre and not
  // this field.
  EXPECT_EQ(main->scene->Center, WorldMap::CubeCoord(0, 0));
}

TEST_F(NewMapMainWrapTest, HexCellsAndGridRecords) {
  // Changing q on a coordinate read from a record alters the script's copy, so the record still
  // prints 1,2. SetCoord is what moves a cell, here from (1, 1) to (2, 1).
  Results({
      {"local g = WorldMap.HexCell.GridInfo.New() return g.grid, g.coord:ToString()", "nil,0,0"},
      {"local g = WorldMap.HexCell.GridInfo.New(nil, WorldMap.CubeCoord.New(1, 2)) "
       "local c = g.coord c.q = 7 return g.coord:ToString()",
       "1,2"},
      {"local h = WorldMap.HexCell.New(otherRoot, WorldMap.CubeCoord.New(1, 1), 1) "
       "h:SetCoord(WorldMap.CubeCoord.New(2, 1), 1) return h.Center:ToString()",
       "2,1"},
      {"local s = WorldMap.HexScene.New(otherRoot, 1) return s.Center:ToString()", "0,0"},
  });
  // Constructors are chosen by the count and types of their arguments: a transform is not a grid
  // record's argument, a view needs its size, and a cell needs a coordinate and a size.
  Errors({
      {"WorldMap.HexCell.GridInfo.New(otherRoot)",
       "invalid arguments to ctor method: WorldMap.HexCell.GridInfo.New"},
      {"WorldMap.HexScene.New(otherRoot)",
       "invalid arguments to ctor method: WorldMap.HexScene.New"},
      {"WorldMap.HexCell.New(otherRoot, 1)",
       "invalid arguments to ctor method: WorldMap.HexCell.New"},
  });
}

TEST_F(NewMapMainWrapTest, WrongArgumentTypesNameTheMember) {
  struct Case {
    const char* code;
    const char* member;
  };
  // The cases cover a component method, a view method, a variable write and a coordinate method.
  // The first three need the live component, or the script would fail on nil before reaching the
  // binding.
  for (const Case& c : {
           Case{"WorldMap.NewMapMain.mNewMapMain:SetKeyword(1, {})",
                "WorldMap.NewMapMain.SetKeyword"},
           Case{"WorldMap.NewMapMain.mNewMapMain.scene:Goto(5)", "WorldMap.HexScene.Goto"},
           Case{"WorldMap.NewMapMain.mNewMapMain.width = 'wide'", "WorldMap.NewMapMain.width"},
           Case{"WorldMap.CubeCoord.New():Distance(otherRoot)", "WorldMap.CubeCoord.Distance"},
       }) {
    // Run once and kept, so the failure text shows the same message that was searched.
    std::string e = Error(c.code);
    EXPECT_NE(e.find(c.member), std::string::npos) << c.code << " -> " << e;
  }
}

}  // namespace
