// The consent dialog as the client builds it: the demo's built-in templates, the client's
// wiring, and clicks delivered to the template's buttons.
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "app/GameMainHooks.h"
#include "client/Registration.h"
#include "client/Wiring.h"
#include "content/RL.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/SettingComponent.h"
#include "host/content/BuiltinResources.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/store/SettingsStore.h"
#include "host/system/Application.h"
#include "host/system/LogCapture.h"
#include "host/ui/Button.h"
#include "platform/PlatformRoot.h"
#include "platform/UIPrivacyBySDK.h"
#include "script/LuaComponent.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;

// Calls back from within start, so code waiting for the loader goes on at once, without bundles or
// a worker thread.
struct IdleLoader : IRL {
  void start(init_cb_t cb) override {
    if (cb) cb();
  }
  void stop() override {}
  void update() override {}
};

// Builds the client's object tree by hand on a temporary data folder and drives it one frame at a
// time. Start must run first and its result must be kept in main, since Click looks the dialog up
// through it.
class ConsentDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    kvlclient::RegisterClientTypes();
    kvlclient::InstallServices();
    host::BuiltinResources::SetCurrent(std::make_shared<host::BuiltinResources>(
        std::filesystem::path(KVL_SOURCE_DIR) / "demo" / "data" / "builtin"));
    host::Application::Set("packagedDataPath", data.Path().string());
    // The address is on this machine, so opening the update window does not depend on an outside
    // server.
    data.Write("GameSeting.txt", R"({"appinfo": "http://127.0.0.1:1/version.xml"})");
    host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(data / "settings.json"));
    RL::SetFactory([](RL::Mode) { return std::make_shared<IdleLoader>(); });
    // The engine becomes current before the scene and the objects of Start are created.
    engine->MakeCurrent();
    engine->CreateScene("GameMain", 0);
  }

  void TearDown() override {
    // The tree is destroyed first, while the engine, the framework and the settings store its
    // components may use still exist. The process-wide state is put back after that, so the next
    // test starts without it.
    if (root) host::Object::DestroyImmediate(root);
    root.reset();
    engine.reset();
    // Cleared before the start below, so that start cannot build another IdleLoader.
    RL::SetFactory(nullptr);
    RL::start(2);
    QuarnFramework::QuarnFrameworkEntry::Shutdown();
    host::BuiltinResources::SetCurrent(nullptr);
    host::SettingsStore::SetDefault(nullptr);
    host::Application::Reset();
  }

  // The root object of a package that must ask for consent, after its first frame.
  std::shared_ptr<KVL::GameMain> Start() {
    // Builds the path GameMain/QuarnFramework/UI/UI Form Instances.
    root = host::GameObject::Create("GameMain");
    auto framework = host::GameObject::Create("QuarnFramework");
    framework->GetTransform()->SetParent(root->GetTransform(), false);
    auto ui = host::GameObject::Create("UI");
    ui->GetTransform()->SetParent(framework->GetTransform(), false);
    host::GameObject::Create("UI Form Instances")
        ->GetTransform()
        ->SetParent(ui->GetTransform(), false);
    // The framework components are in place before KVL.GameMain is added to the root.
    framework->AddComponent<BaseComponent>();
    framework->AddComponent<EventComponent>();
    framework->AddComponent<SettingComponent>();
    framework->AddComponent<LuaComponent>();
    // Created by its registered name, which is why SetUp registers the client types first. The
    // static cast relies on that name standing for KVL::GameMain.
    auto main = std::static_pointer_cast<KVL::GameMain>(root->AddComponent("KVL.GameMain"));
    main->UpdaterSetActive = true;
    // Listing the running application's own bundle id is what makes this package ask for consent.
    main->NeedShowUIPrivacyBySDKList = {host::Application::BundleId()};
    engine->Frame(0.1);
    return main;
  }

  // Gives false when the dialog, the child or its button is missing, and also when the button does
  // not take the press, as with one that is hidden.
  bool Click(const std::string& path) {
    auto dialog = main->UIForm->FindChild("UIPrivacyBySDK");
    auto go = dialog ? dialog->FindChild(path) : nullptr;
    auto button = go ? go->GetComponent<host::Button>() : nullptr;
    return button && button->Press();
  }

  // Declared first and therefore destroyed last, so the folder outlives the engine and the
  // objects.
  kvltest::TempDir data;
  host::LogCapture log{true};
  std::unique_ptr<host::Engine> engine =
      std::make_unique<host::Engine>(std::make_shared<host::ManualClock>());
  std::shared_ptr<host::GameObject> root;
  std::shared_ptr<KVL::GameMain> main;
};

TEST_F(ConsentDialog, AcceptingFromTheTemplateOpensTheUpdateWindow) {
  main = Start();
  ASSERT_TRUE(main->UIForm->FindChild("UIPrivacyBySDK"));
  EXPECT_FALSE(main->UIForm->FindChild("AppUpdater1"));

  // Refuse, then take it back: the dialog stays and nothing is stored.
  ASSERT_TRUE(Click("PrivacyShow1/BtnPrivacyNo"));
  ASSERT_TRUE(Click("Confirm/BtnCancelConfirm"));
  EXPECT_FALSE(main->UIForm->FindChild("UIPrivacyBySDK/Confirm")->ActiveSelf());
  EXPECT_EQ("", host::SettingsStore::Default()->GetString("canshowTips"));

  ASSERT_TRUE(Click("PrivacyShow1/BtnPrivacyYes"));
  // No frame runs between the click and these checks: the press itself stores the answer and opens
  // the update window.
  EXPECT_EQ("Yes", host::SettingsStore::Default()->GetString("canshowTips"));
  ASSERT_NE(nullptr, main->Updater);
  EXPECT_EQ("AppUpdater1", main->Updater->GetName());
  EXPECT_EQ(main->UIForm->GetTransform().get(), main->Updater->GetTransform()->GetParent().get());
}

TEST_F(ConsentDialog, EachButtonRunsOnceAndAConfirmedRefusalQuits) {
  main = Start();
  auto dialog = main->UIForm->FindChild("UIPrivacyBySDK")->GetComponent<UIPrivacyBySDK>();
  ASSERT_TRUE(dialog);
  dialog->InitData();  // a second bind adds no listener
  auto yes = main->UIForm->FindChild("UIPrivacyBySDK/PrivacyShow1/BtnPrivacyYes");
  // Start has already bound the buttons once, so a bind that added blindly would show 2 here, and
  // one press would run the handler twice.
  EXPECT_EQ(1, yes->GetComponent<host::Button>()->onClick.ListenerCount());

  int quits = 0;
  // Counts close requests instead of ending the test process.
  KVL::Platform::PlatformRoot::Current().closeApp = [&quits] { ++quits; };
  // The order matters: the same button refuses a press here and takes it two lines later, once the
  // refusal has shown the confirmation.
  EXPECT_FALSE(Click("Confirm/BtnSureConfirm"));  // hidden until a refusal
  ASSERT_TRUE(Click("PrivacyShow1/BtnPrivacyNo"));
  ASSERT_TRUE(Click("Confirm/BtnSureConfirm"));
  EXPECT_EQ(1, quits);
  // A confirmed refusal stores no answer.
  EXPECT_EQ("", host::SettingsStore::Default()->GetString("canshowTips"));
}

}  // namespace
