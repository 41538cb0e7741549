/*
 * Checks how the update manager compares version strings, turns the server's XML reply into its
 * public fields, builds the request form and decides whether the resource list is out of date. The
 * reply tests use a manager owned by the fixture and reset the application settings afterwards, so
 * they don't affect each other. The resource test goes through the shared instance and the
 * framework's module registry instead, so it restores the version it changed and shuts the
 * framework down before and after.
 */
#include "app/UpdateManager.h"

#include <gtest/gtest.h>

#include "core/QuarnFrameworkEntry.h"
#include "core/ResourceManager.h"
#include "host/system/Application.h"
#include "host/system/LogCapture.h"

namespace {

using KVL::Startup::UpdateManager;

// One comparison; despite its name, newer need not be the greater version, as the 1.0.5 against
// 2.0.0 row shows.
struct VersionCase {
  const char* newer;
  const char* current;
  bool update;
};

class UpdateManagerVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(UpdateManagerVersions, TheFirstDifferingPartDecidesAsANumber) {
  UpdateManager m;
  m.newAppVersion = GetParam().newer;
  m.curAppVersion = GetParam().current;
  EXPECT_EQ(GetParam().update, m.IsAppNeedUpdate()) << m.newAppVersion << " vs " << m.curAppVersion;
}

// Each row pins one rule: 1.10 beats 1.9 because 10 > 9 as a number, though text order says
// otherwise. A missing part counts as zero, so 1.1 equals 1.1.0 but loses to 1.1.0.1. Leading
// zeros don't count (1.02 equals 1.2), and parts that aren't numbers can still differ.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateManagerVersions,
    ::testing::Values(VersionCase{"1.2.0", "1.1.9", true}, VersionCase{"1.10", "1.9", true},
                      VersionCase{"1.0.5", "2.0.0", false}, VersionCase{"1.1.9", "1.1.9", false},
                      VersionCase{"1.1", "1.1.0", false}, VersionCase{"1.1.0.1", "1.1", true},
                      VersionCase{"1.02", "1.2", false}, VersionCase{"1.b", "1.a", true}));

// The odd spellings are deliberate inputs: FORCEUPDATEAPP differs from ForceUpdateApp only in case
// and must not be taken for it, TRUE and False test case-blind flags, and the padded texts must
// come out trimmed. The unknown element must not make the reply fail.
constexpr const char* kReply = R"(<?xml version="1.0" encoding="utf-8"?>
<Info AppVersion="1.2.0" FORCEUPDATEAPP="x" ForceUpdateApp="TRUE" ApkHashCode="-5" ApkLength="100"
      ApkPatchHashCode="-123" ApkPatchLength="50" GotoTheURL="False" IsFullApk="true">
  <ResourceVersionInfo Version="3" Length="10" HashCode="11" ZipLength="12" ZipHashCode="13"/>
  <ServerListURL>
     http://list </ServerListURL>
  <CommunityURL>http://community</CommunityURL>
  <AppURL>http://app</AppURL>
  <Unknown>x</Unknown>
  <Desc><Text>first</Text><Img> a.png </Img><Text> last </Text><Img>b.png</Img></Desc>
</Info>)";

class UpdateManagerReply : public ::testing::Test {
 protected:
  // Platform and version are process-wide settings, so a value left by one test would change what
  // the next one parses.
  void TearDown() override { host::Application::Reset(); }
  host::LogCapture log{true};
  UpdateManager m;
};

TEST_F(UpdateManagerReply, AndroidReadsThePackageFacts) {
  ASSERT_TRUE(m.ParseGameInitInfo(kReply));
  EXPECT_EQ("1.2.0", m.newAppVersion);
  EXPECT_TRUE(m.ForceUpdateApp);
  EXPECT_EQ(-123, m.newApkPatchHashCode);
  EXPECT_EQ(50, m.newApkPatchLength);
  EXPECT_EQ(-5, m.newApkHashCode);
  EXPECT_FALSE(m.GotoTheURL);
  EXPECT_TRUE(m.IsFullApk);
  EXPECT_EQ(3, m.newResVersion);
  EXPECT_EQ(13, m.newResZipHashCode);
  EXPECT_EQ("http://list", m.ServerListURL);
  EXPECT_EQ("http://community", m.communityurl);
  // Of two Text elements the later replaces the earlier, while the Img elements below accumulate
  // in order.
  EXPECT_EQ("last", m.UpdateDesc);
  EXPECT_EQ((std::vector<std::string>{"a.png", "b.png"}), m.UpdateImages);
}

