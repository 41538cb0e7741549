// The map resource managers' sets of parked objects from scripts: a value scripts hold and hand
// back, never a container they can enumerate.
#include "bindings/maps/MapOpaqueTypes.h"
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

using KVL::WorldMap::PracticeMapResManager;
using KVL::WorldMap::WorldMapResManager;

// Checks how a manager's set of parked objects passes through Lua: reading gives the manager's own
// set, assigning copies the contents in, and nil empties it. The world and practice managers share
// one object, so sets can be passed between them. The tests fill the sets from C++ and let scripts
// move them whole.
class MapParkedSetsTest : public kvltest::BoundLua<> {
 protected:
  void SetUp() override {
    m_go = host::GameObject::Create("Maps");
    // Done before the managers are added, so they join an object that is already inactive.
    m_go->SetActive(false);
    m_unit = host::GameObject::Create("unit");
    m_world = m_go->AddComponent<WorldMapResManager>();
    m_practice = m_go->AddComponent<PracticeMapResManager>();
    Set("unit", m_unit);
    Set("worldMan", m_world);
    Set("practiceMan", m_practice);
  }
  template <class T>
  void Set(const char* name, const std::shared_ptr<T>& value) {
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), value);
    lua_setglobal(L(), name);
  }
  std::shared_ptr<host::GameObject> m_go, m_unit;
  std::shared_ptr<WorldMapResManager> m_world;
  std::shared_ptr<PracticeMapResManager> m_practice;
};

TEST_F(MapParkedSetsTest, TheSetIsTheManagersOwnAndGoesBackByCopy) {
  m_world->pSaveMapDataList.insert(m_unit);
  // The second row assigns the set to itself. The count checked afterwards shows that the copy
  // does not clear its source first and lose the unit.
  Results({
      {"local s = worldMan.pSaveMapDataList return s ~= nil, rawequal(s, "
       "worldMan.pSaveMapDataList)",
       "true,true"},
      {"worldMan.pSaveMapDataList = worldMan.pSaveMapDataList return 1", "1"},
  });
  EXPECT_EQ(m_world->pSaveMapDataList.count(m_unit), 1u);

  Run("practiceMan.pSaveMapDataList = worldMan.pSaveMapDataList");
  EXPECT_EQ(m_practice->pSaveMapDataList.count(m_unit), 1u);
  // Emptying the source is what tells a copy from a shared set: the practice manager must still
  // have its one unit.
  m_world->pSaveMapDataList.clear();
  EXPECT_EQ(m_practice->pSaveMapDataList.size(), 1u) << "a copy, not the world manager's set";

  // A set held from before reads what the manager holds now.
  Run("held = practiceMan.pSaveMapDataList practiceMan.pSaveMapDataList = nil");
  EXPECT_TRUE(m_practice->pSaveMapDataList.empty());
  // Assigning nil emptied the set in place, so held still refers to it. A unit inserted now
  // travels through held into the world manager.
  m_practice->pSaveMapDataList.insert(m_unit);
  Run("worldMan.pSaveMapDataList = held");
  EXPECT_EQ(m_world->pSaveMapDataList.count(m_unit), 1u);
}

TEST_F(MapParkedSetsTest, OnlyASetOfTheSameTypeIsTakenBack) {
  m_practice->pSaveMapDataList.insert(m_unit);
  // Tries an object, a plain table and a different member of the world manager. The message has to
  // name the set type that was expected.
  for (const char* code :
       {"practiceMan.pSaveMapDataList = unit", "practiceMan.pSaveMapDataList = {unit}",
        "practiceMan.pSaveMapDataList = worldMan.pSaveMapData"}) {
    std::string e = Error(code);
    EXPECT_NE(e.find("HostStd.Collections.Generic.Set_HostEngine_GameObject"), std::string::npos)
        << code << ": " << e;
  }
  // The unit inserted at the start is still there, so a refused value does not clear the set on
  // its way to the error.
  EXPECT_EQ(m_practice->pSaveMapDataList.size(), 1u);
}

}  // namespace
