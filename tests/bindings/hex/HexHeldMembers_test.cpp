// The hex map's members that scripts hold without reading into them: the view they may replace,
// the tree records and the renderers' culling hierarchies, each handed back to a member of its
// own type.
#include <memory>

#include "bindings/hex/HexBindTypes.h"
#include "bindings/hex/HexOpaqueTypes.h"
#include "host/lua/Arg.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "maps/hex/NewMapMain.h"
#include "maps/hex/WidgetRender.h"
#include "tests/support/BoundLua.h"

namespace {

using WorldMap::NewMapMain;

// Scripts assign these members from one component to another, and each test then reads the C++
// side to see what arrived. The fixture puts two map components and both renderers on one inactive
// object and publishes them as Lua globals. The view travels as a shared handle, so both holders
// see its moves, while tree records and culling hierarchies arrive as copies. Tests end with
// refused values, followed by a check that the member still holds what it had.
class HexHeldMembersTest : public kvltest::BoundLua<> {
 protected:
  HexHeldMembersTest() {
    engine.MakeCurrent();
    holder = host::GameObject::Create("hex");
    holder->SetActive(false);  // no wake, no start, no worker
    main = holder->AddComponent<NewMapMain>();
    // Two components of one type give a script a second holder to assign to, so sharing and
    // copying can be told apart.
    second = holder->AddComponent<NewMapMain>();
    render = holder->AddComponent<WorldMap::WidgetRender>();
    lakes = holder->AddComponent<WorldMap::WidgetRender1>();
    Set("main", main);
    Set("second", second);
    Set("render", render);
    Set("lakes", lakes);
    Set("root", holder->GetTransform());
    NewMapMain::mNewMapMain = main;  // the view's moves read the live component
  }
  // The instance pointer is class-wide and would outlast this fixture, so it is cleared before the
  // next test builds its own.
  ~HexHeldMembersTest() override { NewMapMain::mNewMapMain.reset(); }
  template <class T>
  void Set(const char* name, const std::shared_ptr<T>& value) {
    host::lua::Push(L(), value);
    lua_setglobal(L(), name);
  }
  // Matches part of the message, so a row may give only the type names that matter. A failing row
  // runs its code a second time to print the message, so rows have to be repeatable.
  void ErrorsName(const std::vector<Row>& rows) {
    for (const Row& r : rows)
      EXPECT_NE(Error(r.code).find(r.expect), std::string::npos) << r.code << ": " << Error(r.code);
  }

