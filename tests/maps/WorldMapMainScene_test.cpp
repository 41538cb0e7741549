/*
 * Checks which static state the scene's Clear resets and which it leaves alone. Every value is
 * first set to something other than its default, so that a reset can be told from a value that was
 * never set.
 */
#include "maps/WorldMapMainScene.h"

#include <gtest/gtest.h>

#include "maps/Module_WorldMapProxy.h"
#include "maps/SceneUseList.h"
#include "maps/war/PracticeMapScene.h"
#include "maps/war/WarMapScene.h"
#include "maps/world/WarMapResManager.h"

namespace {

TEST(WorldMapMainScene, ClearResetsTheMapStateButKeepsThePracticeScene) {
  // The static pointers are weak, so these locals keep the scenes alive; an expired pointer
  // afterwards is then the work of Clear and not of destruction.
  auto world = std::make_shared<WorldMapMainScene>();
  auto war = std::make_shared<WarMapScene>();
  auto practice = std::make_shared<PracticeMapScene>();
  WorldMapMainScene::pBuildPackage = world;
  WarMapScene::pBuildPackage = war;
  PracticeMapScene::pBuildPackage = practice;
  // 3 * 16 + 2 = 50.
  WorldMapMainScene::NowChoose = WorldMapMainScene::GetKey(3, 2);
  WorldMapMainScene::Do_ReqMoveSelfVecEndSign = 1.5;
  Module_WorldMapProxy::isinit = true;
  KVL::WorldMap::WarMapResManager::loadSuccess = true;
  SceneUseList::LoadSprite.push_back(nullptr);
  EXPECT_EQ(50, WorldMapMainScene::NowChoose);

  WorldMapMainScene::Clear();
  EXPECT_TRUE(WorldMapMainScene::pBuildPackage.expired());
  EXPECT_TRUE(WarMapScene::pBuildPackage.expired());
  EXPECT_EQ(practice, PracticeMapScene::pBuildPackage.lock());
  EXPECT_EQ(0, WorldMapMainScene::NowChoose);
  EXPECT_EQ(0, WorldMapMainScene::Do_ReqMoveSelfVecEndSign);
  EXPECT_FALSE(Module_WorldMapProxy::isinit);
  EXPECT_FALSE(KVL::WorldMap::WarMapResManager::loadSuccess);
  EXPECT_TRUE(SceneUseList::LoadSprite.empty());
  // Clear leaves this pointer alone, so the test drops it itself.
  PracticeMapScene::pBuildPackage.reset();
}

}  // namespace
