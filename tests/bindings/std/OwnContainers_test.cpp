// The system's own classes hand scripts their lists and maps as the live containers: a change a
// script makes is the component's, and a refused write leaves the container as it was.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/UpdateManager.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/Containers.h"
#include "host/render/Camera.h"
#include "maps/hex/NewMapMain.h"
#include "maps/world/PracticeMapResManager.h"
#include "maps/world/WarMapResManager.h"
#include "maps/world/WorldMapNPC.h"
#include "maps/world/WorldMapResManager.h"
#include "script/UIFormLuaLogic.h"
#include "tests/support/BoundLua.h"
#include "update/AppUpdater.h"
#include "util/PublicFunction.h"

namespace {

// The fixture hands C++ objects to scripts as Lua globals. Put and Object return the same shared
// pointer they publish, so a test can let a script change a container and then read the C++ field
// directly.
class OwnContainersTest : public kvltest::BoundLua<> {
 protected:
  ~OwnContainersTest() override {
    for (auto& go : m_keep) host::Object::DestroyImmediate(go);
  }
  // Creates a game object named after the global, adds a T to it and publishes the component, not
  // the object. The object itself goes into m_keep for the destructor.
  template <class T>
  std::shared_ptr<T> Put(const char* global) {
    auto go = host::GameObject::Create(global);
    m_keep.push_back(go);
    auto c = go->AddComponent<T>();
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), c);
    // lua_setglobal pops the value that Push left, so the Lua stack is back at its earlier height
    // on return.
    lua_setglobal(L(), global);
    return c;
  }
  std::shared_ptr<host::GameObject> Object(const char* global) {
    auto go = host::GameObject::Create(global);
    m_keep.push_back(go);
    host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), go);
    lua_setglobal(L(), global);
    return go;
  }
  // Filled by Put and Object and walked by the destructor; an object created without being added
  // here would not be destroyed at the end of the test.
  std::vector<std::shared_ptr<host::GameObject>> m_keep;
};

TEST_F(OwnContainersTest, WindowsAndServicesListsAndMaps) {
  auto updater = Put<AppUpdater>("updater");
  auto logic = Put<KVL::UIFormLuaLogic>("logic");
  auto a = Object("a");
  // A row is a chunk and its expected text, with several return values joined by commas: "true,0"
  // means the comparison held and the untouched list was empty.
  Results({
      {"updater.allProvinceName:Add('gd', 'Guangdong') return updater.allProvinceName.Count", "1"},
      {"logic.sortorderobj:Add(a) return logic.sortorderobj[1] == a, logic.sortinggrouplist.Count",
       "true,0"},
      {"local u = KVL.Startup.UpdateManager.Instance u.UpdateImages:Clear() "
       "u.UpdateImages:Add('one.png') u.UpdateImages:Add('two.png') return u.UpdateImages[2]",
       "two.png"},
  });
  EXPECT_EQ(updater->allProvinceName.at("gd"), "Guangdong");
  // Asserted rather than expected, because the next check indexes the list. The script's index 1
  // is the vector's index 0.
  ASSERT_EQ(logic->sortorderobj.size(), 1u);
  EXPECT_EQ(logic->sortorderobj[0], a);
  EXPECT_EQ(KVL::Startup::UpdateManager::Instance().UpdateImages,
            (std::vector<std::string>{"one.png", "two.png"}));
  // UpdateManager is reached through Instance() and is not owned by the fixture, so the two names
  // would otherwise stay in it after this test. The chunk above also clears the list first, which
  // makes its result independent of earlier contents.
  KVL::Startup::UpdateManager::Instance().UpdateImages.clear();
  // A colon call passes the list as argument 1, so the number 5 is argument 2 in the message.
  Errors({{"logic.sortorderobj:Add(5)",
           "bad argument #2 to 'HostStd.Collections.Generic.List_HostEngine_GameObject.Add' "
           "(HostEngine.GameObject expected, got number)"}});
  EXPECT_EQ(logic->sortorderobj.size(), 1u);
}

TEST_F(OwnContainersTest, MapComponentsPoolsAndSprites) {
  auto npc = Put<WorldMapNPC>("npc");
  auto world = Put<KVL::WorldMap::WorldMapResManager>("world");
  auto war = Put<KVL::WorldMap::WarMapResManager>("war");
  auto practice = Put<KVL::WorldMap::PracticeMapResManager>("practice");
  auto parked = Object("parked");
  Results({
      {"npc.SpriteIdleDic:Add('idle', parked) npc.SpriteMoveDic:Add('move', parked) "
       "return npc.SpriteIdleDic:ContainsKey('idle'), npc.SpriteMoveDic.Count, npc.scorners.Count",
       "true,1,0"},
      {"world.pSaveObjectData:Add(parked) world.pSaveTargetPointData:Add(parked) "
       "world.pSaveMapData:Add(parked.transform, world.pSaveObjectData) "
       "return world.pSaveMapData.Count, world.pSaveObjectData.Count",
       "1,1"},
      {"war.pSavePointData:Add(parked) practice.pSaveObjectData:Add(parked) "
       "return war.pSavePointData.Count, practice.pSaveMapData.Count",
       "1,0"},
  });
  EXPECT_EQ(npc->SpriteIdleDic.count("idle"), 1u);
  EXPECT_EQ(world->pSaveTargetPointData.size(), 1u);
  ASSERT_EQ(world->pSaveMapData.size(), 1u);
  // The script passed world.pSaveObjectData after adding parked to it, so the value stored under
  // parked.transform has one element.
  EXPECT_EQ(world->pSaveMapData.begin()->second.size(), 1u) << "the map holds its own copy";
  EXPECT_EQ(war->pSavePointData.size(), 1u);
  EXPECT_EQ(practice->pSaveObjectData.size(), 1u);
}

// ShowSelfUpdate is called in two forms: with two lists of objects, and with two maps keyed by id,
// one of objects and one of points. The checks cover acceptance of both forms and the unchanged
// map sizes; no label position is compared.
TEST_F(OwnContainersTest, LabelsFollowTheirObjectsFromListsOrMaps) {
  auto cam = Put<host::Camera>("cam");
  auto label = Object("label");
  // Only the Lua global is needed here, so the returned pointer is dropped; m_keep still holds the
  // object.
  Object("player");
  // Maps by id come from the system; scripts pass them back.
  host::lua::Arg<std::map<int32_t, std::shared_ptr<host::GameObject>>>::Push(L(), {{1, label}});
  lua_setglobal(L(), "labels");
  // The point uses the same key, 1, as the label in the other map.
  host::lua::Arg<std::map<int32_t, host::Vector3>>::Push(L(), {{1, {0, 0, 0}}});
  lua_setglobal(L(), "points");
  Results({
      {"local G = HostStd.Collections.Generic "
       "local ui = G.List_HostEngine_GameObject.New() ui:Add(label) "
       "local players = G.List_HostEngine_GameObject.New() players:Add(player) "
       "PublicFunction.ShowSelfUpdate(cam, ui, players, vec3.New(0, 1, 0)) return 'ok'",
       "ok"},
      {"PublicFunction.ShowSelfUpdate(cam, labels, points, vec3.New(0, 0, 0)) "
       "return labels.Count, points.Count",
       "1,1"},
  });
  // Numbers in place of the containers fit neither form, so the error names the method instead of
  // a single argument.
  Errors({{"PublicFunction.ShowSelfUpdate(cam, 1, 2, vec3.New(0, 0, 0))",
           "invalid arguments to method: PublicFunction.ShowSelfUpdate"}});
}

}  // namespace
