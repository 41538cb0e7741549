/*
 * Drives the update window against a loopback web server that plays the update service. A test
 * sets the reply, starts the procedures and runs frames until the window reaches the state it
 * waits for. It then clicks buttons or calls the window's resource callbacks directly. The server
 * answers on its own thread, so the reply text and the request count are shared under a mutex.
 * UpdateManager holds the state that both the window and the tests read.
 */
#include "app/StartupUpdate.h"

#include <mutex>

#include "StartupFixture.h"
#include "core/UtilityConverter.h"
#include "core/UtilityVerifier.h"
#include "host/object/TypeRegistry.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/web/WebClient.h"
#include "support/LoopbackHttp.h"
#include "update/AppInfo.h"

namespace {

using KVL::Startup::Update;
using KVL::Startup::UpdateManager;

// The window's fields are filled by path from the root. Desc and Tips start inactive, so a test
// that finds one active knows the window opened it. The title's text is a key, which the window
// has to replace by its translation.
constexpr const char* kUpdateTemplate = R"({
  "name": "AppUpdate",
  "components": [{"type": "KVL.Startup.Update", "fields": {
      "slider": {"ref": "AppUpdate/Slider"},
      "updateBtn": {"ref": "AppUpdate/Desc/UpdateBtn", "component": "Button"},
      "cancelBtn": {"ref": "AppUpdate/Desc/CancelBtn", "component": "Button"},
      "leftBtn": {"ref": "AppUpdate/Desc/Left", "component": "Button"},
      "rightBtn": {"ref": "AppUpdate/Desc/Right", "component": "Button"},
      "tipsRetryBtn": {"ref": "AppUpdate/Tips/Retry", "component": "Button"},
      "updateDescText": {"ref": "AppUpdate/Desc/DescText", "component": "Text"},
      "updateInfoText": {"ref": "AppUpdate/Info", "component": "Text"},
      "tipsText": {"ref": "AppUpdate/Tips/TipsText", "component": "Text"},
      "updateDescObj": {"ref": "AppUpdate/Desc"},
      "tipsObj": {"ref": "AppUpdate/Tips"},
      "showImage": {"ref": "AppUpdate/Desc/Image", "component": "RawImage"}}}],
  "children": [
    {"name": "Slider", "components": [{"type": "HostEngine.UI.Slider"}]},
    {"name": "Info", "components": [{"type": "HostEngine.UI.Text"}]},
    {"name": "Title", "components": [{"type": "HostEngine.UI.Text", "fields": {"text": "Update.Title"}}]},
    {"name": "Desc", "active": false, "children": [
      {"name": "DescText", "components": [{"type": "HostEngine.UI.Text"}]},
      {"name": "Image", "components": [{"type": "HostEngine.UI.RawImage"}]},
      {"name": "UpdateBtn", "components": [{"type": "HostEngine.UI.Button"}],
       "children": [{"name": "Label", "components": [{"type": "HostEngine.UI.Text"}]}]},
      {"name": "CancelBtn", "components": [{"type": "HostEngine.UI.Button"}],
       "children": [{"name": "Label", "components": [{"type": "HostEngine.UI.Text"}]}]},
      {"name": "Left", "components": [{"type": "HostEngine.UI.Button"}]},
      {"name": "Right", "components": [{"type": "HostEngine.UI.Button"}]}]},
    {"name": "Tips", "active": false, "children": [
      {"name": "TipsText", "components": [{"type": "HostEngine.UI.Text"}]},
      {"name": "Retry", "components": [{"type": "HostEngine.UI.Button"}]}]}
  ]
})";

// Holds only some of the keys. A key left out shows up as itself in the window.
constexpr const char* kTexts = R"(<Dictionary>
  <String Key="Update.Title" Value="Updating"/>
  <String Key="Update.Exit" Value="Exit"/><String Key="Update.Cancel" Value="Cancel"/>
  <String Key="Update.Go" Value="Go"/><String Key="Update.Sure" Value="Sure"/>
  <String Key="Update.TipsLabel2" Value="Server unreachable"/>
  <String Key="Update.TipsLabel5" Value="Package failed"/>
</Dictionary>)";

// Builds a reply that offers version 1.2.0, newer than the 1.1.9 set in SetUp. The patch length of
// 4 is the size of the served package "APK!". The caller adds the attributes that differ between
// tests, and the package address or description as children.
std::string Reply(const std::string& attrs, const std::string& children = "") {
  return "<Info AppVersion=\"1.2.0\" ApkHashCode=\"1\" ApkLength=\"1\" ApkPatchLength=\"4\" "
         "IsFullApk=\"true\" " +
         attrs + ">" + children + "</Info>";
}