  host::LogCapture log{true};
  // Declared before the objects, so it is destroyed after them.
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> holder;
  std::shared_ptr<NewMapMain> main, second;
  std::shared_ptr<WorldMap::WidgetRender> render;
  std::shared_ptr<WorldMap::WidgetRender1> lakes;
};

TEST_F(HexHeldMembersTest, ScriptsReplaceTheViewWithOneOfTheirOwn) {
  // rawequal shows that reading the member gives back the very Lua object that was assigned, not a
  // new wrapper around the same view.
  Results({
      {"return main.scene", "nil"},
      {"local s = WorldMap.HexScene.New(root, 2) main.scene = s "
       "return rawequal(main.scene, s), main.scene.Center:ToString()",
       "true,0,0"},
      // One view can serve two components; a move through one is the other's too.
      {"second.scene = main.scene second.scene:Goto(WorldMap.CubeCoord.New(2, -1)) "
       "return rawequal(second.scene, main.scene)",
       "true"},
  });
  ASSERT_TRUE(main->scene);
  EXPECT_EQ(main->scene, second->scene);
  // The script moved the view through second, and the move to (2, -1) shows through main because
  // both point at one view.
  EXPECT_EQ(main->scene->cells.Center, WorldMap::CubeCoord(2, -1));
  // Assigning nil drops only this component's link to the shared view.
  Run("second.scene = nil");
  EXPECT_FALSE(second->scene);
  EXPECT_TRUE(main->scene) << "the script's copy of the handle keeps the first one's view";
  // The refused values are another bound class, a coordinate and a plain number, each checked by
  // the type the setter expected.
  ErrorsName({
      {"main.scene = root", "WorldMap.HexScene expected, got HostEngine.Transform"},
      {"main.scene = WorldMap.CubeCoord.New(1, 1)", "WorldMap.HexScene expected"},
      {"main.scene = 3", "WorldMap.HexScene expected, got number"},
  });
  EXPECT_TRUE(main->scene) << "a refused value leaves the view as it was";
}

TEST_F(HexHeldMembersTest, TreeRecordsAreHeldAndHandedBack) {
  auto tree = host::GameObject::Create("tree");
  // The map key repeats the record's first field, 7.
  main->treeobjlist[7] = NewMapMain::TreeDate{7, 2, WorldMap::CubeCoord(1, -1), {3, 0, 4}, tree};
  // The last row also assigns main's records to main itself, which must not empty the map while
  // copying from it.
  Results({
      {"local t = main.treeobjlist return t ~= nil, rawequal(t, main.treeobjlist)", "true,true"},
      {"second.treeobjlist = main.treeobjlist main.treeobjlist = main.treeobjlist return 1", "1"},
  });
  ASSERT_EQ(second->treeobjlist.count(7), 1u);
  // The map is copied but the tree object is not: both records point to the same one.
  EXPECT_EQ(second->treeobjlist.at(7).obj, tree);
  EXPECT_EQ(second->treeobjlist.at(7).sCubeCoord, WorldMap::CubeCoord(1, -1));
  EXPECT_EQ(main->treeobjlist.size(), 1u) << "assigning its own records back changes nothing";
  // Erasing key 7 from main leaves second with its one record, which a shared map would have lost.
  main->treeobjlist.erase(7);
  EXPECT_EQ(second->treeobjlist.size(), 1u) << "handed back as a copy";

  // A handle held from before reads the records the component holds at the time of use.
  Run("held = main.treeobjlist");
  // The handle was taken while main's map was empty. Assigning it now gives second key 9 and
  // removes key 7, so the handle reads late and assignment replaces rather than merges.
  main->treeobjlist[9] = NewMapMain::TreeDate{9, 1, {}, {}, tree};
  Run("second.treeobjlist = held");
  EXPECT_EQ(second->treeobjlist.count(9), 1u);
  EXPECT_EQ(second->treeobjlist.count(7), 0u);
  // Nil stands for an empty map here, since the member is a value and cannot be null.
  Run("second.treeobjlist = nil");
  EXPECT_TRUE(second->treeobjlist.empty());
  // Even an empty Lua table is refused: only a handle of the map's own type will do, and a culling
  // hierarchy's handle is not one.
  ErrorsName({
      {"main.treeobjlist = {}",
       "HostStd.Collections.Generic.Map_int32_WorldMap_NewMapMain_TreeDate expected, got table"},
      {"main.treeobjlist = render.BVHTree",
       "HostStd.Collections.Generic.Map_int32_WorldMap_NewMapMain_TreeDate expected"},
  });
  EXPECT_EQ(main->treeobjlist.size(), 1u);
}

TEST_F(HexHeldMembersTest, CullingHierarchiesMoveBetweenRenderersAsCopies) {
  std::vector<WorldMapBind::WidgetTree::Entry> entries;
  for (int i = 0; i < 3; ++i) {
    auto e = std::make_shared<WorldMap::WidgetEntry>(0, host::Vector3(i * 10.f, 0, 0));
    // Entries sit at x = 0, 10 and 20, far enough apart for a small box to touch just one.
    entries.emplace_back(host::Bounds(e->pos, host::Vector3(1, 0, 1)), e);
  }
  WorldMapBind::WidgetTree tree;
  ASSERT_TRUE(tree.Make(entries));
  // Handing over a built hierarchy is enough to make the renderer ready, though its object never
  // became active.
  render->SetHierarchy(tree);
  EXPECT_TRUE(render->Ready());
  Results({
      {"local t = render.BVHTree return t ~= nil, rawequal(t, render.BVHTree), "
       "rawequal(t, lakes.BVHTree)",
       "true,true,false"},
  });
  Run("lakes.BVHTree = render.BVHTree");
  EXPECT_EQ(lakes->Hierarchy().Entries().size(), 3u);
  EXPECT_TRUE(lakes->Ready()) << "a hierarchy handed in is ready for the next refresh";
  // The lakes' copy culls like the original.
  lakes->cam_bounds = host::Bounds(host::Vector3(), host::Vector3(15, 1, 15));
  std::vector<WorldMap::WidgetRenderBase::Entry> seen;
  // The box around x = 20 reaches no further than 19 to 21, so only the third entry can match.
  lakes->Hierarchy().Cull(host::Bounds(host::Vector3(20, 0, 0), host::Vector3(1, 1, 1)), seen);
  ASSERT_EQ(seen.size(), 1u);
  // Comparing pointers shows that the copied hierarchy still refers to the original entry objects.
  EXPECT_EQ(seen[0], entries[2].obj);

  // Nil empties this renderer's hierarchy, and the lakes keep their three entries because theirs
  // is a copy.
  Run("render.BVHTree = nil");
  EXPECT_TRUE(render->Hierarchy().Empty());
  EXPECT_EQ(lakes->Hierarchy().Entries().size(), 3u);
  ErrorsName({
      {"lakes.BVHTree = main.treeobjlist", "BVH_WorldMap_WidgetEntry expected"},
      {"lakes.BVHTree = render", "BVH_WorldMap_WidgetEntry expected, got WorldMap.WidgetRender"},
  });
  EXPECT_EQ(lakes->Hierarchy().Entries().size(), 3u);
}

}  // namespace
