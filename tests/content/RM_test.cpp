/*
 * Pins down the loader for mode one, which works with scenes: asynchronous asset requests are
 * dropped without an answer, while synchronous asset and bundle calls throw. A scene to activate
 * is only noted at first and is taken off the list by the next update.
 */
#include "content/RM.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/scene/SceneList.h"
#include "host/system/LogCapture.h"

namespace {

TEST(RM, AssetsAndBundlesAreNotServed) {
  RM rm;
  bool called = false;
  rm.load_asset_async(
      "a", "Object", [&](host::ObjectPtr, const std::string&, int32_t) { called = true; }, 0);
  rm.update();
  EXPECT_FALSE(called);
  EXPECT_THROW(rm.load_asset("A.prefab"), std::exception);
  EXPECT_THROW(rm.load_bundle("res/lua/luapackage"), std::exception);
  EXPECT_THROW(rm.unload_bundle(nullptr), std::exception);
}

TEST(RM, ActiveSceneIsTheLowerCaseFileNameAppliedAtUpdate) {
  RM rm;
  host::LogCapture log(true);
  // Directory and last extension are removed and the rest is lowered, so "My.Level.Scene" becomes
  // "my.level" and keeps its inner dot.
  rm.set_active_scene("Assets/Scenes/My.Level.Scene");
  EXPECT_EQ(std::vector<std::string>{"my.level"}, rm.SceneActiving());
  EXPECT_TRUE(log.Contains("RM:set_active_scene:my.level"));
  rm.update();
  EXPECT_TRUE(rm.SceneActiving().empty());
}

}  // namespace
