/*
 * Drives the world map window by hand, one engine frame at a time, and checks what reaches the
 * scripts and the scene. Starting go-home shows the slider's parent and advances the slider each
 * frame until it reaches its maximum, when DoGoHome is called. Calls() hands over the recorded
 * script calls and empties the record, so a later empty result means nothing new happened. SetUp
 * assembles a small window in code, while one test builds its own from a JSON template to check
 * references and child lookup.
 */
#include <gtest/gtest.h>

#include "host/object/Instantiate.h"
#include "host/object/Transform.h"
#include "host/scene/SceneBuilder.h"
#include "host/system/LogCapture.h"
#include "host/ui/Button.h"
#include "host/ui/UiTypes.h"
#include "maps/UIMainWorldMapWnd.h"
#include "maps/WorldMapMainScene.h"
#include "maps/hex/WorldBigMapUI.h"
#include "maps/tile/RigFixture.h"

namespace {

// The slider hangs one level below the holder because starting and stopping go-home switch the
// slider's parent on and off, not the slider itself.
class WindowActionsTest : public kvltest::RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    host::RegisterUiTypes();
    wndGo = host::GameObject::Create("WorldMapWnd");
    wnd = wndGo->AddComponent<UIMainWorldMapWnd>();
    auto holder = host::GameObject::Create("SliderHolder");
    holder->GetTransform()->SetParent(wndGo->GetTransform(), false);
    auto sliderGo = host::GameObject::Create("Slider");
    sliderGo->GetTransform()->SetParent(holder->GetTransform(), false);
    wnd->ConscriptionSlider = sliderGo->AddComponent<host::Slider>();
    wnd->ConscriptionSlider->maxValue = 100;
    // The local variable hides the member of the same name, so without this-> the member would
    // stay null and the tests would dereference it.
    this->holder = holder;
  }
  void TearDown() override {
    // The scene pointer is static and outlives a test; left set, it would give the next test a
    // live scene it did not ask for.
    WorldMapMainScene::pBuildPackage.reset();
    RigFixture::TearDown();
  }
  std::shared_ptr<host::GameObject> wndGo, holder;
  std::shared_ptr<UIMainWorldMapWnd> wnd;
};

// The slider runs to 100 and the call comes on frame 100, so the default speed amounts to 1 per
// frame.
TEST_F(WindowActionsTest, GoHomeCallsOnTheHundredthFrameUnlessStopped) {
  wnd->StartGoHome();
  EXPECT_TRUE(holder->ActiveSelf());
  for (int i = 0; i < 99; ++i) engine.Frame(0.02);
  EXPECT_TRUE(Calls().empty());
  engine.Frame(0.02);
  EXPECT_EQ((std::vector<std::string>{"DoGoHome"}), Calls());
  // Further frames after the end must not call again: a finished run stops itself.
  for (int i = 0; i < 5; ++i) engine.Frame(0.02);
  EXPECT_TRUE(Calls().empty());

  wnd->StartGoHome();
  for (int i = 0; i < 50; ++i) engine.Frame(0.02);
  wnd->StopGoHome();
  EXPECT_FALSE(holder->ActiveSelf());
  EXPECT_EQ(0, wnd->ConscriptionSlider->GetValue());
  // 50 frames before the stop and 60 after it make 110, past the hundredth, so silence here shows
  // that the stop cancelled the run.
  for (int i = 0; i < 60; ++i) engine.Frame(0.02);
  EXPECT_TRUE(Calls().empty());
}

// The window as its template describes it: the slider set in the template, the overview map
// and the axes label found when the scripts initialise the window.
constexpr const char* kWindowTemplate = R"({
  "name": "UIMainWorldMapWnd",
  "components": [{"type": "UIMainWorldMapWnd", "fields": {
      "ConscriptionSlider": {"ref": "UIMainWorldMapWnd/GoHome/Slider", "component": "Slider"},
      "ConscriptionSliderSpeed": 25}}],
  "children": [
    {"name": "GoHome", "active": false, "children": [
      {"name": "Slider", "components": [{"type": "HostEngine.UI.Slider",
                                         "fields": {"maxValue": 100}}]}]},
    {"name": "BigMap", "children": [
      {"name": "axes", "components": [{"type": "HostEngine.UI.Text"}]}]},
    {"name": "BigMapUI", "components": [{"type": "WorldBigMapUI"}]}
  ]
})";

