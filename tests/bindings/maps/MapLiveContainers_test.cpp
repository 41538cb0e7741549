// The map scenes' and army's containers as scripts reach them: the C++ maps themselves, so what
// the map code puts in a script reads, and what a script adds the map code sees.
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "maps/hex/UIExploreCardPackageWnd.h"
#include "tests/support/BoundLua.h"

namespace {

// Makes a practice scene and a war scene through their windows from Lua, then compares the scenes'
// C++ maps with what scripts read and write. SetUp puts windows and managers on one object, and
// DoInit publishes each scene in its class-wide pBuildPackage, from which the fixture takes its
// own strong references. Tests change a container on one side and check it on the other. Further
// tests apply the same idea to the card window, an army's path, the class-wide lists and the
// overview map.
class MapLiveContainersTest : public kvltest::BoundLua<> {
 protected:
  void SetUp() override {
    m_go = host::GameObject::Create("Maps");
    m_unit = host::GameObject::Create("unit");
    Set("unit", m_unit);
    Set("practiceWnd", m_go->AddComponent<PracticeMapWnd>());
    Set("practiceMan", m_go->AddComponent<KVL::WorldMap::PracticeMapResManager>());
    Set("warWnd", m_go->AddComponent<WarMapWnd>());
    Set("warMan", m_go->AddComponent<KVL::WorldMap::WarMapResManager>());
    // This has to run before the two lock calls below, because DoInit is what makes the scenes and
    // publishes them.
    Run("practice = practiceWnd:DoInit(practiceMan) war = warWnd:DoInit(warMan)");
    m_practice = PracticeMapScene::pBuildPackage.lock();
    m_war = WarMapScene::pBuildPackage.lock();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both scenes
    // without checking them for null.
    ASSERT_TRUE(m_practice && m_war);
  }
  // The scene pointers are class-wide and outlive the fixture, so they are cleared to let the next
  // test start with no live scene.
  void TearDown() override {
    PracticeMapScene::pBuildPackage.reset();
    WarMapScene::pBuildPackage.reset();
  }
  template <class T>
  void Set(const char* name, const std::shared_ptr<T>& value) {
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), value);
    lua_setglobal(L(), name);
  }
  // Looks for the expected text anywhere in the message instead of comparing it whole. When the
  // text is not found, the chunk runs a second time to print its message.
  void ErrorsName(const std::vector<Row>& rows) {
    for (const Row& r : rows)
      EXPECT_NE(Error(r.code).find(r.expect), std::string::npos) << r.code << ": " << Error(r.code);
  }
  std::shared_ptr<host::GameObject> m_go, m_unit;
  std::shared_ptr<PracticeMapScene> m_practice;
  std::shared_ptr<WarMapScene> m_war;
};

TEST_F(MapLiveContainersTest, WhatTheSceneHoldsAScriptReads) {
  m_practice->BuildNPC(5, m_unit, m_unit, 2);
  m_practice->BuildSynchro(3, {1, 2, 3}, m_unit);
  // The scenes keep different things under the same member name: the practice scene's
  // SynchroListDic holds positions, the war scene's holds objects. That is why the rows read .y
  // from one and compare the other with unit.
  m_war->BuildSynchro(7, m_unit, m_unit);
  Results({
      {"return rawequal(practice.NPCListDic[5], unit), practice.NPCUIListDic.Count", "true,1"},
      {"return practice.SynchroListDic[3].y, rawequal(practice.SynchroUIListDic[3], unit)",
       "2,true"},
      {"return rawequal(war.SynchroListDic[7], unit), war.SynchroUIListDic:ContainsKey(7), "
       "war.NPCListDic.Count, war.PointDataDic.Count",
       "true,true,0,0"},
  });
}