// Adds the web server and the full window template to the start path. The reply can be changed in
// the middle of a test through SetReply.
class StartupUpdateTest : public kvltest::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // Replaces the bare template written by the base class. The texts below are replaced in the
    // same way.
    dir.Write("builtin/AppUpdate.template.json", kUpdateTemplate);
    dir.Write("builtin/Localization/English/Lan.txt", kTexts);
    // A lone number without a line break names no pictures, so the splash ends quickly and the
    // update window follows.
    dir.Write("data/splash.bytes", "1");
    host::Application::Set("deviceLanguage", "English");
    host::Application::Set("version", "1.1.9");
    host::Application::Set("persistentDataPath", (dir / "persistent").string());
    // Runs on a server thread, so it takes the lock before it counts the request and reads the
    // reply.
    http.Server().Post("/info", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      ++requests;
      res.set_content(reply, "text/xml");
    });
    http.Server().Get("/app.apk", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("APK!", "application/octet-stream");
    });
    // Answers any name under /img/ with bytes that contain the name, so each picture has its own
    // content.
    http.Server().Get(R"(/img/(.*))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("picture " + req.matches[1].str(), "image/png");
    });
    http.Start();
    // Set after the base SetUp, which assigns a fresh UpdateManager and would wipe the address.
    UpdateManager::Instance().AppInfo_URL = http.Base() + "/info";
    UpdateManager::Instance().appType = UpdateManager::AppType::INCLUDE_RES;
    // The loopback server speaks plain http, so the demand for https is lifted here. The switch is
    // static, and TearDown turns it on again for later tests.
    Update::RequireSecurePackageAddress = false;
  }
  void TearDown() override {
    Update::RequireSecurePackageAddress = true;
    StartupFixture::TearDown();
    // A quit request is process-wide and would otherwise reach the next test.
    host::Application::CancelQuit();
  }
  void SetReply(std::string text) {
    std::lock_guard<std::mutex> lock(mutex);
    reply = std::move(text);
  }
  int Requests() {
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
  }
  // Runs a frame before each check and then gives the web client a short wait for replies. After
  // 1000 rounds it gives up with false, so a state that never comes fails the test instead of
  // hanging it.
  template <class Pred>
  bool RunUntil(Pred pred) {
    for (int i = 0; i < 1000; ++i) {
      Frames(1);
      if (pred()) return true;
      host::WebClient::Instance().Wait(5);
    }
    return false;
  }
  // Null until the view is open, so it can be polled inside RunUntil.
  std::shared_ptr<Update> Window() {
    auto view = View("AppUpdate");
    return view ? view->GetComponent<Update>() : nullptr;
  }
  // Needs a child named Label. In the template only the update and cancel buttons have one.
  static std::string Label(const std::shared_ptr<host::Button>& b) {
    return b->GetGameObject()->FindChild("Label")->GetComponent<host::Text>()->text;
  }
  static bool Active(const std::shared_ptr<host::Button>& b) {
    return b->GetGameObject()->ActiveSelf();
  }
  // Waits until the newer package is on offer, the point from which the buttons can be clicked.
  bool Offered() {
    return RunUntil([&] {
      return UpdateManager::Instance().updateState == UpdateManager::UpdateState::UpdateApp;
    });
  }

  kvltest::LoopbackHttp http;
  std::mutex mutex;
  std::string reply;
  int requests = 0;
};

// The reply offers a newer version and even forces it, yet on this platform the window finishes
// and goes on to the scripts.
TEST_F(StartupUpdateTest, OnTheDesktopAnyReplyHandsOverToTheScripts) {
  host::Application::Set("platform", "0");
  SetReply(Reply("ForceUpdateApp=\"true\""));
  StartPath();
  ASSERT_TRUE(RunUntil([&] { return In<KVL::Startup::ProcedureLua>(); }));
  EXPECT_EQ(UpdateManager::UpdateState::Finish, UpdateManager::Instance().updateState);
  EXPECT_EQ("Updating", View("AppUpdate")->FindChild("Title")->GetComponent<host::Text>()->text);
}

