#include "app/StartupProcedures.h"

#include "app/AppTypes.h"
#include "app/GameMainHooks.h"
#include "app/KVLConst.h"
#include "app/Splash.h"
#include "app/UpdateManager.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/FrameworkFixture.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/ProcedureComponent.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/UIComponent.h"
#include "host/content/BuiltinResources.h"
#include "host/object/Instantiate.h"
#include "host/store/SettingsStore.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using KVL::Startup::Splash;
using KVL::Startup::UpdateManager;

constexpr const char* kSplashTemplate = R"({
  "name": "AppSplash",
  "components": [{"type": "KVL.Startup.Splash", "fields": {
      "splashBG": {"ref": "AppSplash/BG", "component": "RawImage"},
      "splash": {"ref": "AppSplash/Image", "component": "RawImage"}}}],
  "children": [
    {"name": "BG", "components": [{"type": "HostEngine.UI.RawImage"}]},
    {"name": "Image", "components": [{"type": "HostEngine.UI.RawImage",
                                      "fields": {"color": [1, 1, 1, 0]}}]}
  ]
})";

class StartupProceduresTest : public kvltest::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    KVL::RegisterAppTypes();
    dir.Write("builtin/AppSplash.template.json", kSplashTemplate);
    dir.Write("builtin/AppUpdate.template.json", R"({"name": "AppUpdate"})");
    dir.Write("builtin/Localization/English/Lan.txt",
              R"(<Dictionary><String Key="Update.Exit" Value="Quit"/></Dictionary>)");
    dir.Write("builtin/Localization/French/Lan.txt",
              R"(<Dictionary><String Key="Update.Exit" Value="Quitter"/></Dictionary>)");
    host::BuiltinResources::SetCurrent(std::make_shared<host::BuiltinResources>(dir / "builtin"));
    host::Application::Set("packagedDataPath", (dir / "data").string());
    host::Application::Set("deviceLanguage", "French");
    host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(dir / "settings.json"));
    // Other tests of this binary replace the hook; this path needs the built-in templates.
    KVL::GameMainHooks::Current().instantiateBuiltin =
        [](const std::string& name, const std::shared_ptr<host::GameObject>& parent) {
          auto original = host::BuiltinResources::Current()->LoadTemplate(name);
          return original
                     ? host::Instantiate(original, parent ? parent->TransformPtr() : nullptr, false)
                     : nullptr;
        };
  }
  void TearDown() override {
    FrameworkFixture::TearDown();
    host::SettingsStore::SetDefault(nullptr);
    host::BuiltinResources::SetCurrent(nullptr);
    KVL::GameMainHooks::Current().instantiateBuiltin = nullptr;
  }
  void StartPath() {
    Add<BaseComponent>();
    Add<EventComponent>();
    settings = Add<SettingComponent>();
    Add<LocalizationComponent>();
    Add<ResourceComponent>();
    ui = Add<UIComponent>();
    procedures = Add<ProcedureComponent>();
    procedures->m_AvailableProcedureTypeNames = {
        "KVL.Startup.ProcedureSplash", "KVL.Startup.ProcedureUpdate", "KVL.Startup.ProcedureLua"};
    procedures->m_EntranceProcedureTypeName = "KVL.Startup.ProcedureSplash";
  }
  std::shared_ptr<host::GameObject> View(const char* name) {
    return ui->InstanceRoot()->FindChild(name);
  }
  template <class P>
  bool In() const {
    return dynamic_cast<P*>(procedures->CurrentProcedure()) != nullptr;
  }

  kvltest::TempDir dir;
  std::shared_ptr<SettingComponent> settings;
  std::shared_ptr<UIComponent> ui;
  std::shared_ptr<ProcedureComponent> procedures;
};

TEST_F(StartupProceduresTest, TwoImagesFadeInTurnThenTheUpdateWindowTakesOver) {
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

TEST_F(StartupProceduresTest, TheChosenLanguageWinsOverTheDevice) {
  StartPath();
  settings->SetInt(KVL::KVLConst::SelectLanguage,
                   static_cast<int>(QuarnFramework::Localization::Language::English));
  Frames(5);
  EXPECT_EQ("Quit", UpdateManager::Instance().localization.GetString("Update.Exit"));
  EXPECT_TRUE(In<KVL::Startup::ProcedureUpdate>());
  auto* update = dynamic_cast<KVL::Startup::ProcedureUpdate*>(procedures->CurrentProcedure());
  // No script component in this scene: the hand-over logs and the machine moves on.
  update->UpdateEnd();
  EXPECT_TRUE(In<KVL::Startup::ProcedureLua>());
}

}  // namespace
