// The world map's windows, resource manager, sprite cache, point markers and county colours as
// scripts reach them.
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "tests/support/BoundLua.h"

namespace {

// Tests put a component on a game object, hand it to Lua as a global, run script text against it
// and then check the result from both sides. Put does the hand-over for components, while other
// values are pushed and named by hand. Globals and component state last for the whole test, so a
// later script line sees what an earlier one changed.
class WorldMapWindowWrapsTest : public kvltest::BoundLua<> {
 protected:
  // Without an object, one is created under the global's own name. The component is added, pushed
  // and set as the global, so the returned pointer and the script's value are the same component,
  // and a test can write on one side and read on the other.
  template <class T>
  std::shared_ptr<T> Put(const char* global, std::shared_ptr<host::GameObject> go = nullptr) {
    if (!go) go = host::GameObject::Create(global);
    auto c = go->AddComponent<T>();
    m_keep.push_back(go);
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), c);
    lua_setglobal(L(), global);
    return c;
  }
  // Keeps the objects alive for the length of the test: the one Put creates is a local there, and
  // its caller gets back just the component.
  std::vector<std::shared_ptr<host::GameObject>> m_keep;
};

TEST_F(WorldMapWindowWrapsTest, SetAxesPicksItsFormByTheArgumentType) {
  auto root = host::GameObject::Create("Wnd");
  auto big = host::GameObject::Create("BigMap");
  auto axes = host::GameObject::Create("axes");
  big->GetTransform()->SetParent(root->GetTransform());
  axes->GetTransform()->SetParent(big->GetTransform());
  axes->AddComponent<host::Text>();
  auto wnd = Put<UIMainWorldMapWnd>("wnd", root);
  // The label is built from x and z without their fractions, and z loses its minus sign: 12.7 and
  // -40.2 give 12,40.
  Run("wnd:SetAxes(vec3.New(12.7, 0, -40.2))");
  EXPECT_EQ(wnd->AxesText(), "<b>12,40</b>");
  Run("wnd:SetAxes('here')");
  EXPECT_EQ(wnd->AxesText(), "here");
  // nil is accepted rather than refused, and it empties the label that the previous call set to
  // 'here'.
  Run("wnd:SetAxes(nil)");
  EXPECT_EQ(wnd->AxesText(), "");
  Errors({
      {"wnd:SetAxes(true)", "invalid arguments to method: UIMainWorldMapWnd.SetAxes"},
      {"wnd:SetAxes('a', 'b')", "invalid arguments to method: UIMainWorldMapWnd.SetAxes"},
  });
}

TEST_F(WorldMapWindowWrapsTest, ScriptsWireTheWindowsButtonsAndGoHomeSlider) {
  auto wnd = Put<UIMainWorldMapWnd>("wnd");
  auto btnGo = host::GameObject::Create("Home");
  m_keep.push_back(btnGo);
  auto button = btnGo->AddComponent<host::Button>();
  host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), btnGo);
  lua_setglobal(L(), "btn");
  Run(R"(
    clicks = 0
    wnd:AddClick(btn, function(go) clicks = clicks + 1 end)
    wnd.ConscriptionSliderSign = true
    wnd.ConscriptionSliderSpeed = 2.5
    wnd.Multiple = 0.25
    wnd:SetPos(btn, 1, 2, 3)
  )");
  // The click comes from C++, so this shows that the button holds the Lua closure and can call it
  // after the script that passed it has ended.
  button->onClick.Invoke();
  EXPECT_EQ(Eval("return clicks"), "1");
  EXPECT_TRUE(wnd->ConscriptionSliderSign);
  EXPECT_FLOAT_EQ(wnd->ConscriptionSliderSpeed, 2.5f);
  EXPECT_FLOAT_EQ(wnd->Multiple, 0.25f);
  // Several return values are compared as one text, joined by commas. The last case starts from
  // the true that the script above stored in ConscriptionSliderSign, so the false shows that the
  // two calls cleared it.
  Results({
      {"return wnd:OnInit(nil), wnd.ConscriptionSlider", "nil,nil"},
      {"return wnd:CloneNPCBack(1, nil)", "nil"},
      {"wnd:StopGoHome() wnd:CloseFlyMove() return wnd.ConscriptionSliderSign", "false"},
  });
  // Counts include the receiver. In wnd:AddClick(btn, 5) the window is argument 1 and btn is 2, so
  // the 5 is reported as #3; wnd:OnClickRanks(1) likewise counts as two arguments.
  Errors({
      {"wnd:AddClick(btn, 5)",
       "bad argument #3 to 'UIMainWorldMapWnd.AddClick' (function expected, got number)"},
      {"wnd:OnClickRanks(1)", "no overload for method takes '2' arguments"},
  });
}

TEST_F(WorldMapWindowWrapsTest, ANilFromTheScriptIsAScriptError) {
  Put<UIQuickPositionWnd>("quick");
  auto icon = host::GameObject::Create("Icon");
  icon->GetTransform()->SetLocalPosition({9000, 0, 0});  // far outside the limits
  m_keep.push_back(icon);
  host::lua::Arg<std::shared_ptr<host::Transform>>::Push(L(), icon->GetTransform());
  lua_setglobal(L(), "icon");
  // The two calls differ in the icon alone. With nil there the call stops at IconBtn; with the
  // far-off icon it gets as far as clamping x and stops at the missing transform instead.
  Errors({
      {"quick:setPos(nil, nil, nil, nil, vec3.New(0, 0, 0), nil)",
       "UIQuickPositionWnd.setPos: IconBtn is nil"},
      // Outside the limits the clamp needs the rectangle.
      {"quick:setPos(nil, icon, nil, nil, vec3.New(0, 0, 0), nil)",
       "UIQuickPositionWnd.SetLocalPositionX: transform is nil"},
  });
  Results({{"return 1", "1"}});  // the state is still usable
}