TEST_F(WindowActionsTest, TheTemplatesSliderRunsTheGoHomeAndOnInitFindsTheParts) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(kWindowTemplate, "window", error);
  ASSERT_TRUE(desc) << error;
  auto original = host::SceneBuilder::BuildTemplate(*desc, "window", error);
  ASSERT_TRUE(original) << error;
  auto window = host::Instantiate(original);
  auto w = window->GetComponent<UIMainWorldMapWnd>();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->ConscriptionSlider);
  // The reference in the template names a path, and the copy must point at its own slider.
  // Pointing at the original's would move a slider that is not in this window.
  EXPECT_EQ(window->FindChild("GoHome/Slider")->GetComponent<host::Slider>(),
            w->ConscriptionSlider);

  EXPECT_EQ(nullptr, w->OnInit(nullptr));  // no world map scene object: nothing to initialise
  // The parts are found even though OnInit returned null, so the lookup does not depend on the
  // world map scene.
  EXPECT_EQ(window->FindChild("BigMapUI")->GetComponent<WorldBigMapUI>(), w->mWorldBigMapUI);
  ASSERT_TRUE(w->mAxes);
  // The label shows x and the negated z and drops y: (3, 0, -4) reads as 3,4.
  w->SetAxes(host::Vector3{3, 0, -4});
  EXPECT_EQ("<b>3,4</b>", w->mAxes->text);

  w->StartGoHome();
  EXPECT_TRUE(window->FindChild("GoHome")->ActiveSelf());
  // At 25 per frame, three frames reach 75 and the fourth reaches 100. The step counts frames, not
  // seconds, as 0.08 s have passed by then.
  for (int i = 0; i < 3; ++i) engine.Frame(0.02);
  EXPECT_TRUE(Calls().empty());
  engine.Frame(0.02);
  EXPECT_EQ((std::vector<std::string>{"DoGoHome"}), Calls());
}

TEST_F(WindowActionsTest, ButtonsCallTheirScriptAndARepeatedNameIsRefused) {
  ASSERT_TRUE(lua->DoString(R"(function onBtn(go) calls[#calls + 1] = "clicked" end)"));
  lua_State* L = lua->GetStata();
  lua_getglobal(L, "onBtn");
  auto fn = host::lua::Function::FromStack(L, -1);
  // FromStack leaves the value on the Lua stack, so it is popped here to keep the stack balanced.
  lua_pop(L, 1);
  auto btnGo = host::GameObject::Create("Home");
  auto button = btnGo->AddComponent<host::Button>();
  wnd->AddClick(btnGo, fn);
  // A different object with the same name: clicks are registered by name, so this one is refused
  // and its button gets no handler.
  auto twin = host::GameObject::Create("Home");
  auto twinButton = twin->AddComponent<host::Button>();
  host::LogCapture log(true);
  wnd->AddClick(twin, fn);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "already registered"));
  button->onClick.Invoke();
  twinButton->onClick.Invoke();
  EXPECT_EQ((std::vector<std::string>{"clicked"}), Calls());
}

TEST_F(WindowActionsTest, ArmyHeadsNeedALiveScene) {
  auto head = host::GameObject::Create("Head");
  host::LogCapture log(true);
  // With no live scene there is nowhere to record the head, so no copy is made.
  EXPECT_FALSE(wnd->CloneNPCBack(50, head));
  // The copy is parented to the window's child of this name, so it must exist before the second
  // call.
  auto list = host::GameObject::Create("NPCList");
  list->GetTransform()->SetParent(wndGo->GetTransform(), false);
  auto scene = host::GameObject::Create("WorldMapMainScene")->AddComponent<WorldMapMainScene>();
  WorldMapMainScene::pBuildPackage = scene;
  auto copy = wnd->CloneNPCBack(50, head);
  ASSERT_TRUE(copy);
  EXPECT_EQ(list->TransformPtr(), copy->TransformPtr()->ParentPtr());
  // The scene keeps the copy under the id passed in, 50, which is how it can be found again later.
  EXPECT_EQ(copy, scene->PlayerUIList.at(50));
}

}  // namespace
