// The update window over a real machine and dev server: labels, status texts and dialogs.
#include "update/AppUpdater.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "content/LocalizationManCompProxy.h"
#include "host/content/BuiltinResources.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "host/object/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/web/WebClient.h"
#include "support/DevServer.h"
#include "support/TempDir.h"
#include "update/PathConst.h"
#include "update/Sha1.h"
#include "update/UpdateEnv.h"

namespace {

using SM = SMUpdate::SM;

// The label is the version, a dot and the first five characters of the fingerprint, so 3f2a9c0011
// contributes 3f2a9. An empty fingerprint and an absent one both give the bare version, without a
// trailing dot.
TEST(AppUpdaterText, VersionLabel) {
  VersionInfo v;
  v.versionnow = "1.4.2";
  v.oldfinger = "3f2a9c0011";
  EXPECT_EQ("1.4.2.3f2a9", AppUpdater::VersionText(v));
  v.oldfinger = "";
  EXPECT_EQ("1.4.2", AppUpdater::VersionText(v));
  v.oldfinger = std::nullopt;
  EXPECT_EQ("1.4.2", AppUpdater::VersionText(v));
}

// Download states fill {0} and {1} from the two numbers. Keys that the dictionary lacks come back
// as their own name, which is why many expectations here and in the window tests are plain keys.
TEST(AppUpdaterText, StatusTextsPerState) {
  auto& lan = KVL::Proxy::LocalizationManCompProxy::Instance();
  lan.SetLanguageDic({{"AppUpdater002", "{0}MB/{1}MB"},
                      {"AppUpdater006", "{0} of {1}"},
                      {"AppUpdater003", "broken {7"}});
  // PATCHDOWN turns bytes into megabytes of 1048576: 1572864 gives 1.5 and 3145728 gives 3, with
  // no trailing zeros. FULLDOWN on the next line prints its numbers unscaled, so 2 and 9 stay as
  // they are.
  EXPECT_EQ("1.5MB/3MB", AppUpdater::StatusText(SM::PATCHDOWN, 3145728 / 2, 3145728));
  EXPECT_EQ("2 of 9", AppUpdater::StatusText(SM::FULLDOWN, 2, 9));
  EXPECT_EQ("broken {7", AppUpdater::StatusText(SM::PATCHAPPLY, 1, 2));  // shown as it is
  EXPECT_EQ("AppUpdater001", AppUpdater::StatusText(SM::CHECKCONTINUE, 0, 100));
  EXPECT_EQ("AppUpdater004", AppUpdater::StatusText(SM::FULLFINGER, 0, 100));
  EXPECT_EQ("AppUpdater008", AppUpdater::StatusText(SM::OVER, 1, 1));
  // A state without a status text gives nullopt rather than an empty string, so a caller can tell
  // "no text" from a blank one.
  EXPECT_EQ(std::nullopt, AppUpdater::StatusText(SM::FORCEUPDATE, 0, 100));
}

// Milliseconds since the first call, multiplied by 20, so 50 real milliseconds count as one second
// for the web client's time-outs.
int64_t FastClock() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - start).count() * 20;
}

