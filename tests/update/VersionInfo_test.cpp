/*
 * Parses version documents into VersionInfo and checks the fields, the version range check and the
 * device form. The fixture replaces the hooks of the shared UpdateEnv and the web log with
 * recorders, so a test can compare both the parsed fields and what parse reported on the way. A
 * document is taken as a whole or not at all, and only a successful parse sends its closing event.
 */
#include "update/VersionInfo.h"

#include <gtest/gtest.h>

#include "host/web/WebLog.h"
#include "update/AppInfo.h"
#include "update/UpdateEnv.h"

namespace {

// Records each hook call as one joined string, so that a whole sequence can be compared with a
// single vector.
class VersionInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // UpdateEnv is shared by the whole process, so the test starts from a reset state before it
    // installs its own hooks.
    UpdateEnv::Reset();
    UpdateEnv& env = UpdateEnv::Get();
    env.bundleId = "com.quarn.game";
    env.sendgamedata = [this](const std::string& t, const std::string& d) {
      m_sent.push_back(t + "=" + d);
    };
    env.packageUrls = [this](const std::string& l, const std::string& c) {
      m_urls.push_back(l + "|" + c);
    };
    host::weblog::SetSink(
        [this](host::weblog::Level, const std::string& l) { m_log.push_back(l); });
  }
  void TearDown() override {
    // The hooks and the log sink capture this fixture by pointer and must be gone before it is
    // destroyed.
    UpdateEnv::Reset();
    host::weblog::SetSink({});
  }
  std::vector<std::string> m_sent, m_urls, m_log;
};

// Two packages and three platforms compete here. The package is chosen by bundleId, so the "x"
// addresses of com.other must not show up. SmartRoute occurs twice with different meanings: a flag
// inside the package, and a group of route settings directly under Info.
const char* kFull = R"(<?xml version="1.0" encoding="utf-8"?>
<Info VersionLowest=" 1.0" VersionHighest="1.9.9">
  <package name="com.other"><ServerListURL>x</ServerListURL><NoticeURL>x</NoticeURL><CommunityURL>x</CommunityURL></package>
  <package name="com.quarn.game">
    <AppURL> http://apps/get </AppURL>
    <ServerListURL>http://list</ServerListURL><NoticeURL>http://notice</NoticeURL>
    <CommunityURL>http://community</CommunityURL><SmartRoute>1</SmartRoute>
  </package>
  <platform name="AND_IOS"><ResURL>
      http://res/first/
  </ResURL><Finger>aaaa</Finger></platform>
  <platform name="IOS"><ResURL>http://ios</ResURL><Finger>ios</Finger></platform>
  <platform name="XAND"><ResURL>http://res/second/</ResURL><Finger>bbbb</Finger></platform>
  <SmartRoute><SmartTime> 700 </SmartTime><GamePort>9000</GamePort><Server>gate.example</Server></SmartRoute>
  <RecordUserInfoURL>http://record</RecordUserInfoURL>
  <PayCreateOrderURL>http://pay</PayCreateOrderURL>
  <LoginTokenURL>http://login</LoginTokenURL>
  <RedemptionCodeURL>http://code</RedemptionCodeURL>
  <UploadIDFAURL>http://idfa</UploadIDFAURL>
  <PayShield>TRUE</PayShield>
  <Unknown>ignored</Unknown>
</Info>)";

TEST_F(VersionInfoTest, ReadsEveryFieldLaterElementsWinning) {
  VersionInfo v;
  std::string error;
  ASSERT_TRUE(v.parse(kFull, &error)) << error;
  EXPECT_EQ(v.versionlowest, " 1.0");  // attributes are not trimmed
  EXPECT_EQ(v.versionhighest, "1.9.9");
  EXPECT_EQ(v.app_url, "http://apps/get");
  EXPECT_EQ(v.serverlist_url, "http://list");
  EXPECT_EQ(v.notice_url, "http://notice");
  EXPECT_EQ(v.communityurl, "http://community");
  EXPECT_TRUE(v.smartroute);
  EXPECT_EQ(v.res_url, "http://res/second/");
  EXPECT_EQ(v.newfinger, "bbbb");
  EXPECT_EQ(v.route_smart_time, 700);
  // The document gives no gate time, so the default of 1000 stays, while " 700 " above is trimmed
  // and replaces the default of 500.
  EXPECT_EQ(v.route_gate_time, 1000);
  EXPECT_EQ(v.route_game_port, 9000);
  EXPECT_EQ(v.route_server, "gate.example");
  EXPECT_EQ(v.writeuserinfo_url, "http://record");
  EXPECT_EQ(v.paycreateorder_url, "http://pay");
  EXPECT_EQ(v.payverifyorder_url, "");
  EXPECT_EQ(v.logintoken_url, "http://login");
  EXPECT_EQ(v.redemptioncode_url, "http://code");
  EXPECT_EQ(v.uploadidfaurl, "http://idfa");
  EXPECT_TRUE(v.payshield);
  EXPECT_EQ(m_sent, std::vector<std::string>{"versioninfoend=1"});
  // The address hook gets the server list and community addresses of the chosen package, once.
  EXPECT_EQ(m_urls, std::vector<std::string>{"http://list|http://community"});
}

