// Scripts reading and writing the widget renderers' own variables.
#include <memory>

#include "bindings/engine/EngineWraps.h"
#include "bindings/hex/HexBindTypes.h"
#include "host/content/Assets.h"
#include "host/content/TemplateLoader.h"
#include "host/lua/Arg.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Instantiate.h"
#include "host/system/LogCapture.h"
#include "maps/hex/NewMapMain.h"
#include "maps/hex/WidgetRender.h"
#include "tests/support/BoundLua.h"

namespace {

// Scripts and templates set the renderers' variables, and the tests compare what Lua reads with
// what the C++ members hold. The fixture keeps its objects inactive and publishes both renderers
// and a map component as globals. Bounds come back as copies, while the sprite, tree type and
// material lists are live, so a script's change to them lands in the renderer. The last test loads
// its own object tree from a template and follows the links inside the copy made from it.
class WidgetRenderWrapTest : public kvltest::BoundLua<> {
 protected:
  WidgetRenderWrapTest() {
    engine.MakeCurrent();
    holder = host::GameObject::Create("widgets");
    holder->SetActive(false);  // variables only: no start, no worker
    render = holder->AddComponent<WorldMap::WidgetRender>();
    lakes = holder->AddComponent<WorldMap::WidgetRender1>();
    mainObj = host::GameObject::Create("NewMapMain");
    // The map component never wakes, so the class-wide pointer stays nil and cannot be mistaken
    // for a renderer's own link.
    mainObj->SetActive(false);
    main = mainObj->AddComponent<WorldMap::NewMapMain>();
    host::lua::Push(L(), render);
    lua_setglobal(L(), "render");
    host::lua::Push(L(), lakes);
    lua_setglobal(L(), "lakes");
    host::lua::Push(L(), main);
    lua_setglobal(L(), "main");
  }

  host::LogCapture log{true};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> holder, mainObj;
  std::shared_ptr<WorldMap::WidgetRender> render;
  std::shared_ptr<WorldMap::WidgetRender1> lakes;
  std::shared_ptr<WorldMap::NewMapMain> main;
};

TEST_F(WidgetRenderWrapTest, VariablesAreTheRenderersOwn) {
  // The last row shows that two components on the same object are still different values to a
  // script.
  Results({
      {"render.MinDepth = 3 render.MaxDepth = 7 render.load_asset_async_Name = 'hills' "
       "return render.MinDepth, render.MaxDepth, render.load_asset_async_Name",
       "3,7,hills"},
      // The renderer's link is an instance variable, not the component's class-wide one.
      {"lakes.mNewMapMain = main return lakes.mNewMapMain == main, WorldMap.NewMapMain.mNewMapMain",
       "true,nil"},
      {"return render == render, render == lakes", "true,false"},
  });
  EXPECT_EQ(render->MinDepth, 3);
  EXPECT_EQ(render->load_asset_async_Name, "hills");
  // The link is weak, so it has to be locked before comparing, and the renderer does not keep the
  // map component alive.
  EXPECT_EQ(lakes->mNewMapMain.lock(), main);
  // Only the lakes' link was assigned; the other renderer's must stay empty.
  EXPECT_EQ(render->mNewMapMain.lock(), nullptr);
}

TEST_F(WidgetRenderWrapTest, BoundsReadAsACopy) {
  // Three different extents, so a y of 2 can only come from the right component.
  render->cam_bounds.extents = host::Vector3(1, 2, 3);
  // The script overwrites the extents of its own copy with the centre, then reads the renderer
  // again and still finds y = 2.
  Results({{"local b = render.cam_bounds b.extents = b.center return render.cam_bounds.extents.y",
            "2"}});
  EXPECT_FLOAT_EQ(render->cam_bounds.extents.y, 2.f);
  // The renderer itself counts as argument 1 in a method call, so the string is argument 2.
  Errors({{"render:DoUpdate('x', 1)",
           "bad argument #2 to 'WorldMap.WidgetRender.DoUpdate' (number expected, got string)"}});
}

TEST_F(WidgetRenderWrapTest, MountainSpritesAndTreeTypesAreTheLiveLists) {
  auto peak = std::make_shared<host::Sprite>("peak", nullptr);
  // Pushed as the base type because the list's elements are declared as HostEngine.Object.
  host::lua::Push(L(), std::static_pointer_cast<host::Object>(peak));
  lua_setglobal(L(), "peak");
  // Starts with one element, so the script can both replace an existing entry and append a new
  // one.
  render->TreeTypelist = {host::Vector3(3, 1, 9)};
  // Scripts count from 1. Two adds and RemoveAt(2) leave one peak, at index 1. The tree list grows
  // from one to two, then t[1] replaces the original (3, 1, 9), giving (5, 6, 7) and (4, 2, 0).
  Results({
      {"local list = render.ShowMountainList list:Add(peak) list:Add(peak) list:RemoveAt(2) "
       "return list.Count, render.ShowMountainList.Count, render.ShowMountainList[1] == peak",
       "1,1,true"},
      {"local t = render.TreeTypelist t:Add(vec3.New(4, 2, 0)) t[1] = vec3.New(5, 6, 7) "
       "return t.Count, render.TreeTypelist[1].x, render.TreeTypelist[2].y",
       "2,5,2"},
  });
  ASSERT_EQ(render->ShowMountainList.size(), 1u);
  // Index 0 here is the element that the script read as index 1.
  EXPECT_EQ(render->ShowMountainList[0], peak);
  EXPECT_EQ(render->TreeTypelist,
            (std::vector<host::Vector3>{host::Vector3(5, 6, 7), host::Vector3(4, 2, 0)}));
  // A wrong element leaves the list as it was.
  Errors({{"render.TreeTypelist:Add('tree')",
           "bad argument #2 to 'HostStd.Collections.Generic.List_vec3.Add' (vec3 expected, got "
           "string)"},
          {"render.ShowMountainList[1] = 5",
           "bad argument #3 to 'HostStd.Collections.Generic.List_HostEngine_Object.Item' "
           "(HostEngine.Object expected, got number)"}});
  // The refused Add appended nothing, so the list still has its two vectors.
  EXPECT_EQ(render->TreeTypelist.size(), 2u);
  // The refused write to index 1 did not clear the slot either.
  EXPECT_EQ(render->ShowMountainList[0], peak);
}

TEST_F(WidgetRenderWrapTest, MaterialsAreTheRenderersOwnArray) {
  auto rock = std::make_shared<host::Material>("rock");
  auto snow = std::make_shared<host::Material>("snow");
  // The null second slot still counts towards the length and gives the script a place to write.
  render->materials = {rock, nullptr};
  host::lua::Push(L(), snow);
  lua_setglobal(L(), "snow");
  // Writing a[2] reaches the renderer's array directly, as reading the member again finds snow in
  // that slot.
  Results({
      {"local a = render.materials a[2] = snow "
       "return #a, render.materials[1].name, render.materials[2] == snow",
       "2,rock,true"},
  });
  ASSERT_EQ(render->materials.size(), 2u);
  EXPECT_EQ(render->materials[1], snow);
  // Nil empties the array, but the member still reads as an array of length 0 and not as nil.
  Results({{"render.materials = nil return #render.materials", "0"}});
  EXPECT_TRUE(render->materials.empty());
  // In a variable write the object is argument 1 and the value argument 2, which is why the
  // message says 2.
  Errors({{"render.materials = 5",
           "bad argument #2 to 'WorldMap.WidgetRender.materials' (HostEngine.Material[] expected, "
           "got number)"}});
}

// Inactive, so neither renderer starts a load: only what the template set is under test.
constexpr const char* kWidgets = R"({"name": "Hex", "active": false, "children": [
  {"name": "Root", "components": [{"type": "WorldMap.NewMapMain"}]},
  {"name": "Rig", "children": [{"name": "Cam"}]},
  {"name": "Widgets", "components": [
      {"type": "WorldMap.WidgetRender", "fields": {"load_asset_async_Name": "Hills.txt",
          "mNewMapMain": {"ref": "Hex/Root"}, "cam": {"ref": "Hex/Rig/Cam"},
          "Cloneobj": {"ref": "Hex/Widgets/Mountain"}}},
      {"type": "WorldMap.WidgetRender1", "fields": {"load_asset_async_Name": "Lakes.txt",
          "mNewMapMain": {"ref": "Hex/Root"}, "cam": {"ref": "Hex/Rig/Cam"},
          "Cloneobj": {"ref": "Hex/Widgets/Lake"}}}],
   "children": [{"name": "Mountain"}, {"name": "Lake"}]}
]})";