TEST_F(WorldMapWindowWrapsTest, MoveMapTakesTwoOrThreeValues) {
  auto map = Put<WorldBigMapUI>("map");
  // The map moves against the given values: each axis becomes minus its ratio times the value.
  Run("map:MoveMap(100, 50)");
  EXPECT_FLOAT_EQ(map->pMainVector2.x, -map->GetRatioX() * 100);
  EXPECT_FLOAT_EQ(map->pMainVector2.y, -map->GetRatioY() * 50);
  Run("map:MoveMap(10, 5, true)");
  // A second move replaces the first and does not add to it: the result is minus the ratio times
  // 10, not times 110.
  EXPECT_FLOAT_EQ(map->pMainVector2.x, -map->GetRatioX() * 10);
  // GetRatioX is a variable to scripts although it is a method in C++. It is read here without a
  // call, and comparing a function with 0 would raise an error.
  Results({{"map.Coefficient = 2.5 return map.Coefficient, map.GetRatioX > 0", "2.5,true"}});
  Errors({
      {"map:MoveMap(1)", "invalid arguments to method: WorldBigMapUI.MoveMap"},
      {"map:MoveMap(1, 2, true, 1)", "invalid arguments to method: WorldBigMapUI.MoveMap"},
  });
}

TEST_F(WorldMapWindowWrapsTest, CountyColoursCrossAsAnArray) {
  auto county = Put<CountyColor>("county");
  // The entry set with index 1 is read back at c[2], because Lua arrays count from 1. Assigning a
  // table replaces the whole array, so its length falls from 46 to 1.
  Results({
      {"county:Setcolors(1, 0xFF0000, 0.5) local c = county.colors return #c, c[2].w", "46,0.5"},
      {"county.colors = {vec4.New(1, 2, 3, 4)} return #county.colors", "1"},
  });
  EXPECT_EQ(county->colors.size(), 1u);
  Errors({{"county:Setcolors('x', 1, 1)",
           "bad argument #2 to 'CountyColor.Setcolors' (number expected, got string)"}});
}

TEST_F(WorldMapWindowWrapsTest, MarkersAndCacheVariables) {
  auto point = Put<PointData>("point");
  Put<SceneUseList>("cache");
  // SetData clears the SetFort flag set just before it but leaves id at 7. bol is reached through
  // the class table, not through an instance.
  Results({
      {"point.id = 7 point.SetFort = true point:SetData() return point.id, point.SetFort",
       "7,false"},
      {"SceneUseList.bol = true return SceneUseList.bol, SceneUseList.LoadSpritePic('none')",
       "true,nil"},
  });
  EXPECT_EQ(point->id, 7);
  // bol is static and outlives this test, so it is put back for whatever runs next in the process.
  SceneUseList::bol = false;
}

TEST_F(WorldMapWindowWrapsTest, CacheListsAreTheCachesOwn) {
  auto cache = Put<SceneUseList>("cache");
  // LogList is static. An entry left by earlier code would take the place of 'loaded' at index 1
  // and break the comparison below.
  SceneUseList::LogList.clear();
  Results({
      {"cache.Str_Road:Add('road_1') SceneUseList.LogList:Add('loaded') "
       "SceneUseList.pGroundIndex:set_Item('grass', 3) "
       "return cache.Str_Road.Count, SceneUseList.LogList[1], "
       "SceneUseList.pGroundIndex:get_Item('grass')",
       "1,loaded,3"},
  });
  // The script's Add and set_Item calls must show in the C++ containers themselves; had scripts
  // been given copies, these would still be empty.
  EXPECT_EQ(cache->Str_Road, (std::vector<std::string>{"road_1"}));
  EXPECT_EQ(SceneUseList::LogList, (std::vector<std::string>{"loaded"}));
  EXPECT_EQ(SceneUseList::pGroundIndex["grass"], 3);
  SceneUseList::LogList.clear();
  SceneUseList::pGroundIndex.clear();
}

TEST_F(WorldMapWindowWrapsTest, MemberlessWindowsArriveUnderTheirOwnClass) {
  auto go = host::GameObject::Create("Trend");
  m_keep.push_back(go);
  // Held and pushed as the base Component on purpose: the binding has to find the real class from
  // the object, not from the pointer's static type.
  std::shared_ptr<host::Component> trend = go->AddComponent<UIWorldTrendWnd>();
  host::lua::Arg<std::shared_ptr<host::Component>>::Push(L(), trend);
  lua_setglobal(L(), "trend");
  Results({
      {"return getmetatable(trend) == getmetatable(UIWorldTrendWnd) or "
       "tostring(trend):find('UIWorldTrendWnd') ~= nil",
       "true"},
      {"return trend == trend", "true"},
  });
}

TEST_F(WorldMapWindowWrapsTest, TheManagerTakesAnyUserData) {
  auto man = Put<KVL::WorldMap::WorldMapResManager>("man");
  // The last argument, a plain 3, is passed as user data. With nil for the asset the load counts
  // as failed. Coordinates off the map give nil or 0 and raise no error.
  Results({
      {"man:LoadAssetSuccessCallback('a', nil, 0.5, 3) return man.loadSuccess", "false"},
      {"return man:LoadTiled(99, 99), man:GetRegionID(-1, -1)", "nil,0"},
  });
}

}  // namespace