TEST_F(VersionInfoTest, DefaultsAndTheNullApplicationAddress) {
  VersionInfo fresh;
  EXPECT_EQ(fresh.route_smart_time, 500);
  EXPECT_EQ(fresh.route_gate_time, 1000);
  EXPECT_EQ(fresh.app_url, "");
  VersionInfo v;
  ASSERT_TRUE(v.parse(R"(<Info VersionLowest="1" VersionHighest="2"><package name="com.quarn.game">
      <ServerListURL/><NoticeURL/><CommunityURL/><SmartRoute>yes</SmartRoute></package></Info>)"));
  // A fresh object holds an empty string, but parsing a package without AppURL leaves no value at
  // all, so callers must test app_url before reading it.
  EXPECT_FALSE(v.app_url.has_value());
  // "yes" simply counts as false here, whereas the same text in PayShield makes the whole document
  // fail.
  EXPECT_FALSE(v.smartroute);
  EXPECT_EQ(v.route_smart_time, 500);
  EXPECT_EQ(v.route_gate_time, 1000);
}

TEST_F(VersionInfoTest, UnusableDocumentsChangeNothing) {
  // Each entry breaks one thing: the syntax, the root element, a required attribute or child, a
  // number with a trailing letter, a number too large for 32 bits, or a flag that is not a
  // boolean.
  const char* bad[] = {
      "not xml",
      "<Other VersionLowest='1' VersionHighest='2'/>",
      "<Info VersionLowest='1'/>",
      "<Info VersionLowest='1' VersionHighest='2'><package "
      "name='com.quarn.game'><NoticeURL/><CommunityURL/></package></Info>",
      "<Info VersionLowest='1' VersionHighest='2'><platform "
      "name='AND'><ResURL>x</ResURL></platform></Info>",
      "<Info VersionLowest='1' "
      "VersionHighest='2'><SmartRoute><GamePort>90a</GamePort></SmartRoute></Info>",
      "<Info VersionLowest='1' "
      "VersionHighest='2'><SmartRoute><GamePort>99999999999</GamePort></SmartRoute></Info>",
      "<Info VersionLowest='1' VersionHighest='2'><PayShield>yes</PayShield></Info>",
      "<Info VersionLowest='1' "
      "VersionHighest='2'><LoginTokenURL>http://x</LoginTokenURL><PayShield/></Info>",
  };
  for (const char* xml : bad) {
    VersionInfo v;
    // Set beforehand to show that a failed parse keeps old values. The last document has a valid
    // LoginTokenURL before its bad PayShield, so fields must not be stored as they are read.
    v.res_url = "kept";
    std::string error;
    EXPECT_FALSE(v.parse(xml, &error)) << xml;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(v.res_url, "kept");
    EXPECT_EQ(v.logintoken_url, "");
    EXPECT_EQ(v.versionhighest, "");
  }
  EXPECT_TRUE(m_sent.empty());
}

TEST_F(VersionInfoTest, VersionsCompareNumericallyOnMajorAndMinor) {
  using C = VersionInfo::AppCheck;
  // An empty expect means that one of the three versions could not be read. Only the first two
  // numbers count: "1.2.9" is within "1.2" to "1.2". They compare as numbers, so 1.10 is above
  // 1.9, and a missing minor counts as 0, which puts "2" level with "2.0.7".
  struct Row {
    const char *app, *low, *high;
    std::optional<C> expect;
  } rows[] = {
      {"1.2.0", "1.3", "1.9", C::TooOld},      {"1.4", "1.0", "1.3.9", C::NewerThanContent},
      {"1.2.9", "1.2", "1.2", C::InRange},     {"1.10", "1.9", "1.9", C::NewerThanContent},
      {"1.9", "1.10", "2.0", C::TooOld},       {"2", "1.5", "2.0.7", C::InRange},
      {"1.2.3.4.5", "1.2", "1.2", C::InRange}, {"1.x", "1.0", "2.0", std::nullopt},
      {"1.0", "", "2.0", std::nullopt},        {"1..2", "1", "2", std::nullopt},
  };
  for (const auto& r : rows)
    EXPECT_EQ(VersionInfo::check_app(r.app, r.low, r.high), r.expect) << r.app;
  m_log.clear();
  VersionInfo::check_app("1.4.2", "1.0", "1.3.9");
  // The log line holds the highest version followed by the application's, 1.3.9 and then 1.4.2,
  // including the third numbers that the comparison ignores.
  EXPECT_EQ(m_log, std::vector<std::string>{"1:3:9:1:4:2"});
}

TEST_F(VersionInfoTest, DeviceFormInItsFieldOrder) {
  UpdateEnv& env = UpdateEnv::Get();
  env.appVersion = "1.4.2";
  env.operatingSystem = "Android OS 13";
  env.deviceModel = "Pixel";
  AppInfo::Instance().appInfoHelpClass->imei = "86";
  auto f = VersionInfo::form();
  // Empty values keep their key, and a space is written as %20, not as a plus sign.
  EXPECT_EQ(std::string(f.begin(), f.end()),
            "appID=com.quarn.game&appVersion=1.4.2&platform=Android&channel=&os=Android%20OS%2013&"
            "deviceModel=Pixel&appType=1&imei=86&idfa=&idfv=");
  // AppInfo is shared too, and TearDown resets only UpdateEnv and the log sink, so the imei must
  // be cleared here.
  AppInfo::Instance().appInfoHelpClass->imei.clear();
}

}  // namespace
