// The hex cell set against a real script state: build, recentring and what scripts hear.
#include "maps/hex/HexCell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/lua/ClassBuilder.h"
#include "maps/hex/HexGrid.h"
#include "maps/hex/HexScene.h"
#include "maps/hex/HexScriptTypes.h"
#include "maps/hex/NewMapMain.h"
#include "script/Module_CallToLua.h"
#include "script/ScriptFixture.h"

namespace {

using WorldMap::CubeCoord;
using WorldMap::HexCell;
using WorldMap::NewMapMain;

// The fixture sets up the least a script state needs to hear from the cell set: bare classes for
// the coordinate and grid types, and a UINewMapWnd table that records each report. Wake then
// builds a root whose activation creates the cells, and the root member keeps that hierarchy alive
// until TearDown.
class HexCellTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    BuildBundle({{"Main", "function Main() end"}});
    InitBundleState();
    // The cell types' script classes, bare: enough for the report to reach the script.
    host::lua::Registrar r(lua->GetStata());
    r.BeginModule("");
    r.BeginModule("WorldMap");
    r.Class<CubeCoord>("CubeCoord").End();
    r.BeginModule("HexCell");
    r.Class<HexCell::GridInfo>("GridInfo").End();
    r.EndModule();
    r.EndModule();
    r.EndModule();
    // The recorded text is "grids " plus the length of the list, so a test learns how many cells a
    // report held but not which ones.
    ASSERT_TRUE(
        lua->DoString("UINewMapWnd = { UpdateBigGrids = function(c, g) record('grids', #g) end }"));
    Module_CallToLua::Clear();
  }
  void TearDown() override {
    Module_CallToLua::Clear();
    // The root goes while the script state still exists, because the base TearDown comes last.
    root.reset();
    ScriptFixture::TearDown();
  }

  // A root holding the template directly, woken with the given radius.
  std::shared_ptr<NewMapMain> Wake(int radius) {
    root = host::GameObject::Create("NewMapMain");
    // The root stays inactive until point and HexSceneSign are set, since activating it runs the
    // wake-up that reads them.
    root->SetActive(false);
    auto tpl = host::GameObject::Create("point");
    tpl->GetTransform()->SetParent(root->GetTransform(), false);
    auto main = root->AddComponent<NewMapMain>();
    main->point = tpl;
    main->HexSceneSign = radius;
    root->SetActive(true);
    return main;
  }

  // Counts direct children by name, which leaves out the "point" template that sits under the same
  // root.
  int CountChildren(const std::string& name) const {
    int n = 0;
    auto t = root->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
      if (t->GetChild(i)->GetName() == name) ++n;
    return n;
  }

  std::shared_ptr<host::GameObject> root;
};

TEST_F(HexCellTest, WakeBuildsEveryCellAndReportsThemAll) {
  auto main = Wake(2);
  ASSERT_TRUE(main->scene);
  // A hexagon of radius 2 holds 1 + 6 + 12 = 19 cells.
  EXPECT_EQ(CountChildren("HexGrid"), 19);
  EXPECT_EQ(kvltest::Recorded(), std::vector<std::string>{"grids 19"});
  const auto& grids = main->scene->cells.grids;
  ASSERT_EQ(grids.size(), 19u);
  for (const auto& [c, info] : grids) {
    EXPECT_EQ(info.coord, c);
    EXPECT_EQ(info.grid->GetTransform()->GetLocalPosition(), c.ToPoint());
  }
  EXPECT_EQ(NewMapMain::Live(), main);
}

