// Scripts reach the battle scene, its camera, its window and the card effect through their
// bindings: forms chosen by count or by type, callbacks bridged from script functions.
#include <gtest/gtest.h>

#include "battle/scene/BattleSceneTypes.h"
#include "bindings/battle/BattleSceneScriptTypes.h"
#include "host/object/Engine.h"
#include "tests/bindings/battle/BattleLua.h"

namespace {

// Drives the battle scene and its camera from scripts and checks which overload each call reaches
// and what becomes of the callbacks. SetUp gives the scene the same camera that scripts see as a
// global, so a move requested through either object leaves its callback in camera->mCallback.
// Arrive then stands in for the end of the move by running that callback directly, with no clock
// involved. Remaining tests cover byte strings, containers, static members and argument errors.
class BattleSceneLua : public bbt::BattleLua {
 protected:
  void SetUp() override {
    bbt::BattleLua::SetUp();
    RegisterBattleSceneTypes();
    m_engine = std::make_unique<host::Engine>(std::make_shared<host::ManualClock>());
    m_engine->MakeCurrent();
    m_root = host::GameObject::Create("BattleSceneSys");
    scene = m_root->AddComponent<BattleSceneSys>();
    camera = host::GameObject::Create("MainCamera")->AddComponent<BattleCamera>();
    // Without this link a move made through the scene would not reach the camera that Arrive looks
    // at.
    scene->mBattleCamera = camera;
    Global("scene", scene);
    Global("camera", camera);
  }
  void TearDown() override {
    // A script in this file stores the scene in this static pointer, which would otherwise keep
    // the scene alive into the next test.
    BattleSceneSys::pBattleSceneSys.reset();
    bbt::BattleLua::TearDown();
  }
  template <class T>
  void Global(const char* name, const std::shared_ptr<T>& v) {
    host::lua::Push(L(), v);
    lua_setglobal(L(), name);
  }
  // Runs the callback the camera holds; false when it holds none.
  bool Arrive() {
    // Running the callback does not remove it here, so a false after a later move shows that the
    // move itself replaced it with nothing.
    if (!camera->mCallback) return false;
    camera->mCallback();
    return true;
  }

  std::unique_ptr<host::Engine> m_engine;
  std::shared_ptr<host::GameObject> m_root;
  std::shared_ptr<BattleSceneSys> scene;
  std::shared_ptr<BattleCamera> camera;
};

}  // namespace

TEST_F(BattleSceneLua, CameraMoveFormsAreChosenByTheCallbacksType) {
  // The camera's own binding refuses a bare function in third place; it has to be wrapped in
  // BattleCamera.Callback, as in the call that follows.
  EXPECT_EQ(Error("camera:CameraMoveformVec(1, vec3.New(1, 0, 0), function() end)"),
            "invalid arguments to method: BattleCamera.CameraMoveformVec");
  EXPECT_EQ(Error("camera:CameraMoveformVec(1)"),
            "invalid arguments to method: BattleCamera.CameraMoveformVec");
  Run("arrived = 0; camera:CameraMoveformVec(1, vec3.New(1, 0, 0), "
      "BattleCamera.Callback(function() arrived = arrived + 1 end))");
  ASSERT_TRUE(Arrive());
  EXPECT_EQ(Eval("return arrived, camera.MainVector3.x"), "1,1");
  // An explicit nil and a missing third argument both clear the callback left by the move before.
  Run("camera:CameraMoveformVec(1, vec3.New(2, 0, 0), nil)");
  EXPECT_FALSE(Arrive());
  Run("camera:CameraMoveformVec(1, vec3.New(2, 0, 0))");
  EXPECT_FALSE(Arrive());
  // A string in third place selects another form, which installs a callback of its own; it is
  // checked for presence and not run.
  Run("camera:CameraMoveformVec(1, vec3.New(3, 0, 0), 'Arrived')");
  EXPECT_TRUE(camera->mCallback);
  // Unlike CameraMoveformVec, OnMove bridges a bare function. Setting 10 instead of adding 1 shows
  // that this function ran and not the earlier one.
  Run("camera:OnMove(vec3.New(4, 0, 0), function() arrived = 10 end)");
  ASSERT_TRUE(Arrive());
  EXPECT_EQ(Eval("return arrived"), "10");
}