// Builds one complete client around a local server: folders, version file, resources, hooks and
// the window itself. Tests change the server or the version file first, then call InitData and
// drive frames by hand.
class AppUpdaterWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    host::WebClient::Instance().SetNoProxy("*");
    host::WebClient::Instance().SetClock(&FastClock);
    UpdateEnv::Reset();
    // This version is compared with VersionLowest from the version file. 1.2.0 passes the default
    // lowest of 1.0, while the 1.3 written by the forced update test is above it.
    UpdateEnv::Get().appVersion = "1.2.0";
    UpdateEnv::Get().buildId = "b";
    PathConst::InitRoots((m_dir / "pkg/").string(), (m_dir / "rw/").string());
    std::filesystem::create_directories(m_dir / "pkg");
    std::filesystem::create_directories(m_dir / "rw");
    // The GUID file holds the same value as buildId above, so the two agree when an update starts.
    std::ofstream(m_dir / "rw/GUID") << "b";
    m_site.Write("res/latest/a.bin", "content a");
    // A fingerprint line is the digest, a space and the file name. The digest has to be taken over
    // exactly the bytes written to a.bin, so change both lines together.
    m_site.Write("res/latest/_fingerprint", vdb::Sha1::Of(std::string("content a")) + " a.bin\n");
    m_site.Write("notice.json", "{}");
    WriteVersion("1.0", "");
    m_server = std::make_unique<kvltest::DevServer>(m_site.Path());

    // Hooks are process-wide, so each test starts from defaults. The two empty functions then
    // replace the start and notice steps, leaving the update itself to run.
    SMUpdate::Hooks::Current() = {};
    SMUpdate::Hooks::Current().initStart = [] {};
    SMUpdate::Hooks::Current().startNotice = [] {};
    auto& h = AppUpdater::Hooks::Current();
    h = {};
    // Supplies one builtin text, the province list that InitData reads into allProvinceName. Other
    // names get nullopt.
    h.builtinText = [](const std::string& n) -> std::optional<std::string> {
      if (n == "LanguageCN") return "<T><E Key='Beijing' Value='BJ'/></T>";
      return std::nullopt;
    };
    // Returns a reference to the fixture's member, so what the updater stores through it can be
    // read back by the test.
    h.loadingLan = [this]() -> std::string& { return m_loadingLan; };
    // Runs when the updater sets up its machine, not here, and points it at the address of this
    // test's own server.
    h.configure = [this](SMUpdate& m) { m.appInfoURL = m_server->Url("/appinfo"); };
    h.hideSplashScreen = [this] { ++m_splashHidden; };
    h.openURL = [this](const std::string& u) { m_opened.push_back(u); };

    // The window the client opens: the demo's built-in template.
    host::BuiltinResources builtin(std::filesystem::path(KVL_SOURCE_DIR) / "demo/data/builtin");
    auto original = builtin.LoadTemplate("AppUpdater1");
    ASSERT_TRUE(original);
    m_window = host::Instantiate(original, nullptr, false);
    ASSERT_TRUE(m_window);
    m_updater = m_window->AddComponent<AppUpdater>();
  }
  // The hooks installed by SetUp capture the fixture, so they must be gone before it is destroyed.
  // The real clock is put back for tests that run later in the same process.
  void TearDown() override {
    AppUpdater::Hooks::Current() = {};
    SMUpdate::Hooks::Current() = {};
    UpdateEnv::Reset();
    host::WebClient::Instance().SetClock({});
  }
  std::shared_ptr<host::GameObject> Node(const std::string& name,
                                         const std::shared_ptr<host::GameObject>& parent) {
    auto go = host::GameObject::Create(name);
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
  }
  // Writes the version file that decides between a normal and a forced update. An empty appUrl
  // leaves the AppURL element out altogether instead of writing an empty one.
  void WriteVersion(const std::string& lowest, const std::string& appUrl) {
    m_site.Write("version.xml",
                 "<Info VersionLowest='" + lowest +
                     "' VersionHighest='1.9'><package name='com.quarn.kvl'>" +
                     (appUrl.empty() ? "" : "<AppURL>" + appUrl + "</AppURL>") +
                     "<ServerListURL/><NoticeURL/><CommunityURL/></package><platform "
                     "name='AND'><ResURL>${BASE}/res/</ResURL><Finger>${FINGER}</Finger>"
                     "</platform></Info>");
  }
  // Frames until the condition holds or a bound passes.
  void Frames(const std::function<bool()>& until) {
    // The 20 seconds are real time, independent of FastClock. Running out of time returns quietly,
    // so a test has to check the awaited state itself afterwards.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!until() && std::chrono::steady_clock::now() < end) {
      m_updater->Step();
      host::WebClient::Instance().Wait(2);
    }
  }
  // The path must exist in the template and its node must carry a Text component, since neither
  // result is checked for null.
  std::string TextAt(const char* path) {
    return m_window->FindChild(path)->GetComponent<host::Text>()->text;
  }
  bool DialogShown() { return m_window->FindChild("Canvas/Confirm")->ActiveSelf(); }

  // Members are destroyed in reverse order, so the engine outlives the window and the updater, and
  // the site folder outlives the server that reads from it.
  host::Engine m_engine{std::make_shared<host::ManualClock>()};
  kvltest::TempDir m_dir, m_site;
  std::unique_ptr<kvltest::DevServer> m_server;
  std::shared_ptr<host::GameObject> m_window;
  std::shared_ptr<AppUpdater> m_updater;
  std::string m_loadingLan;
  int m_splashHidden = 0;
  std::vector<std::string> m_opened;
};