TEST_F(HexCellTest, RecentringMovesOnlyTheTrailingEdge) {
  auto main = Wake(2);
  HexCell& cells = main->scene->cells;
  std::map<std::string, std::shared_ptr<host::GameObject>> before;
  for (const auto& [c, info] : cells.grids) before[c.ToString()] = info.grid;
  kvltest::Recorded().clear();

  // Going to the present centre moves nothing but still reports, which is the "grids 0" recorded
  // before "grids 5" below.
  main->scene->Goto(CubeCoord(0, 0));
  EXPECT_TRUE(cells.Placed()->empty());

  main->scene->Goto(CubeCoord(1, 0));
  // One step at radius 2 drops the 5 cells of the trailing side and puts them on the leading side.
  EXPECT_EQ(cells.Placed()->size(), 5u);
  EXPECT_EQ(kvltest::Recorded(), (std::vector<std::string>{"grids 0", "grids 5"}));
  int kept = 0;
  for (const auto& [c, info] : cells.grids) {
    EXPECT_LE(c.Distance(CubeCoord(1, 0)), 2);
    EXPECT_EQ(info.grid->GetTransform()->GetLocalPosition(), c.ToPoint());
    // A cell counts as kept when its coordinate still has the very same object, so 19 - 5 = 14
    // must match.
    auto old = before.find(c.ToString());
    if (old != before.end() && old->second == info.grid) ++kept;
  }
  EXPECT_EQ(kept, 14);
  // A moved cell lies within 2 of the new centre but was just outside the old hexagon, so its
  // distance from (0, 0) is 3.
  for (const auto& moved : *cells.Placed()) EXPECT_EQ(moved.coord.Distance(CubeCoord(0, 0)), 3);
}

TEST_F(HexCellTest, FarJumpMovesEverythingInMovementOrder) {
  auto main = Wake(2);
  // The target is more than 4 steps away, so the old and new hexagons share no cell and all 19
  // must move.
  main->scene->Goto(CubeCoord(10, -3));
  HexCell& cells = main->scene->cells;
  std::vector<CubeCoord> order;
  CubeCoord::Movement(CubeCoord(10, -3), &order, 2);
  ASSERT_EQ(cells.Placed()->size(), 19u);
  // Placed lists the moved cells in the order Movement yields their coordinates.
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ((*cells.Placed())[i].coord, order[i]);
  EXPECT_EQ(CountChildren("HexGrid"), 19);
}

TEST_F(HexCellTest, LookAtFindsTheCellWhateverTheHeight) {
  auto main = Wake(1);
  host::Vector3 p = CubeCoord(3, -1).ToPoint();
  // Height must play no part, and the shift of 0.3 in x is small enough to stay inside the same
  // cell.
  p.y = 40;
  p.x += 0.3f;
  main->scene->LookAt(p);
  EXPECT_EQ(main->scene->cells.Center, CubeCoord(3, -1));
  // The scene and its cell set hold separate centres, and LookAt changes the one in the cell set.
  EXPECT_EQ(main->scene->Center, CubeCoord(0, 0));
  auto probe = host::GameObject::Create("probe");
  probe->GetTransform()->SetPosition(CubeCoord(-4, 2).ToPoint());
  main->scene->LookAtByTran(probe->GetTransform());
  EXPECT_EQ(main->scene->cells.Center, CubeCoord(-4, 2));
}

TEST_F(HexCellTest, RadiusChangedByScriptsIsLoggedNotOverrun) {
  auto main = Wake(1);
  // The cells were built for radius 1, which is 7 of them, while radius 3 covers 37 coordinates.
  // Goto has to log the shortage and leave the set at 7.
  main->HexSceneSign = 3;
  log.Clear();
  main->scene->Goto(CubeCoord(1, 0));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "HexCell.SetCoord"));
  EXPECT_EQ(main->scene->cells.grids.size(), 7u);
}

TEST_F(HexCellTest, NoRootMeansNoCellAndALoggedError) {
  // Create depends on the live root, so with the root cleared it logs an error and returns null.
  NewMapMain::mNewMapMain.reset();
  auto parent = host::GameObject::Create("parent");
  EXPECT_EQ(WorldMap::HexGrid::Create(CubeCoord(1, 1), parent->GetTransform()), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "HexGrid.Create"));
}

}  // namespace