// The update is not forced, so the cancel button is there. It reads Exit rather than Cancel,
// because declining the package ends the application.
TEST_F(StartupUpdateTest, ANewerVersionIsOfferedAndCancelQuits) {
  SetReply(Reply("ForceUpdateApp=\"false\" ApkPatchHashCode=\"1\" GotoTheURL=\"false\""));
  StartPath();
  ASSERT_TRUE(Offered());
  auto w = Window();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->updateDescObj->ActiveSelf());
  EXPECT_EQ("Exit", Label(w->cancelBtn));
  EXPECT_EQ("Sure", Label(w->updateBtn));
  ASSERT_TRUE(Active(w->cancelBtn));
  w->cancelBtn->onClick.Invoke();
  EXPECT_TRUE(host::Application::IsQuitRequested());
}

// The upper-case "TRUE" must count as true. With the cancel button hidden, the update button moves
// to x = 0.
TEST_F(StartupUpdateTest, AForcedUpdateHasNoCancelAndACentredUpdateButton) {
  SetReply(Reply("ForceUpdateApp=\"TRUE\" ApkPatchHashCode=\"1\" GotoTheURL=\"false\""));
  StartPath();
  ASSERT_TRUE(Offered());
  auto w = Window();
  ASSERT_TRUE(w);
  EXPECT_FALSE(Active(w->cancelBtn));
  EXPECT_TRUE(Active(w->updateBtn));
  EXPECT_EQ(0, w->updateBtn->GetGameObject()->GetTransform()->GetLocalPosition().x);
}

// The served package has the announced length of 4, but its checksum is not 7, so the checksum is
// what stops the install.
TEST_F(StartupUpdateTest, APackageWithTheWrongChecksumIsNotInstalledAndRetryOffersAgain) {
  SetReply(Reply("ForceUpdateApp=\"false\" ApkPatchHashCode=\"7\" GotoTheURL=\"false\"",
                 "<AppURL>" + http.Base() + "/app.apk</AppURL>"));
  StartPath();
  ASSERT_TRUE(Offered());
  auto w = Window();
  ASSERT_TRUE(w);
  w->updateBtn->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return w->tipsObj->ActiveSelf(); }));
  EXPECT_EQ("更新应用异常，文件HashCode异常，请清理缓存，稍后再试", w->tipsText->text);
  // The list is shared by the whole process and may hold other calls. What matters is that the
  // last one, if there is one, does not begin with installAPK.
  EXPECT_TRUE(::AppInfo::Instance().appInfoHelpClass->calls.empty() ||
              ::AppInfo::Instance().appInfoHelpClass->calls.back().rfind("installAPK", 0) != 0);
  // Hidden by hand, so that the check below proves that the retry shows the button again.
  w->updateBtn->GetGameObject()->SetActive(false);
  w->tipsRetryBtn->onClick.Invoke();
  EXPECT_FALSE(w->tipsObj->ActiveSelf());
  EXPECT_TRUE(Active(w->updateBtn));
}

// Works out the checksum with the same utilities the framework offers: the CRC-32 bytes of "APK!"
// are read as a signed integer and written into the reply in decimal.
TEST_F(StartupUpdateTest, AMatchingPackageIsInstalled) {
  std::string apk = "APK!";
  auto crc = QuarnFramework::Utility::Verifier::GetCrc32(
      std::span(reinterpret_cast<const uint8_t*>(apk.data()), apk.size()));
  int hash = QuarnFramework::Utility::Converter::GetInt32(crc);
  SetReply(Reply("ForceUpdateApp=\"true\" ApkPatchHashCode=\"" + std::to_string(hash) +
                     "\" GotoTheURL=\"false\"",
                 "<AppURL>" + http.Base() + "/app.apk</AppURL>"));
  StartPath();
  ASSERT_TRUE(Offered());
  auto w = Window();
  ASSERT_TRUE(w);
  // A reference, so the wait below sees the calls that are added later. It is cleared first
  // because earlier tests share the list.
  auto& calls = ::AppInfo::Instance().appInfoHelpClass->calls;
  calls.clear();
  w->updateBtn->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
  // The package is saved in the persistent folder under the offered version's name.
  EXPECT_EQ("installAPK " + (dir / "persistent/1.2.0.apk").string(), calls.back());
}

