/*
 * Runs the start procedures frame by frame, from the splash pictures to the update window and on
 * to the scripts. The splash file gives a grey level on its first line and picture names after it,
 * and each test varies that file or the settings before the frames run. Results are read from the
 * open views, the current procedure and the log.
 */
#include "app/StartupProcedures.h"

#include "StartupFixture.h"
#include "content/RL.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using KVL::Startup::Splash;
using KVL::Startup::UpdateManager;

using StartupProceduresTest = kvltest::StartupFixture;

TEST_F(StartupProceduresTest, TwoImagesFadeInTurnThenTheUpdateWindowTakesOver) {
  // Carriage returns are stripped and the empty line is skipped, which leaves 0.2 as the grey
  // level and two names.
  dir.Write("data/splash.bytes", "0.2\r\none\r\n\r\ntwo\r\n");
  dir.Write("data/one.bytes", "1");
  dir.Write("data/two.bytes", "2");
  StartPath();
  Frames(3);
  ASSERT_TRUE(View("AppSplash"));
  auto splash = View("AppSplash")->GetComponent<Splash>();
  ASSERT_TRUE(splash);
  EXPECT_EQ((std::vector<std::string>{"one", "two"}), splash->splashList);
  EXPECT_FLOAT_EQ(0.2f, splash->splashBG->color.r);
  EXPECT_FLOAT_EQ(1.0f, splash->splashBG->color.a);
  EXPECT_TRUE(In<KVL::Startup::ProcedureSplash>());
  EXPECT_FALSE(View("AppUpdate"));
  // Fade in, hold and fade out of the first image, then fade in and hold of the second.
  Frames(30, 0.1);
  EXPECT_EQ(2, splash->showIndex);
  // The last picture is not faded out: it stays fully visible when the update window opens.
  EXPECT_FLOAT_EQ(1.0f, splash->splash->color.a);
  ASSERT_TRUE(View("AppUpdate"));
  EXPECT_TRUE(In<KVL::Startup::ProcedureUpdate>());
  EXPECT_TRUE(log.Contains("加载闪屏图完毕 2 / 2"));
  EXPECT_EQ("Quitter", UpdateManager::Instance().localization.GetString("Update.Exit"));
}

TEST_F(StartupProceduresTest, AGreyLevelWithoutLineBreakOrANonNumberChangesNothing) {
  dir.Write("data/splash.bytes", "0.5");
  StartPath();
  Frames(5);
  ASSERT_TRUE(View("AppSplash"));
  auto splash = View("AppSplash")->GetComponent<Splash>();
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->splashList.empty());
  EXPECT_FLOAT_EQ(1.0f, splash->splashBG->color.r);
  EXPECT_TRUE(In<KVL::Startup::ProcedureUpdate>());

  Splash other;
  // "x" is no number, so it sets no grey level, but the names after it are still taken.
  other.ParseSplashList("x\nmissing\n");
  EXPECT_EQ((std::vector<std::string>{"missing"}), other.splashList);
}

TEST_F(StartupProceduresTest, AMissingImageIsSkipped) {
  dir.Write("data/splash.bytes", "0.1\nmissing\n");
  StartPath();
  Frames(10);
  EXPECT_TRUE(In<KVL::Startup::ProcedureUpdate>());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "cannot be shown"));
}

// Notes its start in the test's list and reports ready at once, so the procedures have nothing to
// wait for. The list is borrowed and must outlive the loader.
struct StartLoader : IRL {
  std::vector<std::string>* calls;
  void start(init_cb_t cb) override {
    calls->push_back("loader start");
    if (cb) cb();
  }
  void stop() override {}
  void update() override {}
};

TEST_F(StartupProceduresTest, TheChosenLanguageWinsAndTheLoaderStartsBeforeTheScripts) {
  std::vector<std::string> calls;
  RL::SetFactory([&](RL::Mode) {
    auto loader = std::make_shared<StartLoader>();
    loader->calls = &calls;
    return loader;
  });
  // Makes the loader anew, this time through the factory set above.
  RL::start(2);
  StartPath();
  // Has to follow StartPath, which sets settings, and come before the first frame. The saved
  // English then wins over the device's French.
  settings->SetInt(KVL::KVLConst::SelectLanguage,
                   static_cast<int>(QuarnFramework::Localization::Language::English));
  Frames(5);
  EXPECT_EQ("Quit", UpdateManager::Instance().localization.GetString("Update.Exit"));
  EXPECT_TRUE(In<KVL::Startup::ProcedureUpdate>());
  auto* update = dynamic_cast<KVL::Startup::ProcedureUpdate*>(procedures->CurrentProcedure());
  // No script component in this scene: the hand-over logs and the machine moves on.
  update->UpdateEnd();
  EXPECT_TRUE(In<KVL::Startup::ProcedureLua>());
  EXPECT_EQ((std::vector<std::string>{"loader start"}), calls);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "the scripts cannot start: no script component"));
  // The factory refers to the local list, so it is removed and the loader replaced before the test
  // returns.
  RL::SetFactory(nullptr);
  RL::start(2);
}

}  // namespace
