/*
 * Checks that tile components can be made by name, first by looking the names up in the registry
 * and then by building a rig from a JSON template. The template is parsed and then built, and the
 * values under "fields" must arrive in the finished component.
 */
#include "maps/tile/TileTypes.h"

#include <gtest/gtest.h>

#include "host/object/TypeRegistry.h"
#include "host/scene/SceneBuilder.h"
#include "host/scene/SceneDescription.h"
#include "maps/tile/DynamicBuildMap.h"

namespace {

TEST(TileTypes, RigsAndMarkersComeFromTemplatesByName) {
  // Has to run first, since the lookups below find just the names that are registered.
  KVL::WorldMap::RegisterTileTypes();
  for (const char* name : {"MapCellData", "PointData", "DynamicBuildMap", "DynamicBuildWarMap",
                           "DynamicBuildPracticeMap", "KVL.Outline1", "Outline2", "CountyColor",
                           "Map2DCamera", "TargetPoint", "MonsterLookTo", "MyLineDrawer3DScene",
                           "SpriteWorldSequence", "UIQuickPositionWnd", "MoveItemClick", "Move"})
    EXPECT_TRUE(host::TypeRegistry::Instance().FindComponent(name)) << name;
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(
      R"({"name": "Rig", "components": [{"type": "DynamicBuildMap",
          "fields": {"start": 45, "min": 25, "max": 65, "Coefficient": 4}}]})",
      "rig", error);
  ASSERT_TRUE(desc) << error;
  auto roots = host::SceneBuilder::BuildRoots(*desc, "rig", error);
  // Stops the test on a failed build, because roots[0] is read next.
  ASSERT_EQ(1u, roots.size()) << error;
  auto rig = roots[0]->GetComponent<KVL::WorldMap::DynamicBuildMap>();
  ASSERT_TRUE(rig);
  EXPECT_EQ(45, rig->start);
  EXPECT_EQ(4, rig->Coefficient);
}

}  // namespace