TEST_F(WidgetRenderWrapTest, TheMapTemplateSetsBothRenderersLinks) {
  std::string error;
  // The loader returns a general object, so the cast fails for anything but a game object. The
  // assertion below then prints the loader's error.
  auto tmpl =
      std::dynamic_pointer_cast<host::GameObject>(host::LoadTemplateObject(kWidgets, "hex", error));
  ASSERT_TRUE(tmpl) << error;
  // Scripts work on an instance, which leaves the template untouched for the comparison of links.
  auto hex = host::Instantiate(tmpl);
  host::lua::Push(L(), hex->GetTransform());
  lua_setglobal(L(), "hex");
  // Each renderer has its own asset name and clone object but shares the camera and the map
  // component, so links mixed up between the two would show.
  Results({
      {"local w = hex:Find('Widgets').gameObject "
       "local m, l = w:GetComponent('WorldMap.WidgetRender'), "
       "w:GetComponent('WorldMap.WidgetRender1') "
       "local root = hex:Find('Root').gameObject:GetComponent('WorldMap.NewMapMain') "
       "return m.load_asset_async_Name, l.load_asset_async_Name, m.mNewMapMain == root, "
       "l.mNewMapMain == root, m.cam.name, l.cam.name, m.Cloneobj.name, l.Cloneobj.name",
       "Hills.txt,Lakes.txt,true,true,Cam,Cam,Mountain,Lake"},
  });
  // The copy's links point into the copy, not at the template.
  auto widgets = hex->GetTransform()->Find("Widgets")->GetGameObject();
  auto lakes = widgets->GetComponent<WorldMap::WidgetRender1>();
  ASSERT_TRUE(lakes);
  // Names alone could not tell the copy's Lake from the template's, so this compares the objects
  // themselves.
  EXPECT_EQ(hex->GetTransform()->Find("Widgets/Lake")->GetGameObject(), lakes->Cloneobj);
  EXPECT_EQ(
      hex->GetTransform()->Find("Root")->GetGameObject()->GetComponent<WorldMap::NewMapMain>(),
      lakes->mNewMapMain.lock());
  // Both trees are destroyed here, the copy first, so neither is left for the engine to tear down
  // later.
  host::Object::DestroyImmediate(hex);
  host::Object::DestroyImmediate(tmpl);
}

}  // namespace