// Turns the https demand back on. The refusal comes within the click itself, so no frame is run
// before the checks.
TEST_F(StartupUpdateTest, APackageOverAPlainAddressIsRefused) {
  Update::RequireSecurePackageAddress = true;
  SetReply(Reply("ForceUpdateApp=\"true\" ApkPatchHashCode=\"1\" GotoTheURL=\"false\"",
                 "<AppURL>" + http.Base() + "/app.apk</AppURL>"));
  StartPath();
  ASSERT_TRUE(Offered());
  auto w = Window();
  ASSERT_TRUE(w);
  w->updateBtn->onClick.Invoke();
  EXPECT_TRUE(w->tipsObj->ActiveSelf());
  EXPECT_EQ("Package failed", w->tipsText->text);
  // An https package named by a plain reply is refused the same way.
  UpdateManager::Instance().AppURL = "https://example.invalid/app.apk";
  // The tip is hidden and the button shown again, so that the second click has to bring the tip
  // back by itself.
  w->tipsObj->SetActive(false);
  w->updateBtn->GetGameObject()->SetActive(true);
  w->updateBtn->onClick.Invoke();
  EXPECT_TRUE(w->tipsObj->ActiveSelf());
  EXPECT_TRUE(log.Contains(host::LogType::Error, "both must be https"));
}

// The reply lists three pictures, and the one whose name climbs out of its folder is dropped,
// which leaves two.
TEST_F(StartupUpdateTest, DescriptionPicturesCycleBothWaysAndUnsafeNamesAreSkipped) {
  SetReply(Reply("ForceUpdateApp=\"true\" ApkPatchHashCode=\"1\" GotoTheURL=\"false\"",
                 "<UpdateImgURL>" + http.Base() +
                     "/img</UpdateImgURL>"
                     "<Desc><Text>What is new</Text><Img>a.png</Img><Img>../evil.png</Img>"
                     "<Img>b.png</Img></Desc>"));
  StartPath();
  ASSERT_TRUE(Offered());
  auto w = Window();
  ASSERT_TRUE(w);
  EXPECT_EQ("What is new", w->updateDescText->text);
  ASSERT_TRUE(RunUntil([&] { return w->updateImages.size() == 2; }));
  EXPECT_FALSE(std::filesystem::exists(dir / "evil.png"));
  EXPECT_TRUE(Active(w->leftBtn));
  // Index 0 is the text and 1 and 2 are the pictures. Three steps to the right give 1, 2 and back
  // to 0, and one step left from 0 wraps round to 2.
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    w->rightBtn->onClick.Invoke();
    shown.push_back(w->curShowIndex);
  }
  EXPECT_EQ((std::vector<int>{1, 2, 0}), shown);
  EXPECT_TRUE(w->updateDescText->GetGameObject()->ActiveSelf());
  w->leftBtn->onClick.Invoke();
  EXPECT_EQ(2, w->curShowIndex);
  EXPECT_FALSE(w->updateDescText->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(w->showImage->GetGameObject()->ActiveSelf());
}

// The reply is well-formed but carries no attributes, so the window treats it like a server that
// cannot be reached.
TEST_F(StartupUpdateTest, AnUnusableReplyOffersARetryThatAsksAgain) {
  SetReply("<Info/>");
  StartPath();
  ASSERT_TRUE(RunUntil([&] { return Window() && Window()->tipsObj->ActiveSelf(); }));
  auto w = Window();
  EXPECT_EQ("Server unreachable", w->tipsText->text);
  // Changed before the click, so that the second request gets a usable answer.
  SetReply(Reply("ForceUpdateApp=\"true\" ApkPatchHashCode=\"1\" GotoTheURL=\"false\""));
  // Only the latest retry action runs.
  w->tipsRetryBtn->onClick.Invoke();
  EXPECT_FALSE(w->tipsObj->ActiveSelf());
  ASSERT_TRUE(Offered());
  // One request from the start and one from the retry. A retry that ran twice would give 3.
  EXPECT_EQ(2, Requests());
}