TEST_F(UpdateManagerReply, OtherPlatformsIgnoreThePackageFacts) {
  host::Application::Set("platform", "2");
  ASSERT_TRUE(m.ParseGameInitInfo(R"(<Info AppVersion="2.0" ForceUpdateApp="no"/>)"));
  // The reply names no patch length, yet the field reads 1 and parsing succeeds on two attributes
  // alone.
  EXPECT_EQ(1, m.newApkPatchLength);
  EXPECT_FALSE(m.ForceUpdateApp);
}

// All the replies go through the same manager, so a field stored by one failed parse would show in
// the checks of a later one.
TEST_F(UpdateManagerReply, ABadReplyChangesNothing) {
  const char* bad[] = {
      "not xml <",
      "<Other/>",
      R"(<Info ForceUpdateApp="true"/>)",
      R"(<Info AppVersion="../../evil" ForceUpdateApp="true" ApkHashCode="1" ApkLength="1"
          ApkPatchHashCode="1" ApkPatchLength="1" GotoTheURL="1" IsFullApk="1"/>)",
      R"(<Info AppVersion="1.0" ForceUpdateApp="true" ApkHashCode="x" ApkLength="1"
          ApkPatchHashCode="1" ApkPatchLength="1" GotoTheURL="1" IsFullApk="1"/>)",
      R"(<Info AppVersion="1.0" ForceUpdateApp="true" ApkHashCode="1" ApkLength="1"
          ApkPatchHashCode="1" ApkPatchLength="1" GotoTheURL="1" IsFullApk="1">
          <ResourceVersionInfo Version="1"/></Info>)",
  };
  for (const char* reply : bad) {
    EXPECT_FALSE(m.ParseGameInitInfo(reply)) << reply;
    // Several of these replies carry a well-formed AppVersion and fail further on, the last only
    // inside ResourceVersionInfo, so nothing may be stored until the whole reply has been
    // accepted.
    EXPECT_EQ("", m.newAppVersion);
    EXPECT_EQ(0, m.newResVersion);
  }
  EXPECT_TRUE(log.Contains(host::LogType::Error, "cannot be used"));
}

TEST_F(UpdateManagerReply, TheRequestFormCarriesTheFieldsInOrder) {
  host::Application::Set("version", "1.4.2");
  // Supplies both the address and the current version, which it takes from the application setting
  // made just before; the form then sends that version.
  m.ParseURIConfig("http://info");
  EXPECT_EQ("http://info", m.AppInfo_URL);
  EXPECT_EQ("1.4.2", m.curAppVersion);
  host::WebForm form = m.GetAppInitPostData();
  std::vector<std::string> names;
  for (auto& [name, value] : form.Fields()) names.push_back(name);
  EXPECT_EQ((std::vector<std::string>{"appID", "appVersion", "platform", "channel", "os",
                                      "deviceModel", "appType", "imei", "idfa", "idfv"}),
            names);
  // Index 6 is appType and index 1 is appVersion in the order checked above.
  EXPECT_EQ("1", form.Fields()[6].second);
  EXPECT_EQ("1.4.2", form.Fields()[1].second);
}

// The check runs in updatable mode only; a list of another version than the server's needs an
// update.
TEST(UpdateManagerVersionList, TheResourceModuleComparesTheNewestVersion) {
  using namespace QuarnFramework::Resource;
  // Drops any resource manager left by an earlier test, whose mode would otherwise keep the first
  // check from throwing.
  QuarnFramework::QuarnFrameworkEntry::Shutdown();
  auto resources = QuarnFramework::QuarnFrameworkEntry::GetModule<IResourceManager>();
  ASSERT_TRUE(resources);
  UpdateManager& manager = UpdateManager::Instance();
  int saved = manager.newResVersion;
  EXPECT_THROW(manager.CheckVersionList(), QuarnFramework::QuarnFrameworkException);
  resources->SetResourceMode(ResourceMode::Updatable);
  // Any difference counts, not just a higher number: against the list's 0, both 5 and -1 ask for
  // an update.
  for (auto [latest, result] : {std::pair{0, 0}, std::pair{5, 1}, std::pair{-1, 1}}) {
    manager.newResVersion = latest;
    EXPECT_EQ(result, manager.CheckVersionList()) << latest;
  }
  manager.newResVersion = saved;
  QuarnFramework::QuarnFrameworkEntry::Shutdown();
  auto fresh = QuarnFramework::QuarnFrameworkEntry::GetModule<IResourceManager>();
  fresh->SetResourceMode(ResourceMode::Package);
  EXPECT_THROW(manager.CheckVersionList(), QuarnFramework::QuarnFrameworkException);
  QuarnFramework::QuarnFrameworkEntry::Shutdown();
}

}  // namespace