TEST_F(BattleSceneLua, TheSceneTakesAPlainFunctionForTheCamera) {
  // The scene's method of the same name does take a bare function, and the wrapped callback ends
  // up in the shared camera.
  Run("arrived = 0; scene:CameraMoveformVec(0.5, vec3.New(1, 0, 0), "
      "function() arrived = 7 end)");
  ASSERT_TRUE(Arrive());
  EXPECT_EQ(Eval("return arrived"), "7");
  Run("scene:CameraMoveformVec(0.5, vec3.New(1, 0, 0))");
  EXPECT_FALSE(Arrive());
  Errors({
      {"scene:CameraMoveformVec(0.5)",
       "invalid arguments to method: BattleSceneSys.CameraMoveformVec"},
      {"scene:SetMoveAction(1, vec3.New(0, 0, 0), 1, 'x', 1, 2)",
       "invalid arguments to method: BattleSceneSys.SetMoveAction"},
      {"scene:InitPos(1)", "invalid arguments to method: BattleSceneSys.InitPos"},
  });
}

TEST_F(BattleSceneLua, InitPosBridgesAPlainFunctionAndTakesNoneByCount) {
  // The callback has already run when InitPos returns, so done reads 1 in the same script. The
  // second script uses the global left by the first and still reads 1, since no function was
  // passed.
  Results({
      {"done = 0; scene:InitPos(9, vec3.New(0, 0, 0), function() done = done + 1 end); "
       "return done",
       "1"},
      {"scene:InitPos(9, vec3.New(0, 0, 0)); return done", "1"},
  });
}

TEST_F(BattleSceneLua, SceneBytesArePushedAsByteStrings) {
  InterCmdCtrl::pBattleBytes = {};
  // "(no error)" is what Error gives for a script that succeeds, so this asks for a failure on
  // null bytes without fixing its text.
  EXPECT_NE(Error("scene:GetBattleBytes()"), "(no error)");
  // The zero in the middle shows that the length is carried along: a push that stopped at a zero
  // byte would give a string of length 1. Lua counts from 1, so b:byte(2) is that zero.
  InterCmdCtrl::pBattleBytes = InterCmdCtrl::Bytes::Of({4, 0, 5});
  Results({
      {"local b = scene:GetBattleBytes(); return type(b), #b, b:byte(2)", "string,3,0"},
      {"return type(InterCmdCtrl.pBattleBytes), #InterCmdCtrl.pBattleBytes", "userdata,3"},
      {"return BattleSceneSys.TagIsMonster(3), BattleSceneSys.TagIsAwake(2)", "true,1"},
  });
}

TEST_F(BattleSceneLua, ContainersAndRecordsReadAsTheirOwners) {
  // rawequal on two reads of mBattleMainList requires the same Lua value each time, so scripts can
  // compare containers and use them as keys.
  Results({
      {"local b = BattleSceneSys.BattleClass.New(); return type(b.ChangeList2), "
       "type(b.ChangeList6), type(b.hitid), b.atkid",
       "userdata,userdata,userdata,0"},
      {"return rawequal(scene.mBattleMainList, scene.mBattleMainList), type(scene.NPCDic)",
       "true,userdata"},
      {"scene.MaxNum = 6; scene.mUIBattleWnd = nil; return scene.MaxNum, scene.mUIBattleWnd",
       "6,nil"},
      {"return scene.mBattleCamera == camera, scene.GetIsRePlayer", "true,false"},
      {"BattleSceneSys.pBattleSceneSys = scene; return BattleSceneSys.pBattleSceneSys == scene",
       "true"},
      {"UIBattleWnd.NowSpeed = 2; return UIBattleWnd.NowSpeed, "
       "type(UIBattleWnd.GetNowSpeedFloat)",
       "2,number"},
  });
  // The script's assignment reached the C++ field and not just a copy on the script side.
  EXPECT_EQ(scene->MaxNum, 6);
  EXPECT_EQ(Error("BattleSceneSys.BattleClass.New(1)"),
            "invalid arguments to ctor method: BattleSceneSys.BattleClass.New");
}

TEST_F(BattleSceneLua, AWrongArgumentTypeNamesTheMember) {
  std::string e = Error("scene:GetHeroId('nope')");
  // Only the member's name is looked for, which leaves the rest of the message free to change.
  EXPECT_NE(e.find("GetHeroId"), std::string::npos) << e;
  e = Error("camera:SetCameraShake({})");
  EXPECT_NE(e.find("SetCameraShake"), std::string::npos) << e;
}
