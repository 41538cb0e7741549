/*
 * Tests the practice map scene and its window together with the scripts they notify. Troop moves
 * and camera flights run as tweens, so the tests step engine frames until they are over and then
 * compare the recorded script calls. The window creates the scene, which is also reachable through
 * the static pBuildPackage, and passes dropdown choices to its script.
 */
#include <gtest/gtest.h>

#include "host/object/Transform.h"
#include "host/system/LogCapture.h"
#include "maps/MapTypes.h"
#include "maps/war/PracticeMapScene.h"
#include "maps/war/PracticeMapWnd.h"
#include "maps/world/PracticeMapResManager.h"
#include "tests/maps/MapScriptFixture.h"

namespace {

using host::Vector3;

class PracticeSceneTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    KVL::RegisterMapTypes();
    // Replaces the recorder for Arrived with a function that records only its first argument,
    // whatever else the scene may pass.
    ASSERT_TRUE(
        lua->DoString("UIPracticeMapWnd.Arrived = function(o) calls[#calls + 1] = "
                      "{'UIPracticeMapWnd.Arrived', o} end"));
    scene = host::GameObject::Create("PracticeMapScene")->AddComponent<PracticeMapScene>();
  }
  void TearDown() override {
    // This static pointer would otherwise carry over into the next test.
    PracticeMapScene::pBuildPackage.reset();
    MapScriptFixture::TearDown();
  }
  std::shared_ptr<PracticeMapScene> scene;
};

TEST_F(PracticeSceneTest, OnlyTheLatestTroopMoveReportsAndAnEmptyCallbackKeepsTheCounter) {
  auto troop = host::GameObject::Create("troop");
  auto a = host::GameObject::Create("a");
  a->GetTransform()->SetPosition({10, 0, 0});
  auto b = host::GameObject::Create("b");
  b->GetTransform()->SetPosition({0, 0, 10});
  scene->SetTweener(troop, a, {}, {}, 1, "Arrived");
  // A second move of the same troop before the first has ended takes its place, so just one
  // arrival is reported and the troop stops at b.
  scene->SetTweener(troop, b, {}, {}, 1, "Arrived");
  // Twelve frames of 0.1 s make 1.2 s, enough for a move of length 1 to finish.
  for (int i = 0; i < 12; ++i) engine.Frame(0.1);
  EXPECT_EQ(std::vector<std::string>{"UIPracticeMapWnd.Arrived(obj)"}, Calls());
  EXPECT_EQ(Vector3(0, 0, 10), troop->GetTransform()->GetPosition());
  // The report removes the troop's counter from objindexUp. With an empty callback name nothing is
  // reported and the counter stays at 1, as the last check shows.
  EXPECT_EQ(0u, scene->objindexUp.count(troop));
  scene->SetTweener(troop, a, {}, {}, 1, "");
  for (int i = 0; i < 12; ++i) engine.Frame(0.1);
  EXPECT_EQ(1u, Calls().size());
  EXPECT_EQ(1, scene->objindexUp[troop]);
}

TEST_F(PracticeSceneTest, FlightEndsAtTheTargetAndTellsTheMiniMap) {
  auto rig = host::GameObject::Create("rig");
  auto cam = host::GameObject::Create("cam");
  // The flight moves the camera's parent, so the camera needs the rig above it, and the position
  // is checked there.
  cam->GetTransform()->SetParent(rig->TransformPtr(), false);
  scene->ScenesCamera = cam->AddComponent<host::Camera>();
  scene->CloudFrom = host::GameObject::Create("from")->GetTransform();
  scene->CloudTo = host::GameObject::Create("to")->GetTransform();
  scene->GetFromAndTo({0, 0, 0}, {100, 0, 0});
  EXPECT_TRUE(scene->IsMoveIng);
  // For a flight from x 0 to x 100 the two clouds stand at 30 and 90, both between the ends.
  EXPECT_EQ(Vector3(30, 0, 0), scene->CloudFrom->GetPosition());
  EXPECT_EQ(Vector3(90, 0, 0), scene->CloudTo->GetPosition());
  for (int i = 0; i < 12; ++i) engine.Frame(0.1);
  EXPECT_FALSE(scene->IsMoveIng);
  EXPECT_FALSE(scene->CloudFrom->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Vector3(100, 0, 0), rig->GetTransform()->GetPosition());
  EXPECT_EQ(std::vector<std::string>{"UIPracticeMapMiniWnd.MapMoveOver()"}, Calls());
  // Start and end are equal, so the rig is put in place at once and no move is left running,
  // without a single frame.
  scene->GetFromAndTo({5, 0, 5}, {5, 0, 5});
  EXPECT_EQ(Vector3(5, 0, 5), rig->GetTransform()->GetPosition());
  EXPECT_FALSE(scene->IsMoveIng);
}

TEST_F(PracticeSceneTest, WindowCreatesTheLiveSceneOnlyWithAManager) {
  auto wnd = host::GameObject::Create("wnd")->AddComponent<PracticeMapWnd>();
  // Without a manager the window returns null and creates no scene.
  EXPECT_EQ(nullptr, wnd->DoInit(nullptr));
  auto man = host::GameObject::Create("man")->AddComponent<KVL::WorldMap::PracticeMapResManager>();
  auto made = wnd->DoInit(man);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ("PracticeMapScene", made->GetGameObject()->GetName());
  EXPECT_EQ(made, PracticeMapScene::pBuildPackage.lock());
  EXPECT_EQ(man, made->PPracticeMapResManager);
}

TEST_F(PracticeSceneTest, DropdownOptionsAreFilledAndTheChoiceGoesToTheWindowScript) {
  auto wnd = host::GameObject::Create("wnd")->AddComponent<PracticeMapWnd>();
  auto obj = host::GameObject::Create("drop");
  auto drop = obj->AddComponent<host::Dropdown>();
  drop->AddOptions({"old"});
  wnd->ClearOptions(obj);
  EXPECT_TRUE(drop->options.empty());
  // Each call appends one option, so the three texts get the indices 0 to 2.
  for (const char* t : {"1h", "2h", "3h"}) wnd->SetDropdown(obj, t);
  drop->SetValue(2);
  // Sends the selected index and its text, so value 2 goes out with the third option, "3h".
  wnd->Choose();
  EXPECT_EQ(std::vector<std::string>{"UIPracticeMapWnd.SetTimeValue(2,3h)"}, Calls());
  // The capture has to exist before the call whose message it should catch. An object without a
  // dropdown logs an error that names it.
  host::LogCapture log(true);
  wnd->SetDropdown(host::GameObject::Create("plain"), "x");
  EXPECT_TRUE(log.Contains(host::LogType::Error, "obj have not Dropdown   name = plain"));
}

}  // namespace