// Follows a successful update from InitData to OnClose. InitData(true) has to show the canvas,
// hide the splash screen once and publish the updater in pAppUpdater, which OnClose sets back to
// null.
TEST_F(AppUpdaterWindow, RunsTheUpdateShowsTheVersionAndCloses) {
  ASSERT_TRUE(m_updater->InitData(true));
  EXPECT_EQ("LanguageCN", m_loadingLan);
  EXPECT_EQ("BJ", m_updater->allProvinceName["Beijing"]);
  EXPECT_TRUE(m_window->FindChild("Canvas")->ActiveSelf());
  EXPECT_EQ(1, m_splashHidden);
  EXPECT_EQ(m_updater.get(), AppUpdater::pAppUpdater);
  EXPECT_EQ("AppUpdater012", TextAt("Canvas/Confirm/Btns/Sure/Label"));
  EXPECT_EQ("AppUpdater013", TextAt("Canvas/Confirm/Btns/Cancel/Label"));
  Frames([&] { return m_updater->sm->state() == SM::OVER; });
  ASSERT_EQ(SM::OVER, m_updater->sm->state());
  // Frames stops as soon as the state is OVER. One more step lets the window show the text and
  // progress of that state before they are compared.
  m_updater->Step();
  EXPECT_EQ("AppUpdater008", TextAt("Canvas/Slider/Text"));
  EXPECT_FLOAT_EQ(1.0f, m_updater->progressValue);
  ASSERT_TRUE(m_updater->progress);
  EXPECT_EQ(m_window->FindChild("Canvas/Slider")->GetComponent<host::Slider>(),
            m_updater->progress);
  EXPECT_FLOAT_EQ(1.0f, m_updater->progress->GetValue());
  // After a finished update the fingerprint is set, so it can be dereferenced; its first five
  // characters appear behind 1.2.0 in the label.
  std::string finger = *m_updater->sm->Version().oldfinger;
  EXPECT_EQ("1.2.0." + finger.substr(0, 5), TextAt("Canvas/Version"));
  m_updater->OnClose();
  EXPECT_EQ(nullptr, AppUpdater::pAppUpdater);
}

// A 404 on a listed file stops the machine with an error code. The window then offers retry alone,
// with the cancel button hidden.
TEST_F(AppUpdaterWindow, ErrorShowsTheRetryDialogAndConfirmingRetries) {
  m_server->Fault("/res/latest/a.bin", "404");
  ASSERT_TRUE(m_updater->InitData(true));
  Frames([&] { return m_updater->sm->errno_ != SMUpdate::error::OK; });
  m_updater->Step();
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ("AppUpdater018", TextAt("Canvas/Confirm/Title"));
  EXPECT_EQ("AppUpdater019", TextAt("Canvas/Confirm/Content"));
  EXPECT_FALSE(m_window->FindChild("Canvas/Confirm/Btns/Cancel")->ActiveSelf());
  // The fault has to be lifted before the button is pressed, otherwise the retry would meet the
  // same 404 and not reach OVER.
  m_server->Reset();
  ASSERT_TRUE(
      m_window->FindChild("Canvas/Confirm/Btns/Sure")->GetComponent<host::Button>()->Press());
  EXPECT_FALSE(DialogShown());
  Frames([&] { return m_updater->sm->state() == SM::OVER; });
  EXPECT_EQ(SM::OVER, m_updater->sm->state());
}

TEST_F(AppUpdaterWindow, ForcedUpdateDialogWithAndWithoutAnAddress) {
  m_window->FindChild("Canvas")->SetActive(true);  // a later start leaves visibility alone
  // The same updater is started twice. The empty address must come first because m_opened is not
  // cleared between passes: pass one expects no opened address, pass two exactly one.
  for (const std::string url : {"", "http://apps/get"}) {
    WriteVersion("1.3", url);
    auto updater = m_updater;
    ASSERT_TRUE(updater->InitData(false));
    Frames([&] { return updater->sm->state() == SM::FORCEUPDATE; });
    updater->Step();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ("AppUpdater011", TextAt("Canvas/Confirm/Title"));
    // Without an address the dialog uses content 015 and button 013, and pressing opens nothing.
    // With one it uses 010 and 014, and pressing passes the address to openURL.
    EXPECT_EQ(url.empty() ? "AppUpdater015" : "AppUpdater010", TextAt("Canvas/Confirm/Content"));
    EXPECT_EQ(url.empty() ? "AppUpdater013" : "AppUpdater014",
              TextAt("Canvas/Confirm/Btns/Sure/Label"));
    EXPECT_TRUE(
        m_window->FindChild("Canvas/Confirm/Btns/Sure")->GetComponent<host::Button>()->Press());
    EXPECT_EQ(url.empty() ? std::vector<std::string>{} : std::vector<std::string>{url}, m_opened);
  }
}

// InitData reports failure when the language text cannot be found, and it leaves sm null, so
// callers must look at the result before using the machine.
TEST_F(AppUpdaterWindow, MissingLanguageFileStartsNoMachine) {
  AppUpdater::Hooks::Current().builtinText = [](const std::string&) { return std::nullopt; };
  EXPECT_FALSE(m_updater->InitData(true));
  EXPECT_EQ(nullptr, m_updater->sm);
}

}  // namespace
