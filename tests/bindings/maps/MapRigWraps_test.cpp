// Scripts take the map rigs from their template objects and hand them to their scenes: each rig
// reaches the script under its own class, declared in the state when the first one arrives.
#include <gtest/gtest.h>

#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Instantiate.h"
#include "host/scene/SceneBuilder.h"
#include "host/system/LogCapture.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "tests/support/BoundLua.h"

namespace {

// Inactive, so the rigs hold still: only what scripts see of them is under test.
constexpr const char* kRigs = R"({"name": "Maps", "active": false, "children": [
  {"name": "World", "components": [{"type": "WorldMapMainScene"}],
   "children": [{"name": "Rig", "components": [{"type": "DynamicBuildMap",
       "fields": {"Coefficient": 4}}]}]},
  {"name": "War", "children": [{"name": "Rig", "components": [{"type": "DynamicBuildWarMap"}]}]}
]})";

class MapRigWrapsTest : public kvltest::BoundLua<> {
 protected:
  MapRigWrapsTest() {
    engine.MakeCurrent();
    std::string error;
    auto desc = host::SceneDescription::ParseTemplate(kRigs, "rigs", error);
    EXPECT_TRUE(desc) << error;
    if (!desc) return;
    auto original = host::SceneBuilder::BuildTemplate(*desc, "rigs", error);
    EXPECT_TRUE(original) << error;
    if (!original) return;
    root = host::Instantiate(original);
    host::Object::DestroyImmediate(original);
    host::lua::Push(L(), root->GetTransform());
    lua_setglobal(L(), "maps");
  }
  ~MapRigWrapsTest() override {
    if (root) host::Object::DestroyImmediate(root);
  }

  host::LogCapture log{true};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> root;
};

TEST_F(MapRigWrapsTest, RigsReachScriptsUnderTheirOwnClass) {
  ASSERT_TRUE(root);
  Results({
      {"return DynamicBuildMap, DynamicBuildWarMap", "nil,nil"},
      {"local world = maps:Find('World').gameObject:GetComponent('WorldMapMainScene') "
       "local rig = maps:Find('World/Rig').gameObject:GetComponent('DynamicBuildMap') "
       "world.mDynamicBuildMap = rig "
       "return DynamicBuildMap ~= nil, world.mDynamicBuildMap == rig, rig.gameObject.name",
       "true,true,Rig"},
      {"local rig = maps:Find('War/Rig').gameObject:GetComponent('DynamicBuildWarMap') "
       "return DynamicBuildWarMap ~= nil, rig.enabled",
       "true,true"},
  });
  auto scene =
      root->GetTransform()->Find("World")->GetGameObject()->GetComponent<WorldMapMainScene>();
  auto rig = root->GetTransform()
                 ->Find("World/Rig")
                 ->GetGameObject()
                 ->GetComponent<KVL::WorldMap::DynamicBuildMap>();
  ASSERT_TRUE(scene);
  EXPECT_EQ(rig, scene->mDynamicBuildMap);
  EXPECT_FALSE(log.Contains(host::LogType::Warning, "not wrap to lua"));
  // A rig is not any component: the scene's field takes only the world rig.
  Errors(
      {{"local world = maps:Find('World').gameObject:GetComponent('WorldMapMainScene') "
        "world.mDynamicBuildMap = "
        "maps:Find('War/Rig').gameObject:GetComponent('DynamicBuildWarMap')",
        "bad argument #2 to 'WorldMapMainScene.mDynamicBuildMap' (DynamicBuildMap expected, got "
        "DynamicBuildWarMap)"}});
  EXPECT_EQ(rig, scene->mDynamicBuildMap);
}

}  // namespace
