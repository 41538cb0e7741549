#include <gtest/gtest.h>

#include "host/object/Transform.h"
#include "host/system/LogCapture.h"
#include "host/ui/Button.h"
#include "host/ui/UiTypes.h"
#include "maps/UIMainWorldMapWnd.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/RigFixture.h"

namespace {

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
    this->holder = holder;
  }
  void TearDown() override {
    WorldMapMainScene::pBuildPackage.reset();
    RigFixture::TearDown();
  }
  std::shared_ptr<host::GameObject> wndGo, holder;
  std::shared_ptr<UIMainWorldMapWnd> wnd;
};

TEST_F(WindowActionsTest, GoHomeCallsOnTheHundredthFrameUnlessStopped) {
  wnd->StartGoHome();
  EXPECT_TRUE(holder->ActiveSelf());
  for (int i = 0; i < 99; ++i) engine.Frame(0.02);
  EXPECT_TRUE(Calls().empty());
  engine.Frame(0.02);
  EXPECT_EQ((std::vector<std::string>{"DoGoHome"}), Calls());
  for (int i = 0; i < 5; ++i) engine.Frame(0.02);
  EXPECT_TRUE(Calls().empty());

  wnd->StartGoHome();
  for (int i = 0; i < 50; ++i) engine.Frame(0.02);
  wnd->StopGoHome();
  EXPECT_FALSE(holder->ActiveSelf());
  EXPECT_EQ(0, wnd->ConscriptionSlider->GetValue());
  for (int i = 0; i < 60; ++i) engine.Frame(0.02);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(WindowActionsTest, ButtonsCallTheirScriptAndARepeatedNameIsRefused) {
  ASSERT_TRUE(lua->DoString(R"(function onBtn(go) calls[#calls + 1] = "clicked" end)"));
  lua_State* L = lua->GetStata();
  lua_getglobal(L, "onBtn");
  auto fn = host::lua::Function::FromStack(L, -1);
  lua_pop(L, 1);
  auto btnGo = host::GameObject::Create("Home");
  auto button = btnGo->AddComponent<host::Button>();
  wnd->AddClick(btnGo, fn);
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
  EXPECT_FALSE(wnd->CloneNPCBack(50, head));
  auto list = host::GameObject::Create("NPCList");
  list->GetTransform()->SetParent(wndGo->GetTransform(), false);
  auto scene = host::GameObject::Create("WorldMapMainScene")->AddComponent<WorldMapMainScene>();
  WorldMapMainScene::pBuildPackage = scene;
  auto copy = wnd->CloneNPCBack(50, head);
  ASSERT_TRUE(copy);
  EXPECT_EQ(list->TransformPtr(), copy->TransformPtr()->ParentPtr());
  EXPECT_EQ(copy, scene->PlayerUIList.at(50));
}

}  // namespace
