/*
 * Checks how the proxy passes movement calls on to script functions. DoStart fetches the functions
 * once into static members, the calls then go through them, and Clear drops them so that the next
 * DoStart fetches again. The end of a move takes two steps: one call only sets a flag on the main
 * scene, another calls the script.
 */
#include "maps/Module_WorldMapProxy.h"

#include <gtest/gtest.h>

#include "maps/WorldMapMainScene.h"
#include "tests/maps/MapScriptFixture.h"

namespace {

class ProxyTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    Module_WorldMapProxy::Clear();
  }
  void TearDown() override {
    // The fetched functions belong to this test's script state, so they are dropped before the
    // base class tears it down.
    Module_WorldMapProxy::Clear();
    WorldMapMainScene::Do_ReqMoveSelfVecEndSign = 0;
    MapScriptFixture::TearDown();
  }
};

TEST_F(ProxyTest, FunctionsAreFetchedOncePerStartAndMissingOnesDoNothing) {
  // Removes the table that holds WorldMapOverMove, so that DoStart finds no such function while
  // the others are still fetched.
  ASSERT_TRUE(lua->DoString("Module_WarMapProxy = nil"));
  Module_WorldMapProxy::DoStart();
  EXPECT_TRUE(Module_WorldMapProxy::isinit);
  EXPECT_FALSE(Module_WorldMapProxy::sWorldMapOverMove.IsValid());
  Module_WorldMapProxy::WorldMapOverMove();  // missing: nothing happens
  Module_WorldMapProxy::ReqMoveSelfVecStart();
  Module_WorldMapProxy::ReqMoveSelfVecDo(2, 1.5, 2, 3, 4, 5.25);
  Module_WorldMapProxy::UpdataMoveSelfVec(2, 1, 2, 3, 4, 5);
  Module_WorldMapProxy::Do_ReqMoveSelfVecEnd();
  EXPECT_EQ((std::vector<std::string>{"Module_WorldMapProxy.ReqMoveSelfVecStart()",
                                      "Module_WorldMapProxy.ReqMoveSelfVecDo(2,1.5,2,3,4,5.25)",
                                      "Module_WorldMapProxy.UpdataMoveSelfVec(2,1,2,3,4,5)",
                                      "Module_WorldMapProxy.ReqMoveSelfVecEnd()"}),
            Calls());
  // A second start keeps the first fetch, even after the script gains the function.
  ASSERT_TRUE(lua->DoString("Module_WarMapProxy = { WorldMapOverMove = function() end }"));
  Module_WorldMapProxy::DoStart();
  EXPECT_FALSE(Module_WorldMapProxy::sWorldMapOverMove.IsValid());
  Module_WorldMapProxy::Clear();
  Module_WorldMapProxy::DoStart();
  EXPECT_TRUE(Module_WorldMapProxy::sWorldMapOverMove.IsValid());
}

TEST_F(ProxyTest, EndRequestOnlyArmsTheDeferredEnd) {
  Module_WorldMapProxy::DoStart();
  // Sets the scene's flag to 1 and calls no script. Do_ReqMoveSelfVecEnd is the one that reaches
  // the script.
  Module_WorldMapProxy::ReqMoveSelfVecEnd();
  EXPECT_EQ(1, WorldMapMainScene::Do_ReqMoveSelfVecEndSign);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
