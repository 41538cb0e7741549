// The world map's start-of-game reset.
#include "maps/WorldMapMainScene.h"

#include "maps/MapSceneState.h"

void WorldMapMainScene::Clear() {
  Module_WorldMapProxy::Clear();
  Do_ReqMoveSelfVecEndSign = 0;
  NowChoose = 0;
  pBuildPackage.reset();
  WarMapScene::pBuildPackage.reset();
  KVL::WorldMap::WarMapResManager::loadSuccess = false;
  SceneUseList::Clear();
}