// The offered version equals the installed one, so the window passes over the package and checks
// the resources. The test then calls the callbacks itself, in the order of a real update.
TEST_F(StartupUpdateTest, UpdatedResourcesShowProgressAndWaitForATap) {
  SetReply(
      "<Info AppVersion=\"1.1.9\" ForceUpdateApp=\"false\" ApkHashCode=\"1\" "
      "ApkLength=\"1\" ApkPatchHashCode=\"1\" ApkPatchLength=\"1\" GotoTheURL=\"false\" "
      "IsFullApk=\"false\"/>");
  StartPath();
  auto resource = framework->GetComponent<HostQuarnFramework::Runtime::ResourceComponent>();
  std::string error;
  // Sets the field by its registered name, after StartPath has added the component and before any
  // frame runs.
  ASSERT_TRUE(host::TypeRegistry::Instance()
                  .FindComponent("HostQuarnFramework.Runtime.ResourceComponent")
                  ->FindField("m_ResourceMode")
                  ->setValue(*resource, 2, error))
      << error;
  ASSERT_TRUE(RunUntil(
      [&] { return UpdateManager::Instance().updateState == UpdateManager::UpdateState::Check; }));
  auto w = Window();
  ASSERT_TRUE(w);
  // Two files of 100 bytes together. With 30 bytes of the first one loaded, the slider stands at
  // 30 / 100 = 0.3.
  w->OnResourceCheckComplete(2, 100);
  EXPECT_EQ(UpdateManager::UpdateState::UpdateRes, UpdateManager::Instance().updateState);
  w->OnResourceUpdateStart("a", 0, 60);
  w->OnResourceUpdateChanged("a", 30);
  EXPECT_FLOAT_EQ(0.3f, w->sliderValue);
  auto bar = w->slider->GetComponent<host::Slider>();
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(0.3f, bar->GetValue());
  w->OnResourceUpdateSuccess("a", 60);
  w->OnResourceUpdateStart("b", 0, 40);
  w->OnResourceUpdateSuccess("b", 40);
  // The finished files count in full: 60 + 40 of 100 gives 1.
  EXPECT_FLOAT_EQ(1.0f, w->sliderValue);
  EXPECT_FLOAT_EQ(1.0f, bar->GetValue());
  EXPECT_EQ(2, w->resSuccessUpdateCount);
  w->OnResourceUpdateAllComplete();
  EXPECT_EQ(UpdateManager::UpdateState::Finish, UpdateManager::Instance().updateState);
  // Finishing alone does not leave the procedure; the tap does that and clears the state.
  EXPECT_TRUE(In<KVL::Startup::ProcedureUpdate>());
  w->Tap();
  EXPECT_EQ(UpdateManager::UpdateState::None, UpdateManager::Instance().updateState);
  EXPECT_TRUE(In<KVL::Startup::ProcedureLua>());
}

TEST_F(StartupUpdateTest, ResourceFailuresForGoodEndInATipAndAZeroTotalShowsNoProgress) {
  SetReply(
      "<Info AppVersion=\"1.1.9\" ForceUpdateApp=\"false\" ApkHashCode=\"1\" "
      "ApkLength=\"1\" ApkPatchHashCode=\"1\" ApkPatchLength=\"1\" GotoTheURL=\"false\" "
      "IsFullApk=\"false\"/>");
  // Replaces the texts before StartPath, while they have not been loaded yet. {0} takes the number
  // of failed files.
  dir.Write(
      "builtin/Localization/English/Lan.txt",
      R"(<Dictionary><String Key="Update.TipsLabel4" Value="{0} files failed"/></Dictionary>)");
  StartPath();
  auto resource = framework->GetComponent<HostQuarnFramework::Runtime::ResourceComponent>();
  std::string error;
  host::TypeRegistry::Instance()
      .FindComponent("HostQuarnFramework.Runtime.ResourceComponent")
      ->FindField("m_ResourceMode")
      ->setValue(*resource, 2, error);
  ASSERT_TRUE(RunUntil(
      [&] { return UpdateManager::Instance().updateState == UpdateManager::UpdateState::Check; }));
  auto w = Window();
  ASSERT_TRUE(w);
  // The total is 0 here, so no share can be worked out, and the slider stays at 0 although 5 bytes
  // arrive.
  w->OnResourceCheckComplete(1, 0);
  w->OnResourceUpdateStart("a", 0, 10);
  w->OnResourceUpdateChanged("a", 5);
  EXPECT_EQ(0, w->sliderValue);
  // The first of three tries: another will follow, so no tip is shown. The third of three below is
  // final and opens the tip with a count of 1.
  w->OnResourceUpdateFailure("http://res/a", "a", "gone", 1, 3);
  EXPECT_FALSE(w->tipsObj->ActiveSelf());
  w->OnResourceUpdateFailure("http://res/a", "a", "gone", 3, 3);
  EXPECT_TRUE(w->tipsObj->ActiveSelf());
  EXPECT_EQ("1 files failed", w->tipsText->text);
  EXPECT_TRUE(
      log.Contains("ResourceUpdateFailure http://res/a  ErrorMessage = gone RetryCount = 3"));
}

}  // namespace