TEST_F(MapLiveContainersTest, WhatAScriptChangesTheSceneHolds) {
  // Entries are added both by method and by index; both must land in the C++ map under the same
  // integer key.
  Run(R"(
    practice.NPCListDic:Add(9, unit)
    practice.SynchroListDic[4] = vec3.New(4, 5, 6)
    war.SynchroListDic[8] = unit
    war.NPCUIListDic[8] = unit
  )");
  EXPECT_EQ(m_practice->NPCListDic.at(9), m_unit);
  EXPECT_EQ(m_practice->SynchroListDic.at(4).z, 6);
  EXPECT_EQ(m_war->SynchroListDic.at(8), m_unit);
  Run("war:RemoveNPC(8) practice.NPCListDic:Remove(9)");
  // Key 9 was the one entry in this map, so removing it by key leaves the map empty.
  EXPECT_TRUE(m_practice->NPCListDic.empty());
  ErrorsName({
      {"practice.SynchroListDic[1] = unit", "vec3"},
      {"war.NPCListDic[1] = 5", "GameObject"},
  });
  // The refused value must not leave an empty entry behind, as would happen if the key were
  // inserted before the value was converted.
  EXPECT_EQ(m_war->NPCListDic.count(1), 0u);
}

TEST_F(MapLiveContainersTest, LineHelpersAreCalledOnAScene) {
  auto from = host::GameObject::Create("from");
  Set("from", from);
  // The colon passes the scene as the first argument. The returned 1 shows merely that both calls
  // finished without an error.
  Results({
      {"practice:SetLineRenderer(unit, vec3.New(0, 0, 0), vec3.New(1, 1, 1)) "
       "war:SetLineRendererUpdata(unit, from) return 1",
       "1"},
  });
  // Called with a dot, the method gets just unit and from, and the count in the message is
  // therefore 2.
  ErrorsName({
      {"WarMapScene.SetLineRendererUpdata(unit, from)", "takes '2' arguments"},
  });
}

TEST_F(MapLiveContainersTest, CardPackageWindowPositionsAndLabelsAreLive) {
  auto wnd = m_go->AddComponent<UIExploreCardPackageWnd>();
  Set("cards", wnd);
  wnd->ListObj[2] = {1, 2, 3};
  Run("cards.ListUI[2] = unit");
  EXPECT_EQ(wnd->ListUI.at(2), m_unit);
  Results({{"return cards.ListObj[2].x, cards.ListObj.Count, cards.ListUI.Count", "1,1,1"}});
}

TEST_F(MapLiveContainersTest, ArmyPathListsAndClassWideListsFromScripts) {
  auto npc = m_go->AddComponent<WorldMapNPC>();
  Set("npc", npc);
  // The army already has a list before InitData is called. An entry is a position followed by a
  // time, here 0.5.
  npc->scorners->push_back({{1, 0, 2}, 0.5});
  // The army is handed its own list, so the count of 1 also shows that taking a list over from
  // itself does not empty it. The LogList and Dic rows check the same for class-wide members
  // assigned to themselves.
  Results({
      // Without a route entry in the scene the army stays where it is; neither call fails.
      {"npc:InitData(npc.scorners) npc:ReSetOverPoint(npc.scorners) return npc.scorners.Count",
       "1"},
      {"SceneUseList.LogList:Add('a') local l = SceneUseList.LogList SceneUseList.LogList = l "
       "return SceneUseList.LogList.Count",
       "1"},
      {"SceneUseList.Dic = SceneUseList.Dic SceneUseList.Dic:set_Item('u', unit) "
       "return SceneUseList.Dic.Count",
       "1"},
  });
  EXPECT_EQ(SceneUseList::LogList, std::vector<std::string>{"a"});
  EXPECT_EQ(SceneUseList::Dic.at("u"), m_unit);
  // Both containers are class-wide; left filled, they would change the counts in later tests and
  // keep the unit alive.
  SceneUseList::LogList.clear();
  SceneUseList::Dic.clear();
}

TEST_F(MapLiveContainersTest, OverviewMapsChosenArmyCanBeHeldAndHandedBack) {
  auto map = m_go->AddComponent<WorldBigMapUI>();
  Set("map", map);
  Results({{"return map.nowchoose", "nil"}});
  auto chosen = std::make_shared<WorldBigMapUI::SelfTransform>();
  map->nowchoose = chosen;
  // The script's held keeps the record after the map lets go of it, and handing it back restores
  // the very same pointer, not a copy.
  Run("held = map.nowchoose map.nowchoose = nil");
  EXPECT_FALSE(map->nowchoose);
  Run("map.nowchoose = held");
  EXPECT_EQ(map->nowchoose, chosen);
  ErrorsName({{"map.nowchoose = unit", "WorldBigMapUI.SelfTransform"}});
  // A refused assignment leaves the earlier choice in place.
  EXPECT_EQ(map->nowchoose, chosen);
}

}  // namespace
